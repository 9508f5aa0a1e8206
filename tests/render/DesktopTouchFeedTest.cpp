// The desktop's events in the engine's touch input: touches go through, a wheel notch plays a
// real two-finger pinch that the pinch recognizer follows, the back key calls back.
#include "engine/device/Screen.h"
#include "engine/input/GestureSystem.h"
#include "engine/input/Input.h"
#include "engine/input/ScaleRecognizer.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopTouchFeed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
class DesktopTouchFeedTest : public ::testing::Test {
protected:
    DesktopTouchFeedTest() : input(scene.AddService<Input>(scene)) {
        scene.AddService<Screen>();
        scene.AddService<GestureSystem>(scene).AddGesture(pinch);
        pinch->StateUpdated = [this](ScaleRecognizer& r) {
            if (r.state() == GestureState::Executing) scales.push_back(r.scaleMultiplier());
        };
        scene.Start();
    }
    // One frame of the desktop: its events fed, then the scene's frame.
    void Frame(const std::vector<DesktopEvent>& events = {}) {
        feed.Feed(events, input);
        scene.Frame(1.0f / 60.0f);
    }
    static DesktopEvent Wheel(float scale) {
        DesktopEvent event;
        event.type = DesktopEventType::Pinch;
        event.position = {540.0f, 960.0f};
        event.scale = scale;
        return event;
    }
    float Zoomed() const {
        float product = 1.0f;
        for (const float s : scales) product *= s;
        return product;
    }

    Scene scene;
    Input& input;
    DesktopTouchFeed feed;
    std::shared_ptr<ScaleRecognizer> pinch = std::make_shared<ScaleRecognizer>();
    std::vector<float> scales;
};

TEST_F(DesktopTouchFeedTest, AWheelNotchIsAPinchOfItsScale) {
    for (const float notch : {1.1f, 1.0f / 1.1f}) {
        scales.clear();
        Frame({Wheel(notch)});
        for (int i = 0; i < 6; ++i) Frame();
        ASSERT_EQ(scales.size(), static_cast<std::size_t>(DesktopTouchFeed::PINCH_UPDATES_PER_NOTCH)) << notch;
        EXPECT_NEAR(Zoomed(), notch, 1e-4f);
        EXPECT_EQ(input.touchCount(), 2);
        for (int i = 0; i < DesktopTouchFeed::PINCH_RELEASE_FRAMES + 2; ++i) Frame();
        EXPECT_EQ(input.touchCount(), 0);  // the fingers lifted once the wheel was still
        EXPECT_FALSE(feed.pinching());
    }
}

TEST_F(DesktopTouchFeedTest, NotchesInARowMakeOnePinch) {
    Frame({Wheel(1.1f)});
    Frame({Wheel(1.1f)});
    Frame({Wheel(1.1f)});
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(scales.size(), 3u * DesktopTouchFeed::PINCH_UPDATES_PER_NOTCH);
    EXPECT_NEAR(Zoomed(), 1.1f * 1.1f * 1.1f, 1e-3f);
}

TEST_F(DesktopTouchFeedTest, TouchesPassAndBackCallsBack) {
    int backs = 0;
    feed.OnBack = [&] { ++backs; };
    DesktopEvent down;
    down.position = {10.0f, 20.0f};
    DesktopEvent back;
    back.type = DesktopEventType::Back;
    Frame({down, back});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(10.0f, 20.0f));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(backs, 1);
}

// The window's click carries the times it was handed over at to the engine's touches, so a slow
// frame between the press and the release leaves it a quick one.
TEST_F(DesktopTouchFeedTest, AClickIsTimedByItsEventsNotItsFrames) {
    DesktopInput mouse;
    mouse.SetSizes({1080, 1920}, {1080, 1920});
    mouse.OnMouseButton(MouseButton::Left, true, {100, 100}, 7.0);
    mouse.OnMouseButton(MouseButton::Left, false, {100, 100}, 7.05);
    feed.Feed(mouse.TakeEvents(), input);
    scene.Frame(1.0f / 60.0f, 0.8f);
    scene.Frame(1.0f / 60.0f, 0.8f);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_NEAR(input.GetTouch(0).heldSeconds, 0.05, 1e-9);
}

TEST_F(DesktopTouchFeedTest, LosingFocusLiftsThePinch) {
    Frame({Wheel(1.1f)});
    Frame();
    feed.Cancel(input);
    Frame();
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(feed.pinching());
}
}  // namespace
