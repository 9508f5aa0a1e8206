// Turning, zooming and panning the pillar from real touches, frame by frame: which gesture acts,
// which claims the shared slot, the senses of the turn, the limits of the zoom and of the pan.
#include "camera/CameraRigScene.h"

#include "camera/PillarInput.h"
#include "engine/input/GestureSystem.h"
#include "engine/input/ScaleRecognizer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// The middle of the rig's 1080 x 1920 screen: 1080 / 2 = 540 and 1920 / 2 = 960.
const glm::vec2 CENTRE(540.0f, 960.0f);

bool Turned(const CameraRigScene& rig) { return glm::angle(rig.container->rotation()) > 1e-4f; }

// ---- locks per level -----------------------------------------------------------------------

struct LockCase {
    int level;
    bool turns;
    bool zooms;
    bool pans;
};
// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside
// LockCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const LockCase& c, std::ostream* out) { *out << "level " << c.level; }

class LevelLocks : public ::testing::TestWithParam<LockCase> {};

// Runs the three gestures one after the other on the same rig. This works because Drag and
// TwoFingers both end with a frame without fingers, so each gesture starts from a released screen.
TEST_P(LevelLocks, OnlyUnlockedGesturesActOrClaimTheSlot) {
    const LockCase c = GetParam();
    CameraRigScene rig;
    rig.SetLevel(c.level);

    // Five steps of 20 pixels make 100 pixels, which on an unlocked level turn the pillar by 100 *
    // 0.1 * 100 / 60 = 16.7 degrees, far above what Turned() needs.
    rig.Drag(CENTRE, {20.0f, 0.0f}, 5);
    EXPECT_EQ(Turned(rig), c.turns);
    if (!c.turns) {
        EXPECT_EQ(rig.slot->inputAction, PillarInputActions::None);
    }

    // The gap grows from 200 to 200 + 8 * 40 = 520 pixels about a fixed centre, a pure pinch. The
    // rig starts the camera at 30 degrees and spreading narrows the view, so a value below 30
    // means that the zoom acted.
    rig.TwoFingers(CENTRE, 200.0f, 40.0f, {0.0f, 0.0f}, 8);
    EXPECT_EQ(rig.camera->fieldOfView < 30.0f, c.zooms) << rig.camera->fieldOfView;

    // Read after the pinch, so that only movement made by the next gesture is compared.
    const glm::vec3 before = rig.container->position();
    // The gap stays at 200 while the centre travels 8 * 30 = 240 pixels on both axes, a pure drag
    // with two fingers.
    rig.TwoFingers(CENTRE, 200.0f, 0.0f, {30.0f, 30.0f}, 8);
    EXPECT_EQ(rig.container->position() != before, c.pans);
    EXPECT_EQ(rig.slot->inputAction, PillarInputActions::None);  // every gesture is over
}

// The levels sit on both sides of each threshold: 4 and 5 for the turn, 10 and 11 for zoom and
// pan. SetLevel locks with a strict comparison, so the minimum level itself is already unlocked.
// The generated names, such as Level10, must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Camera, LevelLocks,
                         ::testing::Values(LockCase{4, false, false, false}, LockCase{5, true, false, false},
                                           LockCase{10, true, false, false}, LockCase{11, true, true, true}),
                         [](const auto& param) { return "Level" + std::to_string(param.param.level); });

// ---- rotation ------------------------------------------------------------------------------

struct SenseCase {
    const char* name;
    glm::vec2 step;       // finger movement per frame, screen pixels (y up)
    // Only the sign is used, and zero means that the axis must stay still. The length of the
    // movement is not compared with it.
    glm::vec3 frontMove;  // the sign of the front's movement expected on each axis
};
void PrintTo(const SenseCase& c, std::ostream* out) { *out << c.name; }

class RotationSenses : public ::testing::TestWithParam<SenseCase> {};

TEST_P(RotationSenses, TheFrontFollowsTheFinger) {
    const SenseCase c = GetParam();
    CameraRigScene rig;
    rig.SetLevel(5);
    const glm::vec3 start = rig.Front();
    rig.Drag(CENTRE, c.step, 4);
    const glm::vec3 moved = rig.Front() - start;
    for (int axis = 0; axis < 2; ++axis) {
        const float expected = c.frontMove[axis];
        EXPECT_TRUE(expected > 0.0f   ? moved[axis] > 0.05f
                    : expected < 0.0f ? moved[axis] < -0.05f
                                      : std::abs(moved[axis]) < 1e-4f)
            << "axis " << axis << " moved " << moved[axis];
    }
}

INSTANTIATE_TEST_SUITE_P(Camera, RotationSenses,
                         ::testing::Values(SenseCase{"Right", {20.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
                                           SenseCase{"Left", {-20.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}},
                                           SenseCase{"Up", {0.0f, 20.0f}, {0.0f, 1.0f, 0.0f}},
                                           SenseCase{"Down", {0.0f, -20.0f}, {0.0f, -1.0f, 0.0f}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Rotation, TurnsByTheMovementTimesTheSpeedAndRaisesOnRotate) {
    CameraRigScene rig;
    rig.SetLevel(5);
    int rotates = 0;
    GameEvents::OnRotate.Add([&] { ++rotates; }, &rig);
    rig.Queue(0, TouchAction::Down, CENTRE);
    rig.Frame();
    rig.Queue(0, TouchAction::Move, CENTRE + glm::vec2(30.0f, 0.0f));
    rig.Frame();
    // 30 points * 0.28 * 100 degrees per second * 1/60 s of a reference frame = 14 degrees about -y.
    EXPECT_NEAR(glm::degrees(glm::angle(rig.container->rotation())), 14.0f, 1e-3f);
    EXPECT_EQ(rotates, 1);
    EXPECT_EQ(rig.slot->inputAction, PillarInputActions::Rotate);

    // Held still: nothing turns and nothing is raised; the slot stays with the finger.
    const glm::quat held = rig.container->rotation();
    rig.Frames(3);
    EXPECT_EQ(rig.container->rotation(), held);
    EXPECT_EQ(rotates, 1);
    EXPECT_EQ(rig.slot->inputAction, PillarInputActions::Rotate);

    rig.Queue(0, TouchAction::Up, CENTRE + glm::vec2(30.0f, 0.0f));
    rig.Frame();
    rig.Frame();
    EXPECT_EQ(rig.slot->inputAction, PillarInputActions::None);
}

TEST(Rotation, TheSameDragTurnsTheSameAngleAtAnyFrameRate) {
    // 60 pixels to the right in half a second, as a phone reports it at each rate.
    for (const int fps : {30, 60, 120, 144}) {
        CameraRigScene rig;
        rig.SetLevel(5);
        const float dt = 1.0f / static_cast<float>(fps);
        const int frames = fps / 2;
        rig.Queue(0, TouchAction::Down, CENTRE);
        rig.Frame(dt);
        for (int i = 1; i <= frames; ++i) {
            rig.Queue(0, TouchAction::Move, CENTRE + glm::vec2(60.0f * static_cast<float>(i) / static_cast<float>(frames), 0.0f));
            rig.Frame(dt);
        }
        EXPECT_NEAR(glm::degrees(glm::angle(rig.container->rotation())), 28.0f, 1e-2f) << fps << " frames a second";
    }
}

TEST(Rotation, TheSameTravelInPointsTurnsTheSameAngleOnEveryScreen) {
    // A swipe across a small phone held upright (360 points), sideways and up, in 12 moves: on
    // a 1x, 2x and 3x screen the fingers cross 360, 720 and 1080 pixels.
    constexpr float SWIPE_POINTS = 360.0f;
    for (const glm::vec2 direction : {glm::vec2(1.0f, 0.0f), glm::vec2(0.0f, 1.0f)}) {
        for (const float scale : {1.0f, 2.0f, 3.0f}) {
            CameraRigScene rig(scale);
            rig.SetLevel(5);
            const glm::vec2 from = CENTRE - direction * (SWIPE_POINTS * scale * 0.5f);
            rig.Drag(from, direction * (SWIPE_POINTS * scale / 12.0f), 12);
            // About half a turn, the same at every density (turning about one axis: the angle adds up).
            EXPECT_NEAR(glm::degrees(glm::angle(rig.container->rotation())), 168.0f, 0.1f)
                << scale << "x, moving " << direction.x << "," << direction.y;
        }
    }
}

TEST(Rotation, TheFingerLeftWhenTheFirstOfTwoLiftsTurnsFromWhereItIs) {
    // On level 5 two fingers claim nothing (zoom and pan are locked), so the rotation takes the
    // remaining finger at once.
    CameraRigScene rig;
    rig.SetLevel(5);
    const glm::vec2 first = CENTRE - glm::vec2(200.0f, 300.0f);
    glm::vec2 second = CENTRE + glm::vec2(200.0f, 300.0f);
    rig.Queue(0, TouchAction::Down, first);
    rig.Queue(1, TouchAction::Down, second);
    rig.Frame();
    rig.Queue(0, TouchAction::Up, first);
    rig.Frame();
    for (int i = 0; i < 3; ++i) {
        second.x += 5.0f;
        rig.Queue(1, TouchAction::Move, second);
        rig.Frame();
    }
    // At most the 15 points it moved: 15 * 0.28 * 100 / 60 = 7 degrees.
    const float turned = glm::degrees(glm::angle(rig.container->rotation()));
    EXPECT_LE(turned, 7.0f + 1e-3f) << "no jump to where the lifted finger was";
    EXPECT_GT(turned, 0.5f) << "it does turn with the finger";
}

// ---- back to the starting view -------------------------------------------------------------

// How far a rotation is from none, the short way round, in degrees.
float TurnDegrees(const glm::quat& q) { return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(q.w)))); }

// Turned, zoomed and moved; the rig has no box, so every tap lands on empty space.
void TurnZoomAndMove(CameraRigScene& rig) {
    rig.SetLevel(11);
    for (int i = 0; i < 3; ++i) rig.Drag(CENTRE, {8.0f, 25.0f}, 6);
    rig.TwoFingers(CENTRE, 200.0f, 40.0f, {0.0f, 0.0f}, 6);
    rig.TwoFingers(CENTRE, 200.0f, 0.0f, {20.0f, 20.0f}, 6);
}

TEST(ViewReset, ADoubleTapOnEmptySpaceEasesTheWholeViewBack) {
    CameraRigScene rig;
    const glm::vec3 startPosition = rig.container->localPosition();
    TurnZoomAndMove(rig);
    const float turned = TurnDegrees(rig.container->rotation());
    ASSERT_GT(turned, 30.0f);
    ASSERT_LT(rig.camera->fieldOfView, 29.0f);
    ASSERT_GT(glm::distance(rig.container->localPosition(), startPosition), 0.1f);

    rig.Tap(CENTRE + glm::vec2(300.0f, 500.0f));
    rig.Frames(2);
    rig.Tap(CENTRE + glm::vec2(300.0f, 500.0f));
    rig.Frames(6);
    // Under way: part of the way back, not a jump.
    const float halfway = TurnDegrees(rig.container->rotation());
    EXPECT_LT(halfway, turned - 1.0f);
    EXPECT_GT(halfway, 1.0f);
    rig.Frames(30);
    EXPECT_NEAR(TurnDegrees(rig.container->rotation()), 0.0f, 0.05f);
    EXPECT_NEAR(rig.camera->fieldOfView, 30.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(rig.container->localPosition(), startPosition), 0.0f, 1e-4f);
    EXPECT_FALSE(rig.viewReset->easing());
}

TEST(ViewReset, AFingerThatTurnsWhileItEasesTakesOver) {
    CameraRigScene rig;
    TurnZoomAndMove(rig);
    rig.Tap(CENTRE);
    rig.Frames(2);
    rig.Tap(CENTRE);
    rig.Frames(3);
    ASSERT_TRUE(rig.viewReset->easing());
    rig.Drag(CENTRE, {20.0f, 0.0f}, 3);
    EXPECT_FALSE(rig.viewReset->easing());
    const glm::quat left = rig.container->rotation();
    rig.Frames(30);
    EXPECT_EQ(rig.container->rotation(), left) << "the ease does not come back after the finger";
    EXPECT_GT(TurnDegrees(left), 5.0f);
}

// ---- arbitration ---------------------------------------------------------------------------

TEST(Arbitration, ASecondFingerDuringARotationZoomsFromTheNextFrame) {
    CameraRigScene rig;
    rig.SetLevel(11);
    const glm::vec2 a = CENTRE - glm::vec2(0.0f, 100.0f);
    rig.Queue(0, TouchAction::Down, a);
    rig.Frame();
    rig.Queue(0, TouchAction::Move, a + glm::vec2(10.0f, 0.0f));
    rig.Frame();
    // The rest of the test is about taking the slot from a rotation, so it stops here if there is
    // none.
    ASSERT_EQ(rig.slot->inputAction, PillarInputActions::Rotate);
    const glm::quat turned = rig.container->rotation();

    // The second finger lands while the first moves: no turn in that frame, the slot is freed.
    rig.Queue(0, TouchAction::Move, a + glm::vec2(20.0f, 0.0f));
    // Both events are queued before the same Frame(), so the landing and the movement are seen
    // together.
    rig.Queue(1, TouchAction::Down, CENTRE + glm::vec2(10.0f, 100.0f));
    rig.Frame();
    EXPECT_EQ(rig.container->rotation(), turned);
    EXPECT_EQ(rig.slot->inputAction, PillarInputActions::None);

    // Spreading them zooms, and nothing turns.
    for (int i = 1; i <= 4; ++i) {
        // One finger goes down and the other up by 30 pixels a frame, so the vertical gap grows
        // from 200 to 200 + 4 * 60 = 440.
        rig.Queue(0, TouchAction::Move, a + glm::vec2(20.0f, -30.0f * static_cast<float>(i)));
        rig.Queue(1, TouchAction::Move, CENTRE + glm::vec2(10.0f, 100.0f + 30.0f * static_cast<float>(i)));
        rig.Frame();
    }
    EXPECT_EQ(rig.slot->inputAction, PillarInputActions::Zoom);
    EXPECT_LT(rig.camera->fieldOfView, 30.0f);
    EXPECT_EQ(rig.container->rotation(), turned);
}

// The opposite handover: a pinch gives way to a rotation with the finger that stays down. It takes
// three frames, and each move of 10 pixels sideways would turn the pillar if the rotation were let
// in.
TEST(Arbitration, TheFingerLeftFromAPinchTurnsOnceTheSlotIsFree) {
    CameraRigScene rig;
    rig.SetLevel(11);
    glm::vec2 a = CENTRE - glm::vec2(0.0f, 100.0f);
    glm::vec2 b = CENTRE + glm::vec2(0.0f, 100.0f);
    rig.Queue(0, TouchAction::Down, a);
    rig.Queue(1, TouchAction::Down, b);
    rig.Frame();
    for (int i = 0; i < 4; ++i) {
        a.y -= 30.0f;
        b.y += 30.0f;
        rig.Queue(0, TouchAction::Move, a);
        rig.Queue(1, TouchAction::Move, b);
        rig.Frame();
    }
    ASSERT_EQ(rig.slot->inputAction, PillarInputActions::Zoom);

    // The lifted finger still counts in the frame it ends in: the pinch keeps the slot.
    rig.Queue(1, TouchAction::Up, b);
    rig.Queue(0, TouchAction::Move, a + glm::vec2(10.0f, 0.0f));
    rig.Frame();
    EXPECT_EQ(rig.slot->inputAction, PillarInputActions::Zoom);
    EXPECT_FALSE(Turned(rig));

    // One finger: the rotation is refused while the pinch holds the slot, which is freed after.
    rig.Queue(0, TouchAction::Move, a + glm::vec2(20.0f, 0.0f));
    rig.Frame();
    EXPECT_FALSE(Turned(rig));
    EXPECT_EQ(rig.slot->inputAction, PillarInputActions::None);

    // The first move made with the slot free from the start of the frame, so the rotation can
    // claim it.
    rig.Queue(0, TouchAction::Move, a + glm::vec2(30.0f, 0.0f));
    rig.Frame();
    EXPECT_TRUE(Turned(rig));
    EXPECT_EQ(rig.slot->inputAction, PillarInputActions::Rotate);
}

// Whichever of the two gestures claims the slot first keeps it while the fingers stay down, even
// when their movement changes to that of the other. Each half has a block of its own so that its
// rig is gone before the next is built: TouchManager::Instance() takes no scene, so two living
// rigs would share it.
TEST(Arbitration, ATwoFingerGestureStaysAZoomOrAPan) {
    {
        CameraRigScene rig;
        rig.SetLevel(11);
        // Spread first, then drag both fingers: the zoom keeps the slot and nothing pans.
        rig.Queue(0, TouchAction::Down, {540.0f, 860.0f});
        rig.Queue(1, TouchAction::Down, {540.0f, 1060.0f});
        rig.Frame();
        for (int i = 1; i <= 3; ++i) {
            rig.Queue(0, TouchAction::Move, {540.0f, 860.0f - 30.0f * static_cast<float>(i)});
            rig.Queue(1, TouchAction::Move, {540.0f, 1060.0f + 30.0f * static_cast<float>(i)});
            rig.Frame();
        }
        ASSERT_EQ(rig.slot->inputAction, PillarInputActions::Zoom);
        for (int i = 1; i <= 5; ++i) {
            // 770 and 1150 are where the spread ended (860 - 90 and 1060 + 90), so the gap stays
            // at 380 and only the centre moves, 200 pixels in all.
            rig.Queue(0, TouchAction::Move, {540.0f + 40.0f * static_cast<float>(i), 770.0f});
            rig.Queue(1, TouchAction::Move, {540.0f + 40.0f * static_cast<float>(i), 1150.0f});
            rig.Frame();
        }
        EXPECT_EQ(rig.container->position(), glm::vec3(0.0f));
    }
    {
        CameraRigScene rig;
        rig.SetLevel(11);
        // Drag first, then spread: the pan keeps the slot and the field of view stays.
        rig.Queue(0, TouchAction::Down, {540.0f, 860.0f});
        rig.Queue(1, TouchAction::Down, {540.0f, 1060.0f});
        rig.Frame();
        for (int i = 1; i <= 3; ++i) {
            rig.Queue(0, TouchAction::Move, {540.0f + 30.0f * static_cast<float>(i), 860.0f});
            rig.Queue(1, TouchAction::Move, {540.0f + 30.0f * static_cast<float>(i), 1060.0f});
            rig.Frame();
        }
        ASSERT_EQ(rig.slot->inputAction, PillarInputActions::Moving);
        for (int i = 1; i <= 5; ++i) {
            // 630 is where the drag ended (540 + 90). The centre now rests and the gap grows from
            // 200 to 600, which would clearly narrow the view if the zoom were let in.
            rig.Queue(0, TouchAction::Move, {630.0f, 860.0f - 40.0f * static_cast<float>(i)});
            rig.Queue(1, TouchAction::Move, {630.0f, 1060.0f + 40.0f * static_cast<float>(i)});
            rig.Frame();
        }
        // An exact comparison is right here, since the value must be the very one that the rig
        // set.
        EXPECT_EQ(rig.camera->fieldOfView, 30.0f);
    }
}

// ---- zoom and pan limits -------------------------------------------------------------------

struct ZoomCase {
    const char* name;
    // Pixels between the fingers when they land.
    float gap;
    // Change of the gap in each frame; a negative value closes it.
    float spread;
    float fieldOfView;
};
void PrintTo(const ZoomCase& c, std::ostream* out) { *out << c.name; }

class ZoomLimits : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomLimits, StopAtTheConfiguredFieldOfView) {
    const ZoomCase c = GetParam();
    CameraRigScene rig;
    rig.SetLevel(11);
    // A hundred steps change the gap by 1600 pixels, from 200 to 1800 or back. At 1800 the fingers
    // are at y = 960 - 900 = 60 and 960 + 900 = 1860, still on the screen, and when closing they
    // stop 200 apart, so they do not cross.
    rig.TwoFingers(CENTRE, c.gap, c.spread, {0.0f, 0.0f}, 100);
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, c.fieldOfView);
}

// The rig sets no zoom limits, so 12 and 100 are what the components start with. A change of those
// defaults has to be repeated here.
INSTANTIATE_TEST_SUITE_P(Camera, ZoomLimits,
                         ::testing::Values(ZoomCase{"SpreadingFar", 200.0f, 16.0f, 12.0f},
                                           ZoomCase{"ClosingFar", 1800.0f, -16.0f, 100.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Pan, TheOriginStaysInTheMiddleBandOfTheScreen) {
    CameraRigScene rig;
    rig.SetLevel(11);
    // The container starts at viewport height 0.5. The centre of the fingers goes down by 15 * 60
    // = 900 pixels, to y = 600, while the container has to stop at 0.2.
    rig.TwoFingers({540.0f, 1500.0f}, 200.0f, 0.0f, {0.0f, -60.0f}, 15);
    EXPECT_NEAR(rig.ContainerViewport().y, 0.2f, 1e-4f);
    // The pan moves the container in a plane across the view, so its distance from the camera
    // stays at 30.
    EXPECT_NEAR(rig.ContainerViewport().z, CameraRigScene::CAMERA_DISTANCE, 1e-3f);

    // Sideways it still moves, along that line.
    const float x = rig.ContainerViewport().x;
    // The drag still pulls down by 30 pixels a frame while it goes right by 60. The limit must
    // hold back only the vertical part.
    rig.TwoFingers({540.0f, 900.0f}, 200.0f, 0.0f, {60.0f, -30.0f}, 4);
    EXPECT_GT(rig.ContainerViewport().x, x + 0.01f);
    EXPECT_NEAR(rig.ContainerViewport().y, 0.2f, 1e-4f);
}

// ---- the touch manager ---------------------------------------------------------------------

TEST(TouchManagerInstance, ASecondManagerRemovesItselfAndAddsNoRecognizers) {
    CameraRigScene rig;
    rig.SetLevel(11);
    GameObject& duplicate = rig.scene().CreateObject("TouchManager (2)");
    duplicate.AddComponent<TouchManager>();
    // One frame is enough for the duplicate to find the first manager and be removed from the
    // scene.
    rig.Frame();
    EXPECT_EQ(TouchManager::Instance(), rig.touchManager);
    EXPECT_EQ(rig.scene().Find("TouchManager (2)", true), nullptr);
    // Still two with a second manager added; recognizers registered by the duplicate would raise
    // the number.
    EXPECT_EQ(rig.scene().GetService<GestureSystem>()->gestureCount(), 2);

    // Each pinch update raises exactly one OnZoom.
    int zooms = 0;
    int updates = 0;
    GameEvents::OnZoom.Add([&](float) { ++zooms; }, &rig);
    // Puts a counter in front of the manager's own handler. The capture copies that handler before
    // the assignment replaces it; captured by reference, it would end up calling itself without
    // end.
    rig.touchManager->zoom->StateUpdated = [&, manager = rig.touchManager->zoom->StateUpdated](ScaleRecognizer& r) {
        // Only updates in the Executing state are counted, so the updates that start or end the
        // pinch must raise no OnZoom.
        if (r.state() == GestureState::Executing) ++updates;
        manager(r);
    };
    rig.TwoFingers(CENTRE, 200.0f, 30.0f, {0.0f, 0.0f}, 6);
    // Without this the comparison below would also hold for a pinch that was never recognised, as
    // 0 == 0.
    EXPECT_GT(updates, 0);
    EXPECT_EQ(zooms, updates);
}

TEST(PillarInputQueries, NoFingerGivesTheOriginAndNoPhase) {
    CameraRigScene rig;
    EXPECT_EQ(PillarInput::GetTouchPosition(rig.scene(), 0), glm::vec2(0.0f));
    // Set to something other than the expected result, so the check below proves that the phase is
    // written even when the call returns false.
    TouchPhase phase = TouchPhase::Moved;
    EXPECT_FALSE(PillarInput::GetTouchPhase(rig.scene(), 0, phase));
    EXPECT_EQ(phase, TouchPhase::Ended);

    rig.Queue(0, TouchAction::Down, {100.0f, 200.0f});
    rig.Frame();
    // A queued touch becomes readable only through a frame. The origin is also a possible finger
    // position, so it is the phase query that tells whether a finger is there.
    EXPECT_EQ(PillarInput::GetTouchPosition(rig.scene(), 0), glm::vec2(100.0f, 200.0f));
    EXPECT_TRUE(PillarInput::GetTouchPhase(rig.scene(), 0, phase));
    EXPECT_EQ(phase, TouchPhase::Began);
}
}  // namespace
