// The tutorial finger's tap cycle: which image shows when, the fade at its end, and the wrap
// into the next cycle.
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/TutorialFinger.h"

#include <gtest/gtest.h>

namespace {
class FingerCycle : public ::testing::Test {
protected:
    FingerCycle() {
        GameObject& root = scene.CreateObject("Finger");
        finger = root.AddComponent<TutorialFinger>();
        // Both images are attached before the scene starts, so they are in place when the finger's
        // own start code runs.
        finger->FingerUp.group = scene.CreateObject("Up", &root.transform()).AddComponent<CanvasGroup>();
        finger->FingerDown.group = scene.CreateObject("Down", &root.transform()).AddComponent<CanvasGroup>();
        scene.Start();
        // A frame of zero length lets that happen without moving the cycle on from time 0.
        scene.Frame(0.0f);  // Start turns tapping on
    }
    Scene scene;
    TutorialFinger* finger = nullptr;
};

// What must hold at a given time in seconds, counted from the start of the cycle and not from the
// row before.
struct Moment {
    float time;
    bool up;
    bool down;
    float upAlpha;
};

TEST_F(FingerCycle, FollowsTheTimingTable) {
    ASSERT_TRUE(finger->isTapping());
    const Moment moments[] = {
        {0.2f, true, false, 1.0f}, {0.4f, false, true, 1.0f}, {1.0f, false, true, 1.0f}, {1.1f, true, false, 1.0f},
        {1.4f, true, false, 1.0f}, {1.6f, true, false, 0.5f}, {1.7f, true, false, 0.0f}, {1.9f, true, false, 0.0f},
    };
    float now = 0.0f;
    for (const Moment& m : moments) {
        // Advance takes a step, so the table's times are turned into differences: the row for 0.4
        // moves on by 0.2. The raised image is opaque at 1.4, half faded at 1.6 and gone from 1.7.
        finger->Advance(m.time - now);
        now = m.time;
        SCOPED_TRACE(m.time);
        EXPECT_EQ(finger->FingerUp.enabled(), m.up);
        EXPECT_EQ(finger->FingerDown.enabled(), m.down);
        EXPECT_NEAR(finger->FingerUp.alpha(), m.upAlpha, 1e-4f);
    }
}

TEST_F(FingerCycle, WrapsIntoTheNextCycleRaisedAndOpaque) {
    finger->Advance(1.98f);
    EXPECT_NEAR(finger->FingerUp.alpha(), 0.0f, 1e-6f);
    // 1.98 + 0.05 is 2.03, and the cycle lasts 2 seconds, so 0.03 is carried into the next one
    // instead of being lost.
    finger->Advance(0.05f);
    EXPECT_NEAR(finger->tapTime(), 0.03f, 1e-5f);
    EXPECT_TRUE(finger->FingerUp.enabled());
    EXPECT_FALSE(finger->FingerDown.enabled());
    EXPECT_FLOAT_EQ(finger->FingerUp.alpha(), 1.0f);
}

TEST_F(FingerCycle, StoppingHidesBothImagesAndStartingAgainBeginsTheCycle) {
    // Stops in the middle of a cycle, so the zero expected after restarting shows that the old
    // position is dropped and not resumed.
    finger->Advance(0.6f);
    finger->SetTapStatus(false);
    EXPECT_FALSE(finger->FingerUp.enabled());
    EXPECT_FALSE(finger->FingerDown.enabled());
    scene.Frame(0.5f);  // no animation while stopped
    EXPECT_FALSE(finger->FingerUp.enabled());
    finger->SetTapStatus(true);
    EXPECT_EQ(finger->tapTime(), 0.0f);
    EXPECT_TRUE(finger->FingerUp.enabled());
    EXPECT_FALSE(finger->FingerDown.enabled());
}
}  // namespace
