/*
 * Checks how a canvas's scale factor and its widgets' anchored rectangles turn into screen pixels.
 * The first two tests ask a scaler directly for its factor over a table of screen sizes. The rest
 * share a fixture whose constructor builds one canvas of widgets, starts the scene and runs a
 * frame before a test body queries it. Expected rectangles are worked out by hand in canvas units,
 * with y growing upwards from the lower-left corner, and multiplied by the pixels per unit of the
 * screen.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/UILayout.h"

#include <cmath>
#include <string>

namespace {

constexpr float NEAR = 1e-3f;

// Uses EXPECT rather than ASSERT, so one wrong edge still lets the other three be reported, each
// with the label of the case.
void ExpectRect(const UIRect& actual, const UIRect& expected, const std::string& what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, NEAR) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, NEAR) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, NEAR) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, NEAR) << what;
}

struct ScaleCase {
    glm::vec2 screen;
    float match;
    float expected;
};

// The two ratios are multiplied as powers, not averaged. On 540 x 1920 the width ratio is 0.5 and
// the height ratio 1, so a match of 0.5 gives sqrt(0.5), about 0.707, where a plain mean would
// give 0.75.
TEST(CanvasScaler, BlendsWidthAndHeightRatiosGeometrically) {
    const ScaleCase cases[] = {
        {{1080, 1920}, 0.5f, 1.0f},               // the reference itself
        {{2160, 3840}, 0.3f, 2.0f},               // same aspect: the match does not matter
        {{1080, 2340}, 0.0f, 1.0f},               // a taller phone, by width
        {{1080, 2340}, 1.0f, 2340.0f / 1920.0f},  // ... by height
        {{1080, 2340}, 0.5f, std::sqrt(2340.0f / 1920.0f)},
        {{540, 1920}, 0.5f, std::sqrt(0.5f)},
        {{1080, 2340}, 3.0f, 2340.0f / 1920.0f},  // the match is clamped to 0..1
        {{0, 0}, 0.5f, 1.0f},                     // a minimised window: no scaling at all
        {{1080, -5}, 0.5f, 1.0f},
    };
    Scene scene;
    auto* scaler = scene.CreateObject("Canvas").AddComponent<CanvasScaler>();
    for (const ScaleCase& c : cases) {
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ScaleFactor(c.screen), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

// Turned with the screen, the reference fits whole: the phone's 1080 x 1920 units on every
// phone shape held either way, never more than the short side allows.
TEST(CanvasScaler, FitTurnedReferenceKeepsPhoneSizedWidgetsInLandscapeAndOnTablets) {
    // The expected factor is the smaller of short side / 1080 and long side / 1920. For 1536 x
    // 2048 these are 1.42 and 1.07, so the long side decides; for 1080 x 2520 they are 1 and 1.31,
    // so the short side does.
    const ScaleCase cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},
        {{1920, 1080}, 0.0f, 1.0f},  // landscape: not the width's 1.78
        {{1080, 2520}, 1.0f, 1.0f},  // 9:21, whatever the match says
        {{2520, 1080}, 0.0f, 1.0f},
        {{1536, 2048}, 0.0f, 2048.0f / 1920.0f},  // 3:4: the long side bounds it
        {{2048, 1536}, 0.0f, 2048.0f / 1920.0f},
        {{0, 1080}, 0.0f, 1.0f},
    };
    Scene scene;
    auto* scaler = scene.CreateObject("Canvas").AddComponent<CanvasScaler>();
    scaler->fitTurnedReference = true;
    for (const ScaleCase& c : cases) {
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ScaleFactor(c.screen), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
}

// One canvas scaled by width from 1080 x 1920, laid out on the reference screen and on a taller
// one (1440 x 2960: 4/3 pixels per unit, 1080 x 2220 units).
class UILayoutTest : public ::testing::Test {
protected:
    UILayoutTest() {
        GameObject& canvas = AddCanvas(scene, "Canvas", 0);

        // Keeps the default anchors and pivot, which the expected values put at the centre: 540 +-
        // 100 by 960 +- 50 on the reference screen.
        auto* centred = AddChild(scene, "Centred", canvas).AddComponent<RectTransform>();
        centred->sizeDelta = {200, 100};

        auto* corner = AddChild(scene, "Corner", canvas).AddComponent<RectTransform>();
        corner->anchorMin = corner->anchorMax = corner->pivot = {0, 0};
        corner->anchoredPosition = {20, 30};
        corner->sizeDelta = {100, 50};

        // Anchored to both ends of the top edge, so sizeDelta.x is added to the parent's width:
        // 1080 - 40 = 1040, from 20 to 1060. The pivot is on the top edge, 10 below the canvas
        // top: 1920 - 10 = 1910, and 150 less is 1760.
        auto* topBar = AddChild(scene, "TopBar", canvas).AddComponent<RectTransform>();
        topBar->anchorMin = {0, 1};
        topBar->anchorMax = {1, 1};
        topBar->pivot = {0.5f, 1};
        topBar->anchoredPosition = {0, -10};
        topBar->sizeDelta = {-40, 150};

        GameObject& insetObject = AddChild(scene, "Inset", canvas);
        auto* inset = insetObject.AddComponent<RectTransform>();
        inset->Stretch();
        // The offsets are measured from the parent's lower-left and upper-right corners, so the
        // negative maximum pulls inwards: 1080 - 30 = 1050 and 1920 - 40 = 1880.
        inset->SetOffsetMin({10, 20});
        inset->SetOffsetMax({-30, -40});
        AddChild(scene, "Plain", insetObject);  // no RectTransform: spans its parent

        GameObject& shrunk = AddChild(scene, "Shrunk", canvas);
        shrunk.AddComponent<RectTransform>()->sizeDelta = {400, 200};
        shrunk.transform().SetLocalScale({0.5f, 0.5f, 1});
        auto* shrunkCorner = AddChild(scene, "ShrunkCorner", shrunk).AddComponent<RectTransform>();
        shrunkCorner->anchorMin = shrunkCorner->anchorMax = shrunkCorner->pivot = {1, 1};

        scene.Start();
        scene.Frame(1 / 60.f);
    }

    // The name must belong to an object of the scene, as the result of Find is dereferenced at
    // once.
    UIRect RectOf(const char* name, const glm::vec2& screen) { return UILayout::ScreenRect(*scene.Find(name), screen); }

    Scene scene;
};

const glm::vec2 REFERENCE_SCREEN{1080, 1920};
const glm::vec2 TALL_SCREEN{1440, 2960};
// Pixels per canvas unit on TALL_SCREEN: 1440 / 1080. The canvas there is 2960 / T = 2220 units
// high, which is why widgets held to the centre or the top sit higher than on the reference
// screen.
constexpr float T = 4.0f / 3.0f;

struct LayoutCase {
    const char* widget;
    UIRect onReference;
    UIRect onTall;
};

TEST_F(UILayoutTest, AnchoredAndStretchedRectsFollowTheCanvasScale) {
    const LayoutCase cases[] = {
        {"Centred", {{440, 910}, {640, 1010}}, {{440 * T, 1060 * T}, {640 * T, 1160 * T}}},
        {"Corner", {{20, 30}, {120, 80}}, {{20 * T, 30 * T}, {120 * T, 80 * T}}},
        {"TopBar", {{20, 1760}, {1060, 1910}}, {{20 * T, 2060 * T}, {1060 * T, 2210 * T}}},
        {"Inset", {{10, 20}, {1050, 1880}}, {{10 * T, 20 * T}, {1050 * T, 2180 * T}}},
        {"Plain", {{10, 20}, {1050, 1880}}, {{10 * T, 20 * T}, {1050 * T, 2180 * T}}},
        // 100 x 100 in the upper-right corner of a 400 x 200 parent scaled by half about its centre
        {"ShrunkCorner", {{590, 960}, {640, 1010}}, {{(540 + 50) * T, 1110 * T}, {(540 + 100) * T, (1110 + 50) * T}}},
        {"Canvas", {{0, 0}, {1080, 1920}}, {{0, 0}, {1440, 2960}}},
    };
    // The walk that the renderer and the raycasts use must agree with the single-widget query.
    std::vector<UINode> nodes;
    UILayout::Collect(scene, TALL_SCREEN, nodes);
    // Returns the first node of that name. A missing one is recorded as a failure and yields an
    // empty rectangle, so the remaining widgets are still compared.
    auto collected = [&](const char* name) {
        for (const UINode& node : nodes) {
            if (node.object->name == name) return node.rect;
        }
        ADD_FAILURE() << name << " not collected";
        return UIRect{};
    };
    for (const LayoutCase& c : cases) {
        ExpectRect(RectOf(c.widget, REFERENCE_SCREEN), c.onReference, std::string(c.widget) + " on 1080x1920");
        ExpectRect(RectOf(c.widget, TALL_SCREEN), c.onTall, std::string(c.widget) + " on 1440x2960");
        ExpectRect(collected(c.widget), c.onTall, std::string(c.widget) + " collected on 1440x2960");
    }
}

// The tall canvas is 1080 x 2220 units, so Inset measures 1050 - 10 = 1040 by 2180 - 20 = 2160.
// Shrunk stays 400 x 200 although its local scale draws it at half that size.
TEST_F(UILayoutTest, RectSizeIsInCanvasUnitsBeforeLocalScale) {
    const glm::vec2 inset = UILayout::RectSize(*scene.Find("Inset"), TALL_SCREEN);
    EXPECT_NEAR(inset.x, 1040, NEAR);
    EXPECT_NEAR(inset.y, 2160, NEAR);
    const glm::vec2 shrunk = UILayout::RectSize(*scene.Find("Shrunk"), TALL_SCREEN);
    EXPECT_NEAR(shrunk.x, 400, NEAR);
    EXPECT_NEAR(shrunk.y, 200, NEAR);
}

TEST_F(UILayoutTest, SetScreenPositionPutsThePivotOnTheScreenPoint) {
    auto& rect = *scene.Find("ShrunkCorner")->GetComponent<RectTransform>();
    for (const glm::vec2 screen : {REFERENCE_SCREEN, TALL_SCREEN}) {
        // The widget sits under a parent scaled by half, so the screen point has to be taken back
        // through that scale as well as the canvas's. The same widget is moved twice, the second
        // time from where the first screen left it.
        UILayout::SetScreenPosition(rect, {100, 200}, screen);
        const UIRect placed = UILayout::ScreenRect(rect.gameObject(), screen);
        EXPECT_NEAR(placed.max.x, 100, NEAR) << screen.x;  // its pivot is its upper-right corner
        EXPECT_NEAR(placed.max.y, 200, NEAR) << screen.x;
    }
}

TEST_F(UILayoutTest, CollectListsParentsBeforeChildrenAndSkipsInactiveObjects) {
    scene.Find("Corner")->SetActive(false);
    std::vector<UINode> nodes;
    UILayout::Collect(scene, REFERENCE_SCREEN, nodes);
    std::vector<std::string> names;
    for (const UINode& node : nodes) names.push_back(node.object->name);
    // Depth first, with siblings in the order the fixture creates them. Corner would come after
    // Centred if it were active.
    const std::vector<std::string> expected{"Canvas", "Centred", "TopBar", "Inset", "Plain", "Shrunk", "ShrunkCorner"};
    EXPECT_EQ(names, expected);
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(nodes.size(), expected.size());
    EXPECT_EQ(nodes[4].parent, 3);  // Plain under Inset
    // The parent field is an index into the same list. ShrunkCorner sets no scale of its own and
    // the canvas factor is 1 on this screen, so the 0.5 is inherited from Shrunk.
    EXPECT_NEAR(nodes[6].scale.x, 0.5f, NEAR);
}

}  // namespace
