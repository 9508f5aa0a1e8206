// The game at rest: when the scene needs its next frame (at once, at its next timer, or not
// until an input), the decoration's pace and rest, and timers that keep their real times across
// a rest in which no frame ran.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <limits>

namespace {
constexpr float FRAME = 1.0f / 60.0f;
constexpr double NEVER = std::numeric_limits<double>::infinity();

class Owner : public Component {};

class FramePacingTest : public ::testing::Test {
protected:
    FramePacingTest() {
        InstallTweens(scene);
        owner = scene.CreateObject("Owner").AddComponent<Owner>();
        scene.Start();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene.Frame(FRAME);
    }
    // As the window does at rest: no frame for as long as nothing is due, then one frame.
    double RestThenFrame() {
        const double rest = scene.SecondsToNextFrame();
        if (std::isfinite(rest)) scene.PassStillTime(rest);
        scene.Frame(FRAME);
        return rest;
    }
    void Touch() { scene.decor().Touched(scene.time().unscaledTime); }
    // No touch for as long as the decoration takes to rest, and the frames after it.
    void LetTheDecorationRest() {
        scene.PassStillTime(DecorClock::REST_AFTER);
        Run(FramePacing::STILL_FRAMES + 1);
    }

    Scene scene;
    Owner* owner = nullptr;
};

TEST_F(FramePacingTest, NothingMovingAndNothingDueNeedsNoFrameUntilAnInput) {
    LetTheDecorationRest();
    EXPECT_EQ(scene.SecondsToNextFrame(), NEVER);
}

TEST_F(FramePacingTest, WhatMovesOrWaitsForFramesKeepsTheFullRate) {
    struct Case {
        const char* name;
        std::function<void(Scene&, Owner&)> start;
        bool runsFirst;  // what starts takes effect in the frame after
    };
    const std::vector<Case> cases = {
        {"a tween", [](Scene& s, Owner&) { Tweens(s).To([] { return 0.0f; }, [](float) {}, 1.0f, 2.0f); }, true},
        {"a routine waiting for the next frame",
         [](Scene&, Owner& o) {
             o.StartCoroutine([]() -> Routine {
                 for (int i = 0; i < 1000; ++i) co_await NextFrame();
             }());
         },
         true},
        {"a part that keeps awake", [](Scene& s, Owner&) { s.pacing().KeepAwake(); }, false},
        {"a changed picture", [](Scene& s, Owner&) { s.pacing().PictureChanged(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(FramePacing::STILL_FRAMES + 1);
        c.start(scene, *owner);
        if (c.runsFirst) Run(1);
        EXPECT_EQ(scene.SecondsToNextFrame(), 0.0);
        scene.routines().StopAll();
        Tweens(scene).KillAll();
    }
    // A picture change that only the decoration made keeps nothing awake.
    Run(FramePacing::STILL_FRAMES + 1);
    scene.pacing().PictureChanged(true);
    EXPECT_GT(scene.SecondsToNextFrame(), 0.0);
}

TEST_F(FramePacingTest, TimersKeepTheirRealTimesAcrossARest) {
    LetTheDecorationRest();
    double ranAt = -1.0;
    double routineAt = -1.0;
    scene.delayedCalls().After(5.0f, [&] { ranAt = scene.time().unscaledTime; }, {true, nullptr, {}});
    owner->StartCoroutine([](Scene& s, double& at) -> Routine {
        co_await WaitForSeconds(7.5f);
        at = s.time().time;
    }(scene, routineAt));
    const double start = scene.time().unscaledTime;
    Run(1);
    EXPECT_NEAR(RestThenFrame(), 5.0 - FRAME, 1e-6) << "the delayed call is the next thing due";
    EXPECT_NEAR(ranAt - start, 5.0, 0.02);
    Run(FramePacing::STILL_FRAMES);
    RestThenFrame();
    EXPECT_NEAR(routineAt - start, 7.5, 0.02) << "a game-time wait, with the game clock running";
    Run(FramePacing::STILL_FRAMES);
    EXPECT_EQ(scene.SecondsToNextFrame(), NEVER);
}

TEST_F(FramePacingTest, APausedGameClockWakesNothing) {
    LetTheDecorationRest();
    scene.delayedCalls().After(2.0f, [] {}, {false, nullptr, {}});  // on the game clock
    scene.time().timeScale = 0.0f;
    Run(1);
    EXPECT_EQ(scene.SecondsToNextFrame(), NEVER);
    scene.time().timeScale = 1.0f;
    EXPECT_NEAR(scene.SecondsToNextFrame(), 2.0, 1e-6) << "the paused frame moved the game clock by nothing";
}

// A decorative tween steps at the decoration's pace, keeps nothing awake, rests once REST_AFTER
// seconds have passed without a touch, and goes on from where it stood at the next touch.
TEST_F(FramePacingTest, TheDecorationStepsAtItsPaceAndRestsWithoutATouch) {
    float value = 0.0f;
    Tweens(scene).To([&] { return value; }, [&](float v) { value = v; }, 100.0f, 100.0f).SetEase(Ease::Linear).SetDecor();
    Touch();
    Run(2);
    int steps = 0;
    float last = value;
    for (int i = 0; i < 60; ++i) {
        Run(1);
        if (value != last) ++steps;
        last = value;
        const double next = scene.SecondsToNextFrame();
        EXPECT_GT(next, 0.0) << "the decoration keeps no frame awake";
        EXPECT_LE(next, 1.0 / DecorClock::RATE + 1e-6);
    }
    EXPECT_NEAR(steps, static_cast<int>(DecorClock::RATE), 1) << "steps in one second";
    EXPECT_NEAR(value, 1.0f + 2.0f * FRAME, 0.1f) << "it still moves by the time that passed";

    // The host at rest: a frame at each of the decoration's steps, until it rests.
    while (scene.time().unscaledTime < DecorClock::REST_AFTER + 0.5) RestThenFrame();
    EXPECT_EQ(scene.SecondsToNextFrame(), NEVER) << "the decoration rests";
    const float rested = value;
    scene.PassStillTime(30.0);
    Run(10);
    EXPECT_EQ(value, rested) << "it stands still while it rests";

    Touch();
    Run(1);
    EXPECT_EQ(value, rested) << "no step spans the rest";
    Run(8);
    EXPECT_GT(value, rested);
    EXPECT_LT(value - rested, 0.2f);
}

TEST(DecorClock, AStepSlowToShowSpacesOutTheNextSoShowingThemKeepsToItsShareOfTheTime) {
    DecorClock clock;
    clock.Touched(0.0);
    const double every = 1.0 / DecorClock::RATE;
    clock.Step(every);
    ASSERT_TRUE(clock.stepped());

    clock.StepShown(0.1);  // a tenth of a second to draw and show
    const double spaced = 0.1 / DecorClock::MAX_BUSY_SHARE;
    EXPECT_NEAR(clock.NextStep(every), every + spaced, 1e-9);
    clock.Step(every + spaced - 0.01);
    EXPECT_FALSE(clock.stepped());
    clock.Step(every + spaced);
    ASSERT_TRUE(clock.stepped());
    EXPECT_NEAR(clock.step(), spaced, 1e-6) << "the motion still covers the time that passed";

    clock.StepShown(0.001);  // quick again: the usual rate
    EXPECT_NEAR(clock.NextStep(every + spaced), every + spaced + every, 1e-9);
}
}  // namespace
