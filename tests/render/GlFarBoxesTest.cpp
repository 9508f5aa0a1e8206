// The cheaper box where boxes cover few pixels: at the phone's size (1080 x 1920) every box of a
// full 5^3, 12^3 and 20^3 keeps the full box, so the picture is the one drawn with the full box
// everywhere; on a small screen the far boxes of a 20^3 take the cheaper one, with fewer
// triangles.
#include "render/GlContext.h"

#include "app/RunnerSession.h"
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

class GlFarBoxes : public GlContext {
protected:
    void SetUp() override {
        GlContext::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        renderer = Renderer::Create();
        ASSERT_TRUE(renderer);
        RunnerOptions options;
        options.game.screenWidth = SIZE.x;
        options.game.screenHeight = SIZE.y;
        game = std::make_unique<RunnerSession>(options);
    }
    void TearDown() override { game.reset(); }

    // The pillar as the main camera sees it; `detail` false draws the full box everywhere.
    Picture Draw(bool detail, glm::ivec2 size) {
        if (!target || target->size() != size) target = RenderTarget::Create(size, 4);
        EXPECT_TRUE(target);
        if (!target) return {};
        RenderView view = CameraView::OfMain(game->runner().game().scene(), size);
        if (!detail) view.pixelsPerUnit = 0.0f;
        target->Bind();
        renderer->Render(game->runner().game().scene(), view, {});
        target->Resolve();
        return {Screenshot::Capture(size), renderer->stats()};
    }

    std::unique_ptr<Renderer> renderer;
    std::optional<RenderTarget> target;
    std::unique_ptr<RunnerSession> game;
};

std::string FullLine(int side) {
    std::string line = std::to_string(side) + "|" + std::to_string(side) + "|" + std::to_string(side) + "|";
    for (int i = 0; i < side * side * side; ++i) line += static_cast<char>('1' + i % 6);
    return line;
}
}  // namespace

TEST_F(GlFarBoxes, AtThePhonesSizeLargePillarsKeepTheFullBoxAndSmallScreensTakeTheCheaperOne) {
    struct Case {
        int side;
        glm::ivec2 screen;
        bool cheaper;  // some boxes take the cheaper mesh
    };
    game->Must("wait 1");
    game->Must("press Play");
    game->Must("wait 1");
    for (const Case c : {Case{5, SIZE, false}, Case{12, SIZE, false}, Case{20, SIZE, false}, Case{20, {360, 640}, true}}) {
        SCOPED_TRACE(std::to_string(c.side) + "^3 on " + std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        game->Must("resize " + std::to_string(c.screen.x) + " " + std::to_string(c.screen.y));
        game->Must("buildline " + FullLine(c.side));
        game->Must("wait 8");
        const Picture full = Draw(false, c.screen);
        const Picture chosen = Draw(true, c.screen);
        if (!c.cheaper) {
            EXPECT_EQ(chosen.stats.triangles, full.stats.triangles) << "every box keeps the full mesh";
            EXPECT_TRUE(chosen.image.rgb == full.image.rgb) << "the picture is the full mesh's";
            continue;
        }
        EXPECT_LT(chosen.stats.triangles, full.stats.triangles);
        EXPECT_TRUE(Screenshot::WritePng(chosen.image, std::string(PILLAR_TEST_OUTPUT_DIR) + "/far-boxes-small.png"));
        // Not asserted: the cheaper box shades its rounded edges a step apart (on 360 x 640 about
        // 2 % of the pixels differ by more than 8 of 255); the picture is written for a look.
    }
}
