// The canvas scaler's width-or-height choice by aspect, and the safe-area insets of a panel.
#include "engine/EngineServices.h"
#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "ui/SafeAreaCanvas.h"
#include "ui/ScaleCanvas.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {
struct ScaleCase {
    const char* name;
    glm::vec2 reference;
    glm::vec2 screen;
    float weight;  // the scaler's weight after the decision; it starts at 0.5
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as ScaleCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class ScaleCanvasChoice : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleCanvasChoice, FollowsTheLongerSideOnlyPastTheReference) {
    const ScaleCase c = GetParam();
    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
    // 0.5 lies between the two possible decisions, 0 and 1, so a weight that Apply left alone can
    // be told from one it set.
    canvas.AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    ScaleCanvas* scale = canvas.AddComponent<ScaleCanvas>();
    scale->baseAspectRatio = c.reference;
    // The size is handed in directly, so this test needs no screen service and runs no frame.
    scale->Apply(c.screen);
    EXPECT_FLOAT_EQ(canvas.GetComponent<CanvasScaler>()->matchWidthOrHeight, c.weight);
}

// Both shapes compare as long side over short side, whichever way the screen is turned. 16:9 gives
// 1.78: 1080x2340 gives 2.17 and goes past it, 1536x2048 gives 1.33 and does not, and 1080x1920 is
// equal, which leaves the weight at 0.5. Past the reference, a landscape reference takes weight 1
// and a portrait one takes 0.
INSTANTIATE_TEST_SUITE_P(Ui, ScaleCanvasChoice,
                         ::testing::Values(ScaleCase{"LandscapeRefOn16By9", {16, 9}, {1080, 1920}, 0.5f},
                                           ScaleCase{"LandscapeRefOnTallPhone", {16, 9}, {1080, 2340}, 1.0f},
                                           ScaleCase{"LandscapeRefOnWideWindow", {16, 9}, {2340, 1080}, 1.0f},
                                           ScaleCase{"LandscapeRefOnTablet", {16, 9}, {1536, 2048}, 0.5f},
                                           ScaleCase{"PortraitRefOnTallPhone", {9, 16}, {1080, 2340}, 0.0f},
                                           ScaleCase{"PortraitRefOn16By9", {9, 16}, {540, 960}, 0.5f}),
                         [](const auto& param) { return std::string(param.param.name); });

// safe holds the low and high corners in screen pixels. offsetMin is the expected inset from the
// low corner, and offsetMax is zero or negative, measured back from the high corner.
struct SafeCase {
    const char* name;
    glm::ivec2 screen;
    ScreenRect safe;
    glm::vec2 offsetMin;
    glm::vec2 offsetMax;
};
void PrintTo(const SafeCase& c, std::ostream* out) { *out << c.name; }

class SafeArea : public ::testing::TestWithParam<SafeCase> {};

TEST_P(SafeArea, InsetsThePanelByTheSafeAreasShare) {
    const SafeCase c = GetParam();
    Scene scene;
    EngineSetup setup;
    setup.screenWidth = c.screen.x;
    setup.screenHeight = c.screen.y;
    InstallEngineServices(scene, std::move(setup));
    // The service exists only after the install above, and the safe area is set before Start so
    // that the first frame already sees it.
    scene.GetService<Screen>()->SetSafeArea(c.safe);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = scene.CreateObject("Panel", &canvas.transform());
    RectTransform* rect = panel.AddComponent<RectTransform>();
    panel.AddComponent<SafeAreaCanvas>();
    scene.Start();
    scene.Frame(1.0f / 60.0f);
    scene.Frame(1.0f / 60.0f);  // applied again only when something changed: no drift
    // With the anchors stretched over the whole parent, the offsets below are plain distances from
    // its corners.
    EXPECT_EQ(rect->anchorMin, glm::vec2(0.0f));
    EXPECT_EQ(rect->anchorMax, glm::vec2(1.0f));
    EXPECT_NEAR(rect->offsetMin().x, c.offsetMin.x, 1e-3f);
    EXPECT_NEAR(rect->offsetMin().y, c.offsetMin.y, 1e-3f);
    EXPECT_NEAR(rect->offsetMax().x, c.offsetMax.x, 1e-3f);
    EXPECT_NEAR(rect->offsetMax().y, c.offsetMax.y, 1e-3f);
}

// A portrait screen takes only the vertical insets and a landscape one only the horizontal. In
// PortraitBothInsets the safe area runs from 100 to 2300 of 2400, so offsetMin.y is 100 and
// offsetMax.y is 2300 - 2400 = -100.
INSTANTIATE_TEST_SUITE_P(
    Ui, SafeArea,
    ::testing::Values(SafeCase{"PortraitBottomBar", {1080, 2400}, {{0, 0}, {1080, 2300}}, {0, 0}, {0, -100}},
                      SafeCase{"PortraitBothInsets", {1080, 2400}, {{0, 100}, {1080, 2300}}, {0, 100}, {0, -100}},
                      SafeCase{"PortraitSideInsetsIgnored", {1080, 2400}, {{40, 0}, {1040, 2400}}, {0, 0}, {0, 0}},
                      SafeCase{"LandscapeTopNotchIgnored", {2400, 1080}, {{0, 0}, {2400, 1000}}, {0, 0}, {0, 0}},
                      SafeCase{"LandscapeSideInsets", {2400, 1080}, {{90, 0}, {2300, 1080}}, {90, 0}, {-100, 0}}),
    [](const auto& param) { return std::string(param.param.name); });
}  // namespace
