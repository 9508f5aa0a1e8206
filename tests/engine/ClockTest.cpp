/*
 * Drives a scene by hand in steps of 1/60 s and checks when routines, delayed calls, named invokes
 * and fixed steps run. Each test starts the scene, registers its work and then counts frames, so
 * the outcome depends on the simulated time and not on the speed of the machine. The tests also
 * stop the game clock and destroy owners, to show which work goes on and which ends with its
 * component.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace {
constexpr float STEP = 1.0f / 60.0f;

struct Waiter : Component {
    int waitsDone = 0;
    // Stays at -1 until the routine has left its loop, which separates "not ended" from any real
    // frame number.
    long endFrame = -1;
    Routine WaitFiveTimes() {
        for (int i = 0; i < 5; ++i) {
            co_await WaitForSeconds(0.1f);
            ++waitsDone;
        }
        endFrame = time().frameCount;
    }
};
}  // namespace

TEST(Clock, RoutineWaitingFiveTimesEndsAfterTheFifthWait) {
    Scene scene;
    auto* waiter = scene.CreateObject("w").AddComponent<Waiter>();
    scene.Start();
    waiter->StartCoroutine(waiter->WaitFiveTimes());
    // Six frames of 1/60 s make each 0.1 s wait; five waits need thirty frames.
    for (int frame = 1; frame <= 29; ++frame) scene.Frame(STEP);
    // At frame 29 four waits are over, the last of them at frame 24, and the fifth is one frame
    // short.
    EXPECT_EQ(waiter->waitsDone, 4);
    EXPECT_EQ(waiter->endFrame, -1) << "ended before the fifth wait was over";
    scene.Frame(STEP);
    EXPECT_EQ(waiter->waitsDone, 5);
    EXPECT_EQ(waiter->endFrame, 30);
}

TEST(Clock, RealTimeDelayedCallFiresWhileGameClockIsStopped) {
    Scene scene;
    scene.Start();
    scene.time().timeScale = 0.0f;
    bool realFired = false;
    bool gameFired = false;
    // The first value in the braces chooses the clock: true counts real time, false game time.
    // With timeScale at 0 only the first call can come due.
    scene.delayedCalls().After(0.5f, [&] { realFired = true; }, {true, nullptr, {}});
    scene.delayedCalls().After(0.5f, [&] { gameFired = true; }, {false, nullptr, {}});
    // 29 frames make 0.483 s, just under the delay; the next one reaches 0.5 s.
    for (int frame = 0; frame < 29; ++frame) scene.Frame(STEP);
    EXPECT_FALSE(realFired);
    scene.Frame(STEP);
    EXPECT_TRUE(realFired);
    EXPECT_FALSE(gameFired);
    EXPECT_DOUBLE_EQ(scene.time().time, 0.0);
}

TEST(Clock, NamedInvokeCanBeCancelledAndDiesWithItsOwner) {
    Scene scene;
    scene.Start();
    GameObject& object = scene.CreateObject("o");
    struct Plain : Component {};
    auto* owner = object.AddComponent<Plain>();
    int calls = 0;
    owner->Invoke("GuideTapping", 0.2f, [&] { ++calls; });
    // Adds 10 where the cancelled call would add 1, so the total shows which of them ran.
    owner->Invoke("Other", 0.2f, [&] { calls += 10; });
    EXPECT_TRUE(owner->IsInvoking("GuideTapping"));
    owner->CancelInvoke("GuideTapping");
    EXPECT_FALSE(owner->IsInvoking("GuideTapping"));
    // 0.2 s are 12 frames; the thirteenth leaves room for rounding.
    for (int frame = 0; frame < 13; ++frame) scene.Frame(STEP);
    EXPECT_EQ(calls, 10);

    owner->Invoke("Late", 0.2f, [&] { ++calls; });
    // Destroyed before the call is due. The 20 frames that follow would be more than enough for it
    // to fire.
    scene.Destroy(object);
    for (int frame = 0; frame < 20; ++frame) scene.Frame(STEP);
    EXPECT_EQ(calls, 10);
}

TEST(Clock, FixedStepsFollowTheGameClock) {
    Scene scene;
    struct Counter : Component {
        int fixedSteps = 0;
        void FixedUpdate() override { ++fixedSteps; }
    };
    auto* counter = scene.CreateObject("c").AddComponent<Counter>();
    scene.Start();
    for (int frame = 0; frame < 60; ++frame) scene.Frame(STEP);
    EXPECT_EQ(counter->fixedSteps, 50) << "one second holds fifty steps of 0.02 s";
    scene.time().timeScale = 0.0f;
    for (int frame = 0; frame < 60; ++frame) scene.Frame(STEP);
    // Another 60 frames pass with the game clock stopped, and no step is added.
    EXPECT_EQ(counter->fixedSteps, 50);
}

TEST(Clock, RoutineStopsWhenItsOwnerIsDestroyed) {
    Scene scene;
    scene.Start();
    GameObject& object = scene.CreateObject("o");
    struct Looper : Component {
        // Points to a counter in the test, which can still be read once the component has been
        // destroyed.
        int* ticks = nullptr;
        Routine Loop() {
            for (;;) {
                ++*ticks;
                co_await NextFrame();
            }
        }
    };
    int ticks = 0;
    auto* looper = object.AddComponent<Looper>();
    looper->ticks = &ticks;
    looper->StartCoroutine(looper->Loop());
    scene.Frame(STEP);
    // StartCoroutine runs the routine up to its first wait, which gives the first tick; the frame
    // gives the second.
    EXPECT_EQ(ticks, 2);
    scene.Destroy(object);
    scene.Frame(STEP);
    scene.Frame(STEP);
    EXPECT_EQ(ticks, 3) << "resumed in the frame of the destroy, never after";
    // The ended routine must also leave the scheduler, not just stop ticking.
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST(Clock, AwaitingAnotherRoutineResumesWhenItEnds) {
    Scene scene;
    scene.Start();
    struct Nest : Component {
        std::vector<int> order;
        Routine Inner() {
            order.push_back(1);
            co_await WaitForSeconds(0.05f);
            order.push_back(2);
        }
        Routine Outer() {
            // Outer is resumed only when Inner has finished, so 3 must come after 2 although Inner
            // itself waits. The wait of 0.05 s takes about 3 of the 10 frames run below.
            co_await Inner();
            order.push_back(3);
        }
    };
    auto* nest = scene.CreateObject("n").AddComponent<Nest>();
    nest->StartCoroutine(nest->Outer());
    for (int frame = 0; frame < 10; ++frame) scene.Frame(STEP);
    EXPECT_EQ(nest->order, (std::vector<int>{1, 2, 3}));
}
