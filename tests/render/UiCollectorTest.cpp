// The widgets as the UI pass receives them: in pixels of the screen, scaled with the canvas,
// faded by canvas groups, pressed while a finger holds the button, and only what shows.
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"
#include "render/UiCollector.h"

#include <gtest/gtest.h>

namespace {
const glm::vec2 SCREEN{540.0f, 960.0f};  // half the reference: one canvas unit is half a pixel

// Holds a scene with one canvas that the tests fill through Widget before they call scene.Start.
class UiCollectorTest : public ::testing::Test {
protected:
    UiCollectorTest() {
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        CanvasScaler* scaler = canvas.AddComponent<CanvasScaler>();
        scaler->referenceResolution = {1080.0f, 1920.0f};
        // Height alone decides the scale: 960 / 1920 = 0.5. The width gives the same 540 / 1080,
        // so the tests do not depend on the choice.
        scaler->matchWidthOrHeight = 1.0f;
        root = &canvas.transform();
    }

    // Adds a widget under the canvas, or under the given parent. Position and size are in canvas
    // units; the expected pixels below show the position to be that of the widget's centre,
    // measured from the centre of its parent with y upwards.
    GameObject& Widget(const char* name, glm::vec2 position, glm::vec2 size, Transform* parent = nullptr) {
        GameObject& widget = scene.CreateObject(name, parent ? parent : root);
        RectTransform* rect = widget.AddComponent<RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return widget;
    }
    // Returns a reference to the collector's own list, not a copy, so finish with one result
    // before collecting again.
    const std::vector<UiDrawItem>& Collect() {
        collector.Collect(scene, SCREEN);
        return collector.items();
    }

    Scene scene;
    Transform* root = nullptr;
    UiCollector collector;
};

TEST_F(UiCollectorTest, ShapesAndTextsComeInPixelsInDrawingOrder) {
    GameObject& panel = Widget("Panel", {100.0f, 0.0f}, {200.0f, 100.0f});
    Image* image = panel.AddComponent<Image>();
    image->shape = ImageShape::RoundedRect;
    image->cornerRadius = 20.0f;
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    Text* text = panel.AddComponent<Text>();
    text->text = "12";
    text->fontSize = 40.0f;
    text->alignment = TextAlignment::UpperLeft;
    Widget("Disc", {0.0f, -200.0f}, {80.0f, 80.0f}).AddComponent<Image>()->shape = ImageShape::Circle;
    scene.Start();

    const auto& items = Collect();
    // Panel carries two components and gives two items, its shape before its text so that the text
    // lies on top; Disc, created later, follows.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].shape, UiShape::RoundedRect);
    // The screen centre is (270, 480). The offset of 100 units adds 50 pixels, which puts the
    // centre at (320, 480), and half the size (50, 25) taken off gives the lower left corner.
    EXPECT_EQ(items[0].position, glm::vec2(270.0f, 455.0f));
    EXPECT_EQ(items[0].size, glm::vec2(100.0f, 50.0f));
    // Lengths inside the widget scale as its rect does: the radius goes from 20 to 10 and the font
    // size below from 40 to 20.
    EXPECT_FLOAT_EQ(items[0].cornerRadius, 10.0f);
    EXPECT_EQ(items[0].color, image->color);
    EXPECT_EQ(items[1].shape, UiShape::Text);
    EXPECT_EQ(items[1].text, "12");
    EXPECT_FLOAT_EQ(items[1].fontSize, 20.0f);
    // The single UpperLeft of the component is split into a horizontal and a vertical alignment.
    EXPECT_EQ(items[1].align, UiTextAlign::Left);
    EXPECT_EQ(items[1].verticalAlign, UiTextVerticalAlign::Top);
    EXPECT_EQ(items[2].shape, UiShape::Ellipse);
    // The centre is 200 units, so 100 pixels, below the middle at (270, 380); half of 40 pixels
    // off each way gives (250, 360).
    EXPECT_EQ(items[2].position, glm::vec2(250.0f, 360.0f));
}

// Each widget is kept from showing by one reason of its own, so a single rule that stops working
// lets an item through and fails the test.
TEST_F(UiCollectorTest, OnlyWhatShowsIsDrawn) {
    Widget("Disabled", {}, {10.0f, 10.0f}).AddComponent<Image>()->SetEnabled(false);
    Widget("Clear", {}, {10.0f, 10.0f}).AddComponent<Image>()->color.a = 0.0f;
    Widget("Empty", {}, {10.0f, 10.0f}).AddComponent<Text>();
    Widget("Unfilled", {}, {10.0f, 10.0f}).AddComponent<Image>()->fillAmount = 0.0f;
    GameObject& hidden = Widget("Hidden", {}, {10.0f, 10.0f});
    hidden.AddComponent<Image>();
    hidden.SetActive(false);
    GameObject& faded = Widget("Faded", {}, {10.0f, 10.0f});
    faded.AddComponent<CanvasGroup>()->alpha = 0.0f;
    // The image itself is visible; only the alpha of the group on its parent hides it, so the fade
    // has to reach down to children.
    Widget("UnderFaded", {}, {10.0f, 10.0f}, &faded.transform()).AddComponent<Image>();
    scene.Start();
    EXPECT_TRUE(Collect().empty());
}

TEST_F(UiCollectorTest, BarsFillFromTheLeftGroupsFadeAndHeldButtonsArePressed) {
    Widget("Bar", {0.0f, 0.0f}, {400.0f, 40.0f}).AddComponent<Image>()->fillAmount = 0.25f;
    GameObject& group = Widget("Group", {0.0f, 300.0f}, {300.0f, 300.0f});
    group.AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject& button = Widget("Button", {}, {200.0f, 200.0f}, &group.transform());
    button.AddComponent<Image>();
    button.AddComponent<Button>();
    scene.Start();
    UIEventSystem events(scene);
    // Must be the size Collect uses, or the pointer would be tested against rects other than those
    // drawn.
    events.SetScreenSize(SCREEN);
    // The group sits 300 units, so 150 pixels, above the middle, and the button is at its centre:
    // (270, 480 + 150). No pointer up follows, so the button is still held when the items are
    // collected.
    ASSERT_TRUE(events.PointerDown(0, {270.0f, 630.0f}));

    const auto& items = Collect();
    // Only the two Images draw; the group and the Button component add no item of their own.
    ASSERT_EQ(items.size(), 2u);
    // The full bar is 200 by 20 pixels around (270, 480), so its left edge is at 170. A quarter of
    // the width leaves 50 pixels, and the left edge does not move.
    EXPECT_EQ(items[0].position, glm::vec2(170.0f, 470.0f));
    EXPECT_EQ(items[0].size, glm::vec2(50.0f, 20.0f));
    EXPECT_FLOAT_EQ(items[1].alpha, 0.5f);
    EXPECT_TRUE(items[1].pressed);
}
}  // namespace
