// The renderer in a real OpenGL ES context: the picture of a pillar with its UI, written to a
// PNG and checked, and the draw count that must not grow with the number of boxes.
#include "render/GlContext.h"
#include "render/PillarScene.h"

#include "engine/graphics/ParticleEmitter.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"
#include "render/Screenshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {
constexpr glm::ivec2 SCREEN{540, 960};
const Material SKIN{{0.96f, 0.46f, 0.22f, 1.0f}, 0.55f, 0.0f, glm::vec3(0.0f), false};
const glm::vec4 LABEL_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
// The level label's rect, pixels from the bottom left.
const glm::vec2 LABEL_POSITION{170.0f, 860.0f};
const glm::vec2 LABEL_SIZE{200.0f, 70.0f};

float Hue(glm::u8vec3 c) {
    const glm::vec3 f = glm::vec3(c) / 255.0f;
    const float high = std::max({f.r, f.g, f.b});
    const float low = std::min({f.r, f.g, f.b});
    if (high - low < 1e-3f) return -1.0f;
    float hue = 0.0f;
    if (high == f.r) hue = std::fmod((f.g - f.b) / (high - low), 6.0f);
    else if (high == f.g) hue = (f.b - f.r) / (high - low) + 2.0f;
    else hue = (f.r - f.g) / (high - low) + 4.0f;
    hue *= 60.0f;
    return hue < 0.0f ? hue + 360.0f : hue;
}

bool LooksLikeSkin(glm::u8vec3 c) {
    const float skinHue = Hue(glm::u8vec3(glm::vec3(SKIN.color) * 255.0f));
    const float hue = Hue(c);
    const float saturation = static_cast<float>(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}));
    return hue >= 0.0f && std::abs(hue - skinHue) < 12.0f && saturation > 60.0f;
}

int CountSkin(const RgbImage& image, glm::ivec2 centre, int half) {
    int count = 0;
    for (int y = centre.y - half; y < centre.y + half; ++y) {
        for (int x = centre.x - half; x < centre.x + half; ++x) count += LooksLikeSkin(image.At(x, y)) ? 1 : 0;
    }
    return count;
}

std::vector<UiDrawItem> InLevelUi() {
    std::vector<UiDrawItem> items;
    UiDrawItem panel;
    panel.position = {20.0f, 850.0f};
    panel.size = {500.0f, 90.0f};
    panel.color = {0.08f, 0.10f, 0.16f, 0.85f};
    panel.cornerRadius = 24.0f;
    items.push_back(panel);

    UiDrawItem level;
    level.shape = UiShape::Text;
    level.position = LABEL_POSITION;
    level.size = LABEL_SIZE;
    level.text = "Level 7";
    level.fontSize = 44.0f;
    level.color = LABEL_COLOR;
    items.push_back(level);

    UiDrawItem moves = level;
    moves.position = {30.0f, 770.0f};
    moves.size = {220.0f, 60.0f};
    moves.text = "Moves 25";
    moves.fontSize = 30.0f;
    moves.align = UiTextAlign::Left;
    moves.color = {1.0f, 0.9f, 0.5f, 1.0f};
    items.push_back(moves);

    UiDrawItem bar;
    bar.position = {120.0f, 60.0f};
    bar.size = {300.0f, 26.0f};
    bar.cornerRadius = 13.0f;
    bar.color = {0.1f, 0.12f, 0.18f, 0.9f};
    items.push_back(bar);
    UiDrawItem fill = bar;
    fill.size.x = 300.0f * 0.6f;
    fill.color = {0.35f, 0.85f, 0.45f, 1.0f};
    items.push_back(fill);
    for (const auto& [x, text] : {std::pair{50.0f, "01"}, std::pair{430.0f, "02"}}) {
        UiDrawItem rank;
        rank.shape = UiShape::Text;
        rank.position = {x, 48.0f};
        rank.size = {60.0f, 50.0f};
        rank.text = text;
        rank.fontSize = 30.0f;
        items.push_back(rank);
    }

    UiDrawItem pause;
    pause.shape = UiShape::Ellipse;
    pause.position = {450.0f, 760.0f};
    pause.size = {72.0f, 72.0f};
    pause.color = {0.25f, 0.55f, 0.95f, 1.0f};
    pause.pressed = true;
    items.push_back(pause);
    UiDrawItem ring = pause;
    ring.color = {1.0f, 1.0f, 1.0f, 0.9f};
    ring.outlineWidth = 4.0f;
    ring.pressed = false;
    items.push_back(ring);
    UiDrawItem pauseText = pause;
    pauseText.shape = UiShape::Text;
    pauseText.text = "II";
    pauseText.fontSize = 32.0f;
    pauseText.color = LABEL_COLOR;
    pauseText.pressed = false;
    items.push_back(pauseText);
    return items;
}

struct Shot {
    RgbImage image;
    RenderStats stats;
};

class GlRenderer : public GlContext {
protected:
    Shot Draw(const Scene& scene, const std::vector<UiDrawItem>& ui, const RendererOptions& options = {}) {
        auto renderer = Renderer::Create(options);
        EXPECT_TRUE(renderer);
        auto target = RenderTarget::Create(SCREEN, 4);
        EXPECT_TRUE(target);
        if (!renderer || !target) return {};
        target->Bind();
        renderer->Render(scene, FrontView(SCREEN), ui);
        target->Resolve();
        return {Screenshot::Capture(SCREEN), renderer->stats()};
    }
};

// A pillar on the screen with the in-level display: written out for a look, then checked.
TEST_F(GlRenderer, PillarPictureShowsBoxesAndLabels) {
    Scene scene;
    GameObject& pillar = BuildPillar(scene, {6, 14, 6}, SKIN);
    pillar.transform().SetLocalEulerAngles({-30.0f, 35.0f, 0.0f});
    // A gold box, fading boxes and a bomb-looking sphere on the front faces.
    auto boxes = scene.FindObjectsOfType<MeshRenderer>(true);
    boxes[5 * 6 * 6 + 2 * 6 + 0]->material = Material::Gold();
    boxes[9 * 6 * 6 + 0 * 6 + 1]->material.color.a = 0.35f;
    boxes[3 * 6 * 6 + 3 * 6 + 0]->material.color.a = 0.6f;
    GameObject& bomb = scene.CreateObject("Bomb");
    bomb.transform().SetPosition({-6.0f, -5.0f, -2.0f});
    bomb.AddComponent<MeshRenderer>(MeshKind::Sphere, Material::Bomb());
    GameObject& confetti = scene.CreateObject("Confetti");
    confetti.transform().SetPosition({5.0f, 6.0f, -4.0f});
    auto* emitter = confetti.AddComponent<ParticleEmitter>();
    scene.Start();
    emitter->Play();
    for (int i = 0; i < 20; ++i) emitter->Step(1.0f / 60.0f);

    const Shot picture = Draw(scene, InLevelUi());
    ASSERT_FALSE(picture.image.empty());
    EXPECT_TRUE(Screenshot::WritePng(picture.image, std::string(PILLAR_TEST_OUTPUT_DIR) + "/pillar.png"));

    // Not blank: lighting, bevels and marks give many colours.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.image.height; ++y) {
        for (int x = 0; x < picture.image.width; ++x) {
            const glm::u8vec3 c = picture.image.At(x, y);
            colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
        }
    }
    EXPECT_GT(colours.size(), 2000u);

    // The skin's colour near the centre, and marks darker than it among the boxes.
    EXPECT_GT(CountSkin(picture.image, SCREEN / 2, 60), 120 * 120 / 3);
    int ink = 0;
    for (int y = SCREEN.y / 2 - 60; y < SCREEN.y / 2 + 60; ++y) {
        for (int x = SCREEN.x / 2 - 60; x < SCREEN.x / 2 + 60; ++x) {
            const glm::u8vec3 c = picture.image.At(x, y);
            if (std::max({c.r, c.g, c.b}) < 70) ++ink;
        }
    }
    EXPECT_GT(ink, 100);

    // The level label: pixels of its colour inside its rect (rows counted from the top here).
    int label = 0;
    for (int y = 0; y < static_cast<int>(LABEL_SIZE.y); ++y) {
        for (int x = 0; x < static_cast<int>(LABEL_SIZE.x); ++x) {
            const glm::u8vec3 c =
                picture.image.At(static_cast<int>(LABEL_POSITION.x) + x, SCREEN.y - 1 - static_cast<int>(LABEL_POSITION.y) - y);
            if (c.r > 235 && c.g > 235 && c.b > 235) ++label;
        }
    }
    EXPECT_GT(label, 300);

    // Opaque boxes, the sphere, the confetti (none fading yet), the faded boxes, and the UI.
    EXPECT_EQ(picture.stats.drawCalls, 5);
    EXPECT_EQ(picture.stats.meshInstances, 6 * 14 * 6 + 1 + emitter->particles().size());
}

// One draw per kind of geometry and pass, whether there are ten boxes or five hundred.
TEST_F(GlRenderer, DrawCallsDoNotGrowWithBoxes) {
    int draws[2] = {};
    const glm::ivec3 sizes[2] = {{2, 5, 1}, {8, 8, 8}};
    for (int i = 0; i < 2; ++i) {
        Scene scene;
        BuildPillar(scene, sizes[i], SKIN);
        scene.FindObjectsOfType<MeshRenderer>(true)[0]->material = Material::Gold();
        scene.Start();
        draws[i] = Draw(scene, {}).stats.drawCalls;
    }
    EXPECT_EQ(draws[0], 1);
    EXPECT_EQ(draws[1], 1);
}

// The game draws into the window itself; a screenshot then reads the back buffer before the swap.
TEST_F(GlRenderer, WindowBackBufferCanBeCaptured) {
    Scene scene;
    BuildPillar(scene, {4, 8, 4}, SKIN);
    scene.Start();
    auto renderer = Renderer::Create();
    ASSERT_TRUE(renderer);
    const glm::ivec2 size = window->framebufferSize();
    RenderView view = FrontView(size);
    view.backgroundTop = view.backgroundBottom = {0.0f, 0.0f, 1.0f, 1.0f};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    renderer->Render(scene, view);
    const RgbImage image = Screenshot::Capture(size);
    ASSERT_EQ(image.width, size.x);
    EXPECT_EQ(image.At(2, 2), glm::u8vec3(0, 0, 255));
    EXPECT_GT(CountSkin(image, size / 2, 40), 80 * 80 / 3);
}

// Without a font the boxes and shapes still draw; only the text is left out.
TEST_F(GlRenderer, MissingFontSkipsTextOnly) {
    Scene scene;
    BuildPillar(scene, {3, 3, 3}, SKIN);
    scene.Start();
    RendererOptions options;
    options.font = nullptr;
    const Shot picture = Draw(scene, InLevelUi(), options);
    ASSERT_FALSE(picture.image.empty());
    EXPECT_EQ(picture.stats.drawCalls, 2);
    EXPECT_EQ(picture.stats.uiQuads, 5);  // the shapes of InLevelUi, no glyphs
}
}  // namespace
