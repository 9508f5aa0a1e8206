/*
 * Checks how queued finger events turn into the touches a frame reports: their phase, movement,
 * order, tap count and hold time. Most rules are written as scripts of steps, each with the events
 * queued before a frame and the touches expected after it. A finger shows a single phase per
 * frame, so events that would need two are spread over the frames that follow. Touches live on
 * from frame to frame, which is why scripts that share a test end with an empty frame before the
 * next begins.
 */
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace {
constexpr float DT = 1.0f / 60.0f;

struct Event {
    int finger;
    TouchAction action;
    glm::vec2 position;
};
// The expected touch. The delta is measured from the position reported in the frame before, not
// from the last event.
struct Seen {
    int finger;
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
};
struct Step {
    std::vector<Event> events;  // queued before the frame
    std::vector<Seen> touches;  // what the frame reports
};

class InputTest : public ::testing::Test {
protected:
    InputTest() : input(scene.AddService<Input>(scene)) { scene.Start(); }

    // Touches are compared by index, so the order in a step matters. The input service is not
    // reset between calls within a test: a finger left down by one script would show up in the
    // next.
    void Run(const std::string& name, const std::vector<Step>& steps) {
        for (std::size_t frame = 0; frame < steps.size(); ++frame) {
            for (const Event& event : steps[frame].events) input.QueueTouch(event.finger, event.action, event.position);
            scene.Frame(DT);
            const std::vector<Seen>& expected = steps[frame].touches;
            // Stops the script at a wrong count, since the comparisons below would otherwise read
            // touches that are not there. An ASSERT leaves only this method, not the test that
            // called it.
            ASSERT_EQ(input.touchCount(), static_cast<int>(expected.size())) << name << ", frame " << frame;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const Touch& touch = input.GetTouch(static_cast<int>(i));
                const std::string where = name + ", frame " + std::to_string(frame) + ", touch " + std::to_string(i);
                EXPECT_EQ(touch.fingerId, expected[i].finger) << where;
                EXPECT_EQ(touch.phase, expected[i].phase) << where;
                EXPECT_EQ(touch.position, expected[i].position) << where;
                EXPECT_EQ(touch.deltaPosition, expected[i].delta) << where;
            }
        }
    }

    Scene scene;
    Input& input;
};

using P = TouchPhase;
using A = TouchAction;
}  // namespace

TEST_F(InputTest, FingerEventsBecomeOnePhasePerFrame) {
    // In the third step two moves fold into one: the finger was at (10, 20) and ends at (18, 30),
    // so the delta is (8, 10), not the last event's (3, 8). A move to the same place counts as
    // stationary, and an up may carry a last bit of movement.
    Run("down, hold, move, up", {{{{0, A::Down, {10, 20}}}, {{0, P::Began, {10, 20}, {0, 0}}}},
                                 {{}, {{0, P::Stationary, {10, 20}, {0, 0}}}},
                                 {{{0, A::Move, {15, 22}}, {0, A::Move, {18, 30}}}, {{0, P::Moved, {18, 30}, {8, 10}}}},
                                 {{{0, A::Move, {18, 30}}}, {{0, P::Stationary, {18, 30}, {0, 0}}}},
                                 {{{0, A::Up, {19, 30}}}, {{0, P::Ended, {19, 30}, {1, 0}}}},
                                 {{}, {}}});
}

TEST_F(InputTest, EventsBetweenTwoFramesAreNotLost) {
    // The began frame already takes in the move to (12, 10), with a delta of zero. The up waits
    // for the next frame, so a touch this short is still seen to begin and to end.
    Run("down and up before one frame",
        {{{{0, A::Down, {10, 10}}, {0, A::Move, {12, 10}}, {0, A::Up, {14, 10}}}, {{0, P::Began, {12, 10}, {0, 0}}}},
         {{}, {{0, P::Ended, {14, 10}, {2, 0}}}},
         {{}, {}}});
    // The old touch ends first and the new down is held back a frame, so one finger number never
    // stands for two touches at once.
    Run("lifted and down again before one frame", {{{{1, A::Down, {0, 0}}}, {{1, P::Began, {0, 0}, {0, 0}}}},
                                                   {{{1, A::Up, {0, 0}}, {1, A::Down, {50, 50}}}, {{1, P::Ended, {0, 0}, {0, 0}}}},
                                                   {{}, {{1, P::Began, {50, 50}, {0, 0}}}},
                                                   {{{1, A::Up, {50, 50}}}, {{1, P::Ended, {50, 50}, {0, 0}}}},
                                                   {{}, {}}});
    Run("cancelled", {{{{2, A::Down, {5, 5}}}, {{2, P::Began, {5, 5}, {0, 0}}}},
                      {{{2, A::Cancel, {6, 5}}}, {{2, P::Canceled, {6, 5}, {1, 0}}}},
                      {{}, {}}});
}

TEST_F(InputTest, TouchesKeepTheOrderTheyBegan) {
    // Finger 7 comes first because it went down first, whatever its number. Once it has gone,
    // finger 3 moves up to index 0, so an index must not be kept across frames; the finger number
    // can be.
    Run("two fingers, the first lifts",
        {{{{7, A::Down, {100, 100}}}, {{7, P::Began, {100, 100}, {0, 0}}}},
         {{{3, A::Down, {200, 200}}}, {{7, P::Stationary, {100, 100}, {0, 0}}, {3, P::Began, {200, 200}, {0, 0}}}},
         {{{7, A::Up, {100, 100}}, {3, A::Move, {210, 200}}},
          {{7, P::Ended, {100, 100}, {0, 0}}, {3, P::Moved, {210, 200}, {10, 0}}}},
         {{}, {{3, P::Stationary, {210, 200}, {0, 0}}}}});
}

TEST_F(InputTest, StrayAndBrokenEventsAreDropped) {
    // The down with a broken position is dropped whole, so finger 5 is still free in the next
    // step. There the second down of a finger already down starts no other touch and only moves it
    // to (4, 3).
    Run("move and up of a finger that is not down, a position that is not a number",
        {{{{4, A::Move, {1, 1}}, {4, A::Up, {1, 1}}, {5, A::Down, {NAN, 0}}}, {}},
         {{{5, A::Down, {3, 3}}, {5, A::Down, {4, 3}}}, {{5, P::Began, {4, 3}, {0, 0}}}}});
    // An index past the end gives a touch with finger -1 that is not down, so callers can tell it
    // from a real one.
    const Touch& none = input.GetTouch(3);
    EXPECT_EQ(none.fingerId, -1);
    EXPECT_FALSE(none.isDown());
}

TEST_F(InputTest, ATouchThatBeganOnAWidgetStaysOutOfTheScene) {
    input.SetUIHitTest([](glm::vec2 position) { return position.y > 1800.0f; });
    input.QueueTouch(0, TouchAction::Down, {500, 1850});  // on the top bar
    input.QueueTouch(1, TouchAction::Down, {500, 500});
    scene.Frame(DT);
    // The count and the indices cover scene touches only, so finger 1 is at index 0 although it
    // went down second. The list of all touches still holds the one on the widget, marked as such.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    ASSERT_EQ(input.allTouches().size(), 2u);
    EXPECT_TRUE(input.allTouches()[0].overUI);

    // Sliding off the widget does not hand it to the scene, nor does sliding onto one take a
    // scene touch away.
    input.QueueTouch(0, TouchAction::Move, {500, 900});
    input.QueueTouch(1, TouchAction::Move, {500, 1900});
    scene.Frame(DT);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
}

TEST_F(InputTest, QuickTapsCloseTogetherCountUp) {
    // Rests for the given frames, then makes one tap at the same spot, and returns the count as
    // read in the frame the finger went down.
    auto tap = [this](glm::vec2 at, int framesBetween) {
        for (int i = 0; i < framesBetween; ++i) scene.Frame(DT);
        input.QueueTouch(0, TouchAction::Down, at);
        scene.Frame(DT);
        const int count = input.GetTouch(0).tapCount;
        input.QueueTouch(0, TouchAction::Up, at);
        scene.Frame(DT);
        return count;
    };
    EXPECT_EQ(tap({100, 100}, 0), 1);
    EXPECT_EQ(tap({105, 100}, 2), 2);
    EXPECT_EQ(tap({100, 100}, 2), 3);
    EXPECT_EQ(tap({100, 100}, 60), 1) << "too late";
    // Follows the restarted count after a short pause, so being near would have made it 2; only
    // the distance keeps it at 1.
    EXPECT_EQ(tap({400, 100}, 2), 1) << "too far";
}

TEST_F(InputTest, StampedEventsAreTimedOnTheirOwnClock) {
    // Frames of a second each: by the frames' clock every touch would be long and no tap would
    // follow another.
    constexpr float SLOW = 1.0f;
    struct Tap {
        double downAt, upAt;
        int tapCount;
        double heldSeconds;
    };
    // The last row goes down at 4.0 after a lift at 5.95. The backward gap counts as none, so the
    // tap still follows on as the second, and its up at 3.0 gives a hold of 0 rather than -1.
    const Tap taps[] = {
        {5.0, 5.1, 1, 0.1},   {5.25, 5.3, 2, 0.05},  // 0.15 s after the first one lifted
        {5.4, 5.8, 3, 0.4},                          // too long to be a tap itself ...
        {5.9, 5.95, 1, 0.05},                        // ... so it starts no series
        {4.0, 3.0, 2, 0.0},                          // a clock that steps back counts no time, not a negative one
    };
    for (const Tap& t : taps) {
        input.QueueTouch(0, TouchAction::Down, {100, 100}, t.downAt);
        scene.Frame(DT, SLOW);
        EXPECT_EQ(input.GetTouch(0).tapCount, t.tapCount) << "down at " << t.downAt;
        input.QueueTouch(0, TouchAction::Up, {100, 100}, t.upAt);
        scene.Frame(DT, SLOW);
        // The hold time is read in the frame the touch ends, as the touch is gone in the one
        // after.
        ASSERT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_NEAR(input.GetTouch(0).heldSeconds, t.heldSeconds, 1e-9) << "down at " << t.downAt;
    }
    // A stamp that is not a number leaves the event to the frame's clock.
    input.QueueTouch(0, TouchAction::Down, {100, 100}, NAN);
    scene.Frame(DT, SLOW);
    input.QueueTouch(0, TouchAction::Up, {100, 100}, NAN);
    scene.Frame(DT, SLOW);
    EXPECT_NEAR(input.GetTouch(0).heldSeconds, SLOW, 1e-6);
}

TEST_F(InputTest, CancellingEveryTouchEndsThemNextFrame) {
    input.QueueTouch(0, TouchAction::Down, {1, 1});
    input.QueueTouch(1, TouchAction::Down, {2, 2});
    scene.Frame(DT);
    // No up is queued for either finger. The cancelled touches are reported for one frame, so that
    // whoever follows them can let go, and then vanish.
    input.CancelAllTouches();
    scene.Frame(DT);
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Canceled);
    scene.Frame(DT);
    EXPECT_EQ(input.touchCount(), 0);
}
