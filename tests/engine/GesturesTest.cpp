/*
 * Drives tap, pan and pinch recognizers through a whole scene: touch events are queued on the
 * input service, frames are run, and the tests check which callbacks fired and what they carried.
 * A queued event has no effect until a frame takes it, so the order of queueing and running frames
 * is part of each test. Tap recognizers sit on boxes and are chosen by what lies under the finger,
 * while pan and pinch recognizers are handed to the gesture system and stay owned by the test.
 * Tests that loop over a table clear the tap counts for each case and end it with spare frames, so
 * that no gesture runs into the next one.
 */
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/GestureSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PanRecognizer.h"
#include "engine/input/ScaleRecognizer.h"
#include "engine/input/TapRecognizer.h"
#include "engine/scene/Scene.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
// Hold times in these tests are counted in frames of this length: 3 frames are 0.05 s and 30
// frames are half a second.
constexpr float DT = 1.0f / 60.0f;
const glm::vec2 CENTRE(540.0f, 960.0f);  // of the 1080 x 1920 screen, over the stack of boxes
const glm::vec2 CORNER(20.0f, 20.0f);    // over nothing

// A main camera looking along +z at two boxes stacked one behind the other, each tappable.
class GesturesTest : public ::testing::Test {
protected:
    // The camera and both boxes must exist before Start, which the constructor calls last. The
    // camera stands at z = -10, so the box at z = 0 is nearer to it than the one at z = 1 and
    // hides it at the centre of the screen.
    GesturesTest() : input(scene.AddService<Input>(scene)), gestures(scene.AddService<GestureSystem>(scene)) {
        scene.AddService<Screen>();  // 1080 x 1920 at 160 dpi: one pixel per point
        GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.tag = Camera::MAIN_CAMERA_TAG;
        cameraObject.transform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<Camera>();
        front = AddBox("front", {0, 0, 0});
        back = AddBox("back", {0, 0, 1});
        scene.Start();
    }

    // Counts taps under the object's name, so the tests can tell which of the two stacked boxes
    // was hit. The returned pointer belongs to the scene's object, not to the caller.
    TapRecognizer* AddBox(const std::string& name, const glm::vec3& position) {
        GameObject& box = scene.CreateObject(name);
        box.transform().SetPosition(position);
        box.AddComponent<BoxCollider>();
        TapRecognizer* recognizer = box.AddComponent<TapRecognizer>();
        recognizer->OnTapped.Add([this](TapRecognizer& tapped) { ++taps[tapped.gameObject().name]; });
        return recognizer;
    }

    // Only queues the event and remembers the position; the next frame takes it. Two calls without
    // a frame between them reach the input service together, as a pinch that starts with both
    // fingers at once needs.
    void Down(int finger, glm::vec2 at) {
        input.QueueTouch(finger, TouchAction::Down, at);
        fingers[finger] = at;
    }
    // Takes an offset from the finger's last position, not a new position. Down must come first
    // for the same finger, or the offset is counted from wherever that finger was last left.
    void Move(int finger, glm::vec2 by) {
        fingers[finger] += by;
        input.QueueTouch(finger, TouchAction::Move, fingers[finger]);
    }
    void Up(int finger) { input.QueueTouch(finger, TouchAction::Up, fingers[finger]); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(DT);
    }

    // Must stay declared before the two references below, since members are initialised in the
    // order of declaration and both services are created from it.
    Scene scene;
    Input& input;
    GestureSystem& gestures;
    TapRecognizer* front = nullptr;
    TapRecognizer* back = nullptr;
    // Reading a name that is absent adds it with a count of 0, so a box that was never tapped
    // compares equal to 0 without a check.
    std::map<std::string, int> taps;
    // The last position of each finger. Up leaves the entry in place and the next Down overwrites
    // it.
    std::map<int, glm::vec2> fingers;
};

// One callback of the pinch recognizer, copied while it runs because the recognizer's state and
// value change with later frames.
struct Report {
    GestureState state;
    float value;
};
}  // namespace

TEST_F(GesturesTest, AShortStillTouchTapsTheNearestBoxOnly) {
    struct Case {
        const char* name;
        glm::vec2 at;
        glm::vec2 wobble;  // moved this far while down
        bool movesBack;    // and then back to where it went down
        int heldFrames;    // frames between down and up
        bool cancelled;
        int frontTaps;
    };
    // The limits are bracketed, not pinned: a wobble of 6 pixels each way still taps and a move of
    // 30 does not; 3 frames held still taps and 30 do not. With 0 held frames, the move and the up
    // are queued for the same frame.
    const Case cases[] = {
        {"quick and still", CENTRE, {0, 0}, false, 3, false, 1},
        {"down and up between two frames", CENTRE, {0, 0}, false, 0, false, 1},
        {"a small wobble", CENTRE, {6, -6}, false, 3, false, 1},
        {"moved too far", CENTRE, {0, 30}, false, 3, false, 0},
        {"moved away and back", CENTRE, {40, 0}, true, 3, false, 0},
        {"held too long", CENTRE, {0, 0}, false, 30, false, 0},
        {"cancelled by the platform", CENTRE, {0, 0}, false, 3, true, 0},
        {"over no box", CORNER, {0, 0}, false, 3, false, 0},
    };
    for (const Case& c : cases) {
        taps.clear();
        Down(0, c.at);
        Frames(1);
        Move(0, c.wobble);
        // The frame in between lets the far position be seen. Without it both moves would fall
        // into one frame, which reports only where the finger ended, and the touch would look as
        // if it had never moved.
        if (c.movesBack) {
            Frames(1);
            Move(0, -c.wobble);
        }
        Frames(c.heldFrames);
        if (c.cancelled) {
            input.QueueTouch(0, TouchAction::Cancel, fingers[0]);
        } else {
            Up(0);
        }
        // Spare frames let the up or the cancel be taken and the gesture finish before the next
        // case puts the same finger down again.
        Frames(3);
        EXPECT_EQ(taps["front"], c.frontTaps) << c.name;
        EXPECT_EQ(taps["back"], 0) << c.name;
    }
}

// A phone that is slow to draw takes a quick tap's events late; the tap is as long as the
// events' own times say, not as long as the frames that took them.
TEST_F(GesturesTest, ATapLastsAsLongAsItsEventsSayNotItsFrames) {
    struct Case {
        const char* name;
        double downAt, upAt;        // the events' stamps; negative: not stamped
        std::vector<float> frames;  // real seconds of the frames between them
        bool upWithDown;            // both queued before the first frame
        int frontTaps;
    };
    // In the first case the stamps are 0.08 s apart although a frame of 0.8 s lies between, so it
    // is a tap. In the third they are 0.5 s apart over two quick frames, so it is not. The last
    // has the first one's frames but no stamps, and the long frame then counts as holding.
    const Case cases[] = {
        {"a slow frame between down and up", 10.0, 10.08, {DT, 0.8f}, false, 1},
        {"down and up taken by one slow frame", 10.0, 10.05, {1.2f}, true, 1},
        {"held by its stamps though the frames were quick", 10.0, 10.5, {DT, DT}, false, 0},
        {"not stamped: the frames' clock", -1.0, -1.0, {DT, 0.8f}, false, 0},
    };
    // Turns the table's negative marker into an absent stamp, so that the recognizer falls back to
    // the frames' clock and never sees a negative time.
    const auto stamp = [](double at) { return at < 0.0 ? std::nullopt : std::optional<double>(at); };
    for (const Case& c : cases) {
        taps.clear();
        input.QueueTouch(0, TouchAction::Down, CENTRE, stamp(c.downAt));
        if (c.upWithDown) input.QueueTouch(0, TouchAction::Up, CENTRE, stamp(c.upAt));
        // The first argument is the same game step for each frame; the second is how long the
        // frame really took, which is what the unstamped case is timed by.
        for (const float seconds : c.frames) scene.Frame(DT, seconds);
        if (!c.upWithDown) input.QueueTouch(0, TouchAction::Up, CENTRE, stamp(c.upAt));
        Frames(3);
        EXPECT_EQ(taps["front"], c.frontTaps) << c.name;
    }
}

TEST_F(GesturesTest, InactiveOrDisabledBoxesLetTheTapThroughOrStopIt) {
    auto tapCentre = [this] {
        taps.clear();
        Down(0, CENTRE);
        Frames(1);
        Up(0);
        Frames(2);
    };
    // Deactivating the object takes its collider out of the way as well, so the touch reaches the
    // box behind.
    front->gameObject().SetActive(false);
    tapCentre();
    EXPECT_EQ(taps["back"], 1) << "an inactive box is not in the way";

    front->gameObject().SetActive(true);
    // Only the recognizer is switched off here. The object stays active and its collider is still
    // the first thing hit, so neither box gets the tap.
    front->SetEnabled(false);
    tapCentre();
    EXPECT_EQ(taps["front"] + taps["back"], 0) << "the nearest box's collider still takes the tap";
    EXPECT_FALSE(front->Tap()) << "nor can a disabled recognizer be tapped directly";

    front->SetEnabled(true);
    // Called directly, with no touch and no frame. The count of exactly 1 also shows that the
    // refused call above did not fire the handler, since nothing cleared the counts in between.
    EXPECT_TRUE(front->Tap(CENTRE));
    EXPECT_EQ(taps["front"], 1);
    EXPECT_EQ(front->tapPosition(), CENTRE);
}

TEST_F(GesturesTest, TheStillFingerOfAPinchIsNoTap) {
    Down(0, CENTRE);
    Down(1, CENTRE + glm::vec2(200, 0));
    Frames(1);
    // Finger 1 travels 90 pixels while finger 0 rests on the box for a time short enough to tap,
    // so only the other finger's movement can rule the tap out.
    for (int i = 0; i < 3; ++i) {
        Move(1, {30, 0});
        Frames(1);
    }
    Up(0);
    Up(1);
    Frames(2);
    EXPECT_EQ(taps["front"], 0);

    // Two thumbs in turn, the other one resting, still tap.
    Down(1, CORNER);
    Frames(1);
    Down(0, CENTRE);
    Frames(2);
    Up(0);
    Frames(2);
    EXPECT_EQ(taps["front"], 1);
}

TEST_F(GesturesTest, SpreadingZoomsInAndClosingZoomsOut) {
    auto zoom = std::make_shared<ScaleRecognizer>();
    // Lets the pinch run beside the tap recognizers of the boxes, which lie under the same part of
    // the screen.
    zoom->AllowSimultaneousExecutionWithAllGestures();
    std::vector<Report> reports;
    zoom->StateUpdated = [&reports](ScaleRecognizer& z) {
        reports.push_back({z.state(), z.scaleMultiplier() * z.scaleMultiplierRange()});
    };
    gestures.AddGesture(zoom);
    // Added twice on purpose: the second call must not register it again, or each change would be
    // reported twice.
    gestures.AddGesture(zoom);
    EXPECT_EQ(gestures.gestureCount(), 1);

    Down(0, CENTRE - glm::vec2(100, 0));
    Down(1, CENTRE + glm::vec2(100, 0));
    Frames(2);
    EXPECT_TRUE(reports.empty()) << "still fingers do not pinch";

    // The fingers start 200 pixels apart and part by 10 more each frame, 5 from either side.
    for (int i = 0; i < 4; ++i) {
        Move(0, {-5, 0});
        Move(1, {5, 0});
        Frames(1);
    }
    // One report for the beginning and at least one for the running pinch. How many of the four
    // frames pass before it begins is left open; the loop below starts at 1 because the first
    // report's value is not checked.
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports.front().state, GestureState::Began);
    const std::size_t spreadEnd = reports.size();
    for (std::size_t i = 1; i < spreadEnd; ++i) {
        EXPECT_EQ(reports[i].state, GestureState::Executing);
        EXPECT_GT(reports[i].value, 0.0f);
    }

    for (int i = 0; i < 4; ++i) {
        Move(0, {5, 0});
        Move(1, {-5, 0});
        Frames(1);
    }
    // The pinch is already running, so closing it gives one report for each of the four frames,
    // with no new beginning when the direction turns.
    ASSERT_EQ(reports.size(), spreadEnd + 4);
    for (std::size_t i = spreadEnd; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].state, GestureState::Executing);
        EXPECT_FLOAT_EQ(reports[i].value, -1.0f);
    }

    // Lifting one of the two fingers is enough to end the pinch. The ended state lasts for one
    // frame, after which the recognizer is ready for another.
    Up(1);
    Frames(1);
    EXPECT_EQ(reports.back().state, GestureState::Ended);
    EXPECT_EQ(zoom->state(), GestureState::Ended);
    Frames(1);
    EXPECT_EQ(zoom->state(), GestureState::Possible);
}

TEST_F(GesturesTest, TwoFingersDraggedTogetherPan) {
    auto pan = std::make_shared<PanRecognizer>();
    pan->minimumNumberOfTouches = 2;
    std::vector<glm::vec2> moves;
    std::vector<GestureState> states;
    pan->StateUpdated = [&](PanRecognizer& p) {
        states.push_back(p.state());
        // Deltas are kept only while the pan runs, so the movement spent on getting it to begin is
        // not among them.
        if (p.state() == GestureState::Executing) {
            moves.emplace_back(p.deltaX(), p.deltaY());
            EXPECT_EQ(p.touchCount(), 2);
        }
    };
    gestures.AddGesture(pan);

    Down(0, {300, 900});
    Frames(1);
    for (int i = 0; i < 5; ++i) {
        Move(0, {6, -4});
        Frames(1);
    }
    EXPECT_TRUE(states.empty()) << "one finger does not pan";
    // Lifts the single finger and lets it leave, so that the two-finger drag starts afresh.
    Up(0);
    Frames(2);

    Down(0, {300, 900});
    Down(1, {500, 900});
    Frames(1);
    for (int i = 0; i < 6; ++i) {
        Move(0, {6, -4});
        Move(1, {6, -4});
        Frames(1);
    }
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), GestureState::Began);
    ASSERT_FALSE(moves.empty());
    // Both fingers move alike, so their midpoint moves by the same step. A delta holds one frame's
    // movement, not the sum since the start. The midpoint starts at (400, 900) and after six steps
    // of (6, -4) stands at (436, 876).
    for (const glm::vec2& move : moves) EXPECT_EQ(move, glm::vec2(6, -4));
    EXPECT_EQ(pan->focusPosition(), glm::vec2(400 + 36, 900 - 24));

    Up(0);
    Frames(1);
    EXPECT_EQ(states.back(), GestureState::Ended);
}

TEST_F(GesturesTest, TouchesOnWidgetsNeverReachTheRecognizers) {
    // Claims the whole screen for widgets, so each touch below begins on one.
    input.SetUIHitTest([](glm::vec2) { return true; });
    auto zoom = std::make_shared<ScaleRecognizer>();
    auto pan = std::make_shared<PanRecognizer>();
    int reports = 0;
    zoom->StateUpdated = [&reports](ScaleRecognizer&) { ++reports; };
    pan->StateUpdated = [&reports](PanRecognizer&) { ++reports; };
    gestures.AddGesture(zoom);
    gestures.AddGesture(pan);

    Down(0, CENTRE);
    Frames(1);
    Up(0);
    Frames(1);
    Down(0, CENTRE - glm::vec2(100, 0));
    Down(1, CENTRE + glm::vec2(100, 0));
    Frames(1);
    // Spreads the fingers by 20 pixels a frame and lifts their midpoint by 5, so there is movement
    // for both the pinch and the pan to see.
    for (int i = 0; i < 5; ++i) {
        Move(0, {-10, 5});
        Move(1, {10, 5});
        Frames(1);
    }
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(taps["front"], 0);
}

// Two quick taps close together where nothing is make a double tap on empty space; a tap on a
// box is a tap on that box, and belongs to no such pair.
TEST_F(GesturesTest, TwoQuickTapsOnNothingAreADoubleTapOnEmptySpace) {
    const Camera& camera = *Camera::main(scene);
    // Either side of the front box's right edge, 16 pixels apart: close enough for a series.
    const glm::vec2 edge(camera.WorldToScreenPoint({0.5f, 0.0f, -0.5f}));
    // Eight pixels to either side of the edge puts the pair 16 apart. A pair that mixes box and
    // empty space can then fail only because of what was hit, not because of the distance.
    const glm::vec2 onBox = edge - glm::vec2(8.0f, 0.0f);
    const glm::vec2 offBox = edge + glm::vec2(8.0f, 0.0f);
    struct Case {
        const char* name;
        std::vector<glm::vec2> taps;
        int framesBetween;
        int doubleTaps;
        int frontTaps;
    };
    // Three taps on nothing give one double tap, not two: the second tap completes the pair and
    // the third does not form another with it.
    const Case cases[] = {
        {"two on nothing", {CORNER, CORNER}, 2, 1, 0},
        {"two on nothing, a little apart", {offBox, offBox + glm::vec2(6.0f, 6.0f)}, 2, 1, 0},
        {"two on the box", {onBox, onBox}, 2, 0, 2},
        {"the box, then nothing", {onBox, offBox}, 2, 0, 1},
        {"nothing, then the box", {offBox, onBox}, 2, 0, 1},
        {"three on nothing", {CORNER, CORNER, CORNER}, 2, 1, 0},
        {"too slow", {CORNER, CORNER}, 30, 0, 0},
        {"too far apart", {CORNER, CORNER + glm::vec2(100.0f, 0.0f)}, 2, 0, 0},
    };
    int doubleTaps = 0;
    gestures.EmptyDoubleTapped.Add([&doubleTaps](glm::vec2) { ++doubleTaps; });
    for (const Case& c : cases) {
        taps.clear();
        doubleTaps = 0;
        for (const glm::vec2 at : c.taps) {
            Down(0, at);
            Frames(1);
            Up(0);
            Frames(c.framesBetween);
        }
        Frames(30);  // the next case starts a series of its own
        EXPECT_EQ(doubleTaps, c.doubleTaps) << c.name;
        EXPECT_EQ(taps["front"], c.frontTaps) << c.name;
    }
}

TEST_F(GesturesTest, OnlyGesturesThatAllowItRunTogether) {
    auto first = std::make_shared<PanRecognizer>();
    auto second = std::make_shared<PanRecognizer>();
    int secondReports = 0;
    second->StateUpdated = [&secondReports](PanRecognizer&) { ++secondReports; };
    gestures.AddGesture(first);
    gestures.AddGesture(second);
    // Moves one finger 50 pixels in five frames, which both recognizers are able to follow.
    auto drag = [this] {
        Down(0, CENTRE);
        Frames(1);
        for (int i = 0; i < 5; ++i) {
            Move(0, {10, 0});
            Frames(1);
        }
        Up(0);
        Frames(2);
    };
    drag();
    EXPECT_EQ(secondReports, 0);
    // Permission on the second one alone is enough; the first, which was added earlier and ran
    // alone before, is left as it was.
    second->AllowSimultaneousExecutionWithAllGestures();
    drag();
    EXPECT_GT(secondReports, 0);
}

TEST_F(GesturesTest, AGestureLetGoOfIsNoLongerRun) {
    auto zoom = std::make_shared<ScaleRecognizer>();
    int reports = 0;
    zoom->StateUpdated = [&reports](ScaleRecognizer&) { ++reports; };
    gestures.AddGesture(zoom);
    // Drops the only owning reference. The gesture system does not keep a recognizer alive, so
    // whoever adds one must hold on to it for as long as it should work.
    zoom.reset();
    EXPECT_EQ(gestures.gestureCount(), 0);

    Down(0, CENTRE - glm::vec2(100, 0));
    Down(1, CENTRE + glm::vec2(100, 0));
    Frames(1);
    for (int i = 0; i < 4; ++i) {
        Move(1, {20, 0});
        Frames(1);
    }
    EXPECT_EQ(reports, 0);
}
