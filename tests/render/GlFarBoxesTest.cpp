// The cheaper forms of small boxes on a phone's screen (1080 x 1920, 3 pixels a point): at a
// shipped level's start view and zoomed out, most boxes take one, with fewer triangles, and the
// picture is the one drawn with the full box everywhere but for outlines moved by under half a
// pixel.
#include "render/GlContext.h"

#include "app/RunnerSession.h"
#include "engine/graphics/Camera.h"
#include "render/CameraView.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"
#include "render/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {
constexpr glm::ivec2 SIZE{1080, 1920};

struct Picture {
    RgbImage image;
    RenderStats stats;
};

// How far the picture drawn with the cheaper forms is from the one with the full box.
struct Difference {
    // Pixels off by more than 4 levels plus half the contrast around them in the full picture
    // (its 3 x 3 neighbourhood): more than an outline moved by half a pixel, or shading changed.
    long pixelsPastHalfAPixel = 0;
    // The largest mean difference over 3 x 3 pixels, one point of this phone: about the finest
    // detail an eye tells apart on it at reading distance.
    int worstPoint = 0;
};

Difference Compare(const RgbImage& full, const RgbImage& cheaper) {
    Difference d;
    for (int y = 0; y < full.height; ++y) {
        for (int x = 0; x < full.width; ++x) {
            glm::ivec3 low(255), high(0);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const glm::ivec3 around(full.At(std::clamp(x + dx, 0, full.width - 1), std::clamp(y + dy, 0, full.height - 1)));
                    low = glm::min(low, around);
                    high = glm::max(high, around);
                }
            }
            const glm::ivec3 off = glm::abs(glm::ivec3(full.At(x, y)) - glm::ivec3(cheaper.At(x, y)));
            const glm::ivec3 allowed = 4 + (high - low) / 2;
            if (glm::any(glm::greaterThan(off, allowed))) ++d.pixelsPastHalfAPixel;
        }
    }
    for (int y = 0; y + 3 <= full.height; y += 3) {
        for (int x = 0; x + 3 <= full.width; x += 3) {
            glm::ivec3 sum(0);
            for (int dy = 0; dy < 3; ++dy) {
                for (int dx = 0; dx < 3; ++dx)
                    sum += glm::ivec3(full.At(x + dx, y + dy)) - glm::ivec3(cheaper.At(x + dx, y + dy));
            }
            const glm::ivec3 mean = glm::abs(sum) / 9;
            d.worstPoint = std::max({d.worstPoint, mean.x, mean.y, mean.z});
        }
    }
    return d;
}

class GlFarBoxes : public GlContext {
protected:
    void SetUp() override {
        GlContext::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        renderer = Renderer::Create();
        ASSERT_TRUE(renderer);
        target = RenderTarget::Create(SIZE, 4);
        ASSERT_TRUE(target);
        RunnerOptions options;
        options.game.screenWidth = SIZE.x;
        options.game.screenHeight = SIZE.y;
        options.game.pixelsPerPoint = 3.0f;
        game = std::make_unique<RunnerSession>(options);
    }
    void TearDown() override { game.reset(); }

    // The pillar as the main camera sees it; `cheaper` false draws the full box everywhere.
    Picture Draw(bool cheaper) {
        RenderView view = CameraView::OfMain(game->scene(), SIZE);
        renderer->detail = DrawDetail{};
        if (!cheaper) renderer->detail.midBevelPixels = renderer->detail.farBevelPixels = 0.0f;
        target->Bind();
        renderer->Render(game->scene(), view, {});
        target->Resolve();
        return {Screenshot::Capture(SIZE), renderer->stats()};
    }

    std::unique_ptr<Renderer> renderer;
    std::optional<RenderTarget> target;
    std::unique_ptr<RunnerSession> game;
};
}  // namespace

TEST_F(GlFarBoxes, AtThePhonesSizeMostBoxesTakeACheaperFormWithNoVisibleChange) {
    struct View {
        const char* name;
        std::string start;     // the runner's command that starts the level
        float fieldOfView;     // 0: the level's own start view
        double triangleShare;  // at most this share of the full box's triangles
    };
    std::string full12 = "buildline 12|12|12|";
    for (int i = 0; i < 12 * 12 * 12; ++i) full12 += static_cast<char>('1' + i % 6);
    // At the start view the rounding covers 8 to 11 pixels: plain corners. Zoomed all the way
    // out it covers under 3: fewer steps on the rounded edges too.
    const View views[] = {
        {"level 80, start view", "play 80", 0.0f, 0.9},
        {"level 80, zoomed out", "play 80", 100.0f, 0.4},
        {"a full 12^3, start view", full12, 0.0f, 0.9},
    };
    game->Must("wait 1");
    game->Must("press Play");
    game->Must("wait 1");
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        game->Must(v.start);
        game->Must("wait 8");
        const int boxes = game->State()["drawn"].get<int>();
        ASSERT_GT(boxes, 100);
        Camera& camera = *Camera::main(game->scene());
        if (v.fieldOfView > 0.0f) camera.fieldOfView = v.fieldOfView;
        const Picture full = Draw(false);
        const Picture cheaper = Draw(true);
        EXPECT_EQ(full.stats.cheaperBoxes, 0);
        EXPECT_GE(cheaper.stats.cheaperBoxes, boxes * 9 / 10) << "of " << boxes << " boxes";
        EXPECT_LE(static_cast<double>(cheaper.stats.triangles), v.triangleShare * static_cast<double>(full.stats.triangles));

        const Difference d = Compare(full.image, cheaper.image);
        // A few single pixels where the corners of several boxes meet and the background shows
        // through (at most one in 10,000), none of them spread over a point.
        EXPECT_LE(d.pixelsPastHalfAPixel, static_cast<long>(SIZE.x) * SIZE.y / 10000);
        EXPECT_LE(d.worstPoint, 40);
        if (HasFailure()) {
            const std::string out = std::string(PILLAR_TEST_OUTPUT_DIR) + "/cheaper-boxes-" + std::to_string(&v - views);
            Screenshot::WritePng(full.image, out + "-full.png");
            Screenshot::WritePng(cheaper.image, out + "-cheaper.png");
        }
        std::printf("%s: %d of %d boxes cheaper, %lld of %lld triangles, %ld pixels past half a pixel, worst point %d\n", v.name,
                    cheaper.stats.cheaperBoxes, boxes, cheaper.stats.triangles, full.stats.triangles, d.pixelsPastHalfAPixel,
                    d.worstPoint);
    }
}
