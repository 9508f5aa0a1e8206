// The desktop's mouse, wheel and keys as the phone's fingers, in framebuffer pixels from the
// bottom left.
#include "platform/desktop/DesktopInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Drives DesktopInput with window events and compares the queue that TakeEvents hands back, entry
// by entry and in order. Expected is one row of that comparison, and ExpectEvents walks both lists
// together. Window positions count from the top left and expected ones from the bottom left, so
// each y is flipped against the window's height. SetSizes comes first in each test because the
// conversion depends on both sizes.
struct Expected {
    DesktopEventType type;
    int finger;
    DesktopTouchPhase phase;
    glm::vec2 position;
};

void ExpectEvents(const std::vector<DesktopEvent>& events, const std::vector<Expected>& expected) {
    // The sizes must match before the loop, which indexes both lists with one counter. A failed
    // ASSERT leaves only this helper, so the calling test goes on.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].type, expected[i].type);
        // Finger, phase and position are compared for touches only; other events need just the
        // right type.
        if (events[i].type != DesktopEventType::Touch) continue;
        EXPECT_EQ(events[i].fingerId, expected[i].finger);
        EXPECT_EQ(events[i].phase, expected[i].phase);
        EXPECT_EQ(events[i].position, expected[i].position);
    }
}

constexpr auto TOUCH = DesktopEventType::Touch;
constexpr auto BEGAN = DesktopTouchPhase::Began;
constexpr auto MOVED = DesktopTouchPhase::Moved;
constexpr auto ENDED = DesktopTouchPhase::Ended;
constexpr auto CANCELED = DesktopTouchPhase::Canceled;

TEST(DesktopInput, LeftButtonIsFingerZeroInPixelsFromTheBottomLeft) {
    struct Case {
        const char* name;
        glm::ivec2 window, framebuffer;
        glm::dvec2 press, move;
        glm::vec2 pressPixels, movePixels;
    };
    // At the same size a press at y 10 becomes 960 - 10 = 950. At high density each window unit is
    // 1080 / 540 = 2 pixels, so the same press gives x 20 and y (960 - 10) * 2 = 1900.
    const Case cases[] = {
        {"same size", {540, 960}, {540, 960}, {10, 10}, {20, 960}, {10, 950}, {20, 0}},
        {"high density", {540, 960}, {1080, 1920}, {10, 10}, {270, 480}, {20, 1900}, {540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesktopInput input;
        input.SetSizes(c.window, c.framebuffer);
        input.OnCursorMove(c.press);  // hovering: no finger
        input.OnMouseButton(MouseButton::Left, true, c.press);
        input.OnCursorMove(c.move);
        input.OnCursorMove(c.move);  // no change, no event
        input.OnMouseButton(MouseButton::Left, false, c.move);
        // The button is up again, so this move is hovering and must not add a fourth event.
        input.OnCursorMove(c.press);
        ExpectEvents(input.TakeEvents(),
                     {{TOUCH, 0, BEGAN, c.pressPixels}, {TOUCH, 0, MOVED, c.movePixels}, {TOUCH, 0, ENDED, c.movePixels}});
        // Taking the events empties the queue, so none is delivered twice.
        EXPECT_TRUE(input.TakeEvents().empty());
    }
}

TEST(DesktopInput, RightButtonDragsTwoFingersTogether) {
    DesktopInput input;
    input.SetSizes({500, 500}, {500, 500});
    // The fingers sit half the spread to the left and right of the cursor, at the same height: 500
    // - 300 = 200.
    const float half = DesktopInput::TWO_FINGER_SPREAD / 2;
    input.OnMouseButton(MouseButton::Right, true, {200, 300});
    // Finger 0 already belongs to the right button's drag; a second Began for it would break the
    // sequence expected below.
    input.OnMouseButton(MouseButton::Left, true, {200, 300});  // ignored: one gesture at a time
    input.OnCursorMove({250, 300});
    input.OnMouseButton(MouseButton::Left, false, {250, 300});  // ignored too
    input.OnMouseButton(MouseButton::Right, false, {250, 300});
    ExpectEvents(input.TakeEvents(), {{TOUCH, 0, BEGAN, {200 - half, 200}},
                                      {TOUCH, 1, BEGAN, {200 + half, 200}},
                                      {TOUCH, 0, MOVED, {250 - half, 200}},
                                      {TOUCH, 1, MOVED, {250 + half, 200}},
                                      {TOUCH, 0, ENDED, {250 - half, 200}},
                                      {TOUCH, 1, ENDED, {250 + half, 200}}});
}

TEST(DesktopInput, WheelPinchesAndEscapeGoesBack) {
    DesktopInput input;
    input.SetSizes({500, 500}, {500, 500});
    // The scale is PINCH_STEP to the power of the notches: 2 gives the step squared, -1 its
    // inverse. Zero notches change nothing and queue no event, which leaves three with the back
    // key.
    input.OnScroll(2.0, {100, 100});
    input.OnScroll(-1.0, {100, 100});
    input.OnScroll(0.0, {100, 100});
    input.OnBack();
    const std::vector<DesktopEvent> events = input.TakeEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, DesktopEventType::Pinch);
    EXPECT_FLOAT_EQ(events[0].scale, DesktopInput::PINCH_STEP * DesktopInput::PINCH_STEP);
    EXPECT_EQ(events[0].position, glm::vec2(100, 400));
    EXPECT_FLOAT_EQ(events[1].scale, 1.0f / DesktopInput::PINCH_STEP);
    EXPECT_EQ(events[2].type, DesktopEventType::Back);
}

// A release that happens outside the window after it lost focus never arrives: the fingers are
// cancelled instead of staying down for ever.
TEST(DesktopInput, LosingFocusCancelsHeldFingers) {
    DesktopInput input;
    input.SetSizes({500, 500}, {500, 500});
    input.OnMouseButton(MouseButton::Left, true, {100, 100});
    input.OnFocusLost();
    // The finger has already ended as cancelled, so a release that does arrive late must not add
    // an Ended after it.
    input.OnMouseButton(MouseButton::Left, false, {100, 100});
    ExpectEvents(input.TakeEvents(), {{TOUCH, 0, BEGAN, {100, 400}}, {TOUCH, 0, CANCELED, {100, 400}}});
    EXPECT_FALSE(input.dragging());
}
}  // namespace
