/*
 * Runs tweens, delayed calls and sequences in a real Scene and checks their values, callback order
 * and handles. Time moves only when a test calls Frame, directly or through Run, so the frame
 * count times the step gives the moment of a check: 30 frames of 1/60 s are 0.5 s. Value tweens
 * read and write through lambdas that capture by reference, so their variables must outlive the
 * frames that drive them. Tests with a case table build a new Scene for each case, which keeps the
 * cases apart.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Values a value tween writes into, and a transform to move.
struct Probe {
    // None of these starts equals the end its case tweens to, so a tween that never ran would
    // fail. Single parts may stay put: v3.y is 0.2 at both ends.
    float f = 0.1f;
    glm::vec2 v2{0.1f, -3.3f};
    glm::vec3 v3{0.7f, 0.2f, -1.1f};
    glm::vec4 colour{0.9f, 0.3f, 0.1f, 1.0f};
};

// Lets a test run its own code inside the scene's component update, which is how a tween gets made
// in the middle of a frame. An empty onUpdate is skipped, since calling an empty std::function
// throws.
class UpdateHook : public Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// The constructor body runs after the members are built, so box already exists when the tweens are
// installed and the scene starts.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        InstallTweens(scene);
        scene.Start();
    }
    void Run(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) scene.Frame(dt);
    }
    TweenManager& tweens() { return Tweens(scene); }

    Scene scene;
    GameObject& box = scene.CreateObject("box");
    Probe probe;
};

// Records what happened, in order.
struct Journal {
    std::vector<std::string> lines;
    // The callback keeps a pointer to this journal, which must therefore stay alive and in place
    // while the callback can still run. A callback that runs twice records its line twice.
    TweenCallback Note(std::string line) {
        return [this, line = std::move(line)] { lines.push_back(line); };
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : lines) n += l == line ? 1 : 0;
        return n;
    }
};

}  // namespace

// The last step lands exactly on the end value, whatever the curve's rounding, and OnComplete
// already sees it.
TEST_F(TweenTest, EveryKindOfTweenEndsExactlyOnItsEndValue) {
    // start makes one kind of tween and returns its handle for the loop to configure. atEnd
    // compares with ==, without tolerance, because landing near the end value is not enough.
    struct Case {
        const char* name;
        std::function<Tween(TweenManager&, Transform&, Probe&)> start;
        std::function<bool(const Transform&, const Probe&)> atEnd;
    };
    const glm::vec3 p{0.3f, -7.1f, 2.9f};
    // glm compares quaternions part by part, so atEnd needs the very numbers QuatFromEuler gives;
    // the same orientation with its signs flipped would not match.
    const glm::quat q = QuatFromEuler({10.0f, 250.0f, 33.3f});
    const std::vector<Case> cases = {
        {"float",
         [](TweenManager& t, Transform&, Probe& v) { return t.To([&v] { return v.f; }, [&v](float x) { v.f = x; }, 0.7f, 0.3f); },
         [](const Transform&, const Probe& v) { return v.f == 0.7f; }},
        {"vec2",
         [](TweenManager& t, Transform&, Probe& v) {
             return t.To([&v] { return v.v2; }, [&v](glm::vec2 x) { v.v2 = x; }, glm::vec2(1.3f, 0.1f), 0.3f);
         },
         [](const Transform&, const Probe& v) { return v.v2 == glm::vec2(1.3f, 0.1f); }},
        {"vec3",
         [](TweenManager& t, Transform&, Probe& v) {
             return t.To([&v] { return v.v3; }, [&v](glm::vec3 x) { v.v3 = x; }, glm::vec3(0.1f, 0.2f, 0.3f), 0.3f);
         },
         [](const Transform&, const Probe& v) { return v.v3 == glm::vec3(0.1f, 0.2f, 0.3f); }},
        {"colour",
         [](TweenManager& t, Transform&, Probe& v) {
             const glm::vec4 clear(0.9f, 0.3f, 0.1f, 0.0f);
             return t.To([&v] { return v.colour; }, [&v](glm::vec4 x) { v.colour = x; }, clear, 0.3f);
         },
         [](const Transform&, const Probe& v) { return v.colour == glm::vec4(0.9f, 0.3f, 0.1f, 0.0f); }},
        {"position", [p](TweenManager& t, Transform& tr, Probe&) { return t.Move(tr, p, 0.3f); },
         [p](const Transform& tr, const Probe&) { return tr.position() == p; }},
        {"local position", [p](TweenManager& t, Transform& tr, Probe&) { return t.LocalMove(tr, p, 0.3f); },
         [p](const Transform& tr, const Probe&) { return tr.localPosition() == p; }},
        {"local scale", [](TweenManager& t, Transform& tr, Probe&) { return t.Scale(tr, 0.3f, 0.3f); },
         [](const Transform& tr, const Probe&) { return tr.localScale() == glm::vec3(0.3f); }},
        {"rotation", [q](TweenManager& t, Transform& tr, Probe&) { return t.LocalRotate(tr, q, 0.3f); },
         [q](const Transform& tr, const Probe&) { return tr.localRotation() == q; }},
        {"euler angles",
         [](TweenManager& t, Transform& tr, Probe&) {
             // 400 degrees is more than a full turn. The expected value is built from 400 as well,
             // not from the 40 it comes down to.
             return t.LocalRotate(tr, glm::vec3(0.0f, 400.0f, 12.5f), 0.3f, RotateMode::FastBeyond360);
         },
         [](const Transform& tr, const Probe&) {
             return tr.localRotation() == QuatFromEuler({0.0f, 400.0f, 12.5f});
         }},
        {"negative duration",
         [](TweenManager& t, Transform&, Probe& v) { return t.To([&v] { return v.f; }, [&v](float x) { v.f = x; }, 0.7f, -1.0f); },
         [](const Transform&, const Probe& v) { return v.f == 0.7f; }},
    };
    const Ease eases[] = {Ease::Linear,    Ease::OutQuad,    Ease::InOutCubic, Ease::InExpo,    Ease::OutExpo,
                          Ease::InOutSine, Ease::OutElastic, Ease::InOutBack,  Ease::OutBounce, Ease::InCirc};
    for (const Case& c : cases) {
        for (const Ease ease : eases) {
            SCOPED_TRACE(std::string(c.name) + ", ease " + std::to_string(static_cast<int>(ease)));
            Scene s;
            Probe values;
            Transform& tr = s.CreateObject("moved").transform();
            tr.SetLocalPosition({1.0f, 2.0f, 3.0f});
            tr.SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
            s.Start();
            int completions = 0;
            bool endSeenByComplete = false;
            // The settings are chained on before the first Frame. atEnd is called inside the
            // callback because a check after the loop could not show that the last value was
            // written before OnComplete ran.
            c.start(Tweens(s), tr, values).SetEase(ease).OnComplete([&] {
                ++completions;
                endSeenByComplete = c.atEnd(tr, values);
            });
            // The 0.3 s tweens need about 18 of these frames. The rest would show a second
            // completion or a value that drifts after the end.
            for (int i = 0; i < 40; ++i) s.Frame(1.0f / 60.0f);
            EXPECT_EQ(completions, 1);
            EXPECT_TRUE(endSeenByComplete);
            EXPECT_TRUE(c.atEnd(tr, values));
        }
    }
}

TEST_F(TweenTest, SequenceRunsItsStepsInOrderThenCompletes) {
    Journal journal;
    auto value = [this](float end, float duration) {
        return tweens().To([this] { return probe.f; }, [this](float x) { probe.f = x; }, end, duration);
    };
    // On the sequence's clock, A runs from 0 to 0.1 and the callback follows. B runs from 0.1 to
    // 0.2, and Join starts C together with B, so C ends at 0.15. The interval lasts until 0.3,
    // where "last" runs. InsertCallback takes a time on that clock, so "inserted" lands inside A
    // although it is added last.
    const TweenSequence sequence =
        tweens()
            .Sequence()
            .Append(value(1.0f, 0.1f).OnStart(journal.Note("A start")).OnComplete(journal.Note("A end")))
            .AppendCallback(journal.Note("callback"))
            .Append(value(2.0f, 0.1f).OnStart(journal.Note("B start")).OnComplete(journal.Note("B end")))
            .Join(value(3.0f, 0.05f).OnStart(journal.Note("C start")).OnComplete(journal.Note("C end")))
            .AppendInterval(0.1f)
            .AppendCallback(journal.Note("last"))
            .InsertCallback(0.05f, journal.Note("inserted"))
            .OnComplete(journal.Note("sequence end"));
    // 0.1 + 0.1 + 0.1; C adds nothing because it ends within B. The sum carries float rounding,
    // hence the tolerant comparison.
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.3f);

    Run(30);
    const std::vector<std::string> expected = {"A start", "inserted", "A end", "callback", "B start",
                                               "C start", "C end",    "B end", "last",     "sequence end"};
    EXPECT_EQ(journal.lines, expected);
    EXPECT_EQ(probe.f, 2.0f);  // B ends last
    EXPECT_FALSE(sequence.IsActive());
}

// The bump of a blocked box: out, then back from wherever the first move ended.
TEST_F(TweenTest, SequenceTweenTakesItsStartWhenReached) {
    Transform& t = box.transform();
    const glm::vec3 home(2.0f, 0.0f, 1.0f);
    const glm::vec3 out(2.0f, 0.7f, 1.0f);
    t.SetLocalPosition(home);
    glm::vec3 turnedAt(0.0f);
    tweens()
        .Sequence()
        .Append(tweens().LocalMove(t, out, 0.2f).OnComplete([&] { turnedAt = t.localPosition(); }))
        .Append(tweens().LocalMove(t, home, 0.1f));
    Run(16);  // into the way back
    EXPECT_EQ(turnedAt, out);
    // Frame 16 is at about 0.27 s, and the way back lasts from 0.2 to 0.3 s. Had the second move
    // taken its start when it was made, it would run from home to home and y would be 0 here.
    EXPECT_GT(t.localPosition().y, home.y);
    EXPECT_LT(t.localPosition().y, out.y);
    Run(10);
    EXPECT_EQ(t.localPosition(), home);
}

TEST_F(TweenTest, KillStopsMidwayOrJumpsToTheEnd) {
    struct Case {
        const char* name;
        bool byTarget;
        bool complete;
    };
    const Case cases[] = {
        {"by target", true, false},
        {"by target, completing", true, true},
        {"by handle", false, false},
        {"by handle, completing", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        Transform& moved = s.CreateObject("moved").transform();
        Transform& other = s.CreateObject("other").transform();
        s.Start();
        TweenManager& t = Tweens(s);
        int completions = 0;
        bool delayedRan = false;
        const glm::vec3 end(4.0f, 0.0f, 0.0f);
        const Tween tween = t.LocalMove(moved, end, 1.0f).OnComplete([&] { ++completions; });
        const Tween bystander = t.LocalMove(other, end, 1.0f);
        // Has moved as its target too, so a kill by target takes it along, while a kill by handle
        // leaves it to run at 0.8 s, between the kill at 0.5 s and the last frame at 1.5 s.
        t.DelayedCall(
            0.8f, [&] { delayedRan = true; }, true, &moved);
        for (int i = 0; i < 30; ++i) s.Frame(1.0f / 60.0f);
        // Halfway through the 1 s move. The asserts below make sure that stopping here and jumping
        // to the end give different positions.
        const glm::vec3 midway = moved.localPosition();
        ASSERT_GT(midway.x, 0.0f);
        ASSERT_LT(midway.x, end.x);

        if (c.byTarget) {
            EXPECT_EQ(t.Kill(&moved, c.complete), 2);  // the tween and the delayed call
        } else {
            tween.Kill(c.complete);
        }
        EXPECT_EQ(moved.localPosition(), c.complete ? end : midway);
        EXPECT_EQ(completions, c.complete ? 1 : 0);
        EXPECT_FALSE(tween.IsActive());
        // One more second passes the time at which the tween would have ended, so one that was
        // merely paused, or that completes twice, shows up here.
        for (int i = 0; i < 60; ++i) s.Frame(1.0f / 60.0f);
        EXPECT_EQ(moved.localPosition(), c.complete ? end : midway);
        EXPECT_EQ(completions, c.complete ? 1 : 0);
        EXPECT_EQ(delayedRan, !c.byTarget);
        EXPECT_EQ(other.localPosition(), end);
        EXPECT_TRUE(bystander.IsComplete());
    }
}

TEST_F(TweenTest, LoopsEndWhereTheirLastPassEnds) {
    struct Case {
        const char* name;
        bool sequence;
        int loops;
        LoopType type;
        Ease ease;
        // An even number of yo-yo passes, such as 2, ends back at the start; an odd number, such
        // as 3, ends at the end value, and so do restarts.
        bool endsAtStart;
        int callbacks;  // of the sequence's middle callback
    };
    const Case cases[] = {
        {"tween, two yo-yo passes", false, 2, LoopType::Yoyo, Ease::InExpo, true, 0},
        {"tween, three yo-yo passes", false, 3, LoopType::Yoyo, Ease::OutQuad, false, 0},
        {"tween, two restarts", false, 2, LoopType::Restart, Ease::OutExpo, false, 0},
        {"sequence, two restarts", true, 2, LoopType::Restart, Ease::Linear, false, 2},
        {"sequence, two yo-yo passes", true, 2, LoopType::Yoyo, Ease::Linear, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        Transform& moved = s.CreateObject("moved").transform();
        const glm::vec3 start(0.5f, 0.25f, -1.0f);
        const glm::vec3 end(3.3f, 0.1f, 7.0f);
        moved.SetLocalPosition(start);
        s.Start();
        TweenManager& t = Tweens(s);
        int completions = 0;
        int callbacks = 0;
        auto done = [&] { ++completions; };
        if (c.sequence) {
            // One pass lasts 0.4 s with the callback at 0.2 s. Two restarts are expected to run it
            // twice, but two yo-yo passes, there and back, just once.
            t.Sequence()
                .Append(t.LocalMove(moved, 0.5f * end, 0.2f))
                .AppendCallback([&] { ++callbacks; })
                .Append(t.LocalMove(moved, end, 0.2f))
                .SetLoops(c.loops, c.type)
                .OnComplete(done);
        } else {
            t.LocalMove(moved, end, 0.3f).SetEase(c.ease).SetLoops(c.loops, c.type).OnComplete(done);
        }
        for (int i = 0; i < 90; ++i) s.Frame(1.0f / 60.0f);
        EXPECT_EQ(moved.localPosition(), c.endsAtStart ? start : end);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(callbacks, c.callbacks);
    }
}

TEST_F(TweenTest, EndlessYoyoSwingsUntilCompleted) {
    float height = 1.0f;
    float lowest = height;
    float highest = height;
    int completions = 0;
    const Tween swing = tweens()
                            .To([&] { return height; }, [&](float y) { height = y; }, 1.5f, 0.25f)
                            .SetLoops(-1, LoopType::Yoyo)
                            .OnUpdate([&] {
                                lowest = std::min(lowest, height);
                                highest = std::max(highest, height);
                            })
                            .OnComplete([&] { ++completions; });
    Run(300);
    EXPECT_TRUE(swing.IsPlaying());
    EXPECT_NEAR(lowest, 1.0f, 1e-3f);
    EXPECT_NEAR(highest, 1.5f, 1e-3f);
    swing.Complete();  // finishes the pass it is in
    EXPECT_EQ(completions, 1);
    // 5 s are 20 passes of 0.25 s, so the swing is stopped right around a turn and rounding
    // decides which pass it is in. Either end is right, but nothing between them.
    EXPECT_TRUE(height == 1.0f || height == 1.5f);
    EXPECT_FALSE(swing.IsActive());
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    float gameValue = 0.0f;
    float realValue = 0.0f;
    bool realCall = false;
    bool gameCall = false;
    tweens().To([&] { return gameValue; }, [&](float x) { gameValue = x; }, 1.0f, 0.5f);
    tweens().To([&] { return realValue; }, [&](float x) { realValue = x; }, 1.0f, 0.5f).SetUpdate(true);
    tweens().DelayedCall(0.5f, [&] { realCall = true; });
    // The last argument picks the clock. Left out, as above, a delayed call counts real time;
    // false makes it count game time.
    tweens().DelayedCall(
        0.5f, [&] { gameCall = true; }, false);
    scene.time().timeScale = 0.0f;
    // One real second, twice what each of the four needs, while no game time passes at all.
    Run(60);
    EXPECT_EQ(gameValue, 0.0f);
    EXPECT_EQ(realValue, 1.0f);
    EXPECT_TRUE(realCall);
    EXPECT_FALSE(gameCall);
}

// A tween made during a frame first moves in the next frame, and ends on the frame where a
// delayed call of the same length, made at the same moment, runs.
TEST_F(TweenTest, TweenMadeInUpdateStartsOnTheNextFrame) {
    auto* hook = box.AddComponent<UpdateHook>();
    bool delayedRan = false;
    float value = 0.0f;
    bool made = false;
    hook->onUpdate = [&] {
        if (made) return;
        made = true;
        tweens().To([&] { return value; }, [&](float x) { value = x; }, 1.0f, 0.5f).SetEase(Ease::Linear);
        tweens().DelayedCall(
            0.5f, [&] { delayedRan = true; }, false);
    };
    const float step = 0.25f;
    // The hook makes the tween in this frame, which does not count for it. The next two frames of
    // 0.25 s bring it to 0.25 / 0.5 = 0.5 and then to 1.
    Run(1, step);
    EXPECT_EQ(value, 0.0f);
    Run(1, step);
    EXPECT_EQ(value, 0.5f);
    EXPECT_FALSE(delayedRan);
    Run(1, step);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(delayedRan);
}

TEST_F(TweenTest, DelayCountsBeforeTheStart) {
    float value = 0.0f;
    int starts = 0;
    // Made between frames, so the first frame already counts toward the delay: 0.25 s, then 0.5 s,
    // where the tween starts without moving. The third frame gives 0.25 / 0.5 = 0.5.
    tweens().To([&] { return value; }, [&](float x) { value = x; }, 1.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        ++starts;
    });
    const float step = 0.25f;
    Run(1, step);
    EXPECT_EQ(starts, 0);
    Run(1, step);  // the delay is over: the tween starts, at its start value
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(value, 0.0f);
    Run(1, step);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, StoppedTweenStaysStoppedAndItsSequencePlaysOn) {
    struct Case {
        const char* name;
        bool inSequence;
        bool linkedValue;  // a value tween tied to the object instead of a transform tween
        bool destroy;      // destroy the object; otherwise kill its transform's tweens
    };
    const Case cases[] = {
        {"object destroyed", false, false, true},
        {"object destroyed, linked value tween", false, true, true},
        {"object destroyed, inside a sequence", true, false, true},
        {"killed by target, inside a sequence", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        GameObject& doomed = s.CreateObject("doomed");
        Transform& survivor = s.CreateObject("survivor").transform();
        s.Start();
        TweenManager& t = Tweens(s);
        Journal journal;
        Transform& tr = doomed.transform();
        // The linked value tween writes through a reference to the doomed transform. SetLink ties
        // it to the object, so that it ends with the object instead of writing to it afterwards.
        Tween tween = c.linkedValue ? t.To([&tr] { return tr.localScale(); }, [&tr](glm::vec3 v) { tr.SetLocalScale(v); },
                                           glm::vec3(0.0f), 1.0f)
                                          .SetLink(doomed)
                                    : t.LocalMove(tr, glm::vec3(5.0f), 1.0f);
        tween.OnComplete(journal.Note("doomed end"));
        TweenSequence sequence;
        if (c.inSequence) {
            // The survivor's move lasts 1.5 s, longer than the doomed tween, so the sequence
            // reaches its end only if it plays on after losing a step.
            sequence =
                t.Sequence().Append(tween).Join(t.LocalMove(survivor, glm::vec3(1.0f), 1.5f)).OnComplete(journal.Note("sequence end"));
        }
        for (int i = 0; i < 20; ++i) s.Frame(1.0f / 60.0f);
        if (c.destroy) {
            s.Destroy(doomed);
        } else {
            // Counts the tween alone: neither the sequence around it nor the survivor's move is
            // counted for this target.
            EXPECT_EQ(t.Kill(&tr), 1);
        }
        for (int i = 0; i < 120; ++i) s.Frame(1.0f / 60.0f);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(journal.Count("doomed end"), 0);
        if (c.inSequence) {
            EXPECT_EQ(journal.Count("sequence end"), 1);
            EXPECT_EQ(survivor.localPosition(), glm::vec3(1.0f));
        }
        EXPECT_EQ(t.ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, CallbacksMayMakeKillAndCompleteTweens) {
    Journal journal;
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    auto value = [this](float& v, float duration) {
        return tweens().To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, duration);
    };
    Tween later;
    Tween first = value(a, 0.1f);
    const Tween second = value(b, 0.1f).OnComplete(journal.Note("second end"));  // ends on the same frame
    // Both tweens end on the same frame, and this callback kills second before that one's
    // OnComplete can run, hence the count of 0 for "second end". Capturing by reference lets it
    // use first and fill later.
    first.OnComplete([&] {
        journal.lines.push_back("first end");
        second.Kill();
        first.Complete();  // already complete: nothing more
        first.Kill(true);
        later = value(d, 0.1f).OnComplete(journal.Note("later end"));
    });
    Tween self = value(c, 1.0f);
    // Completes from within its own OnUpdate: the 1 s tween jumps to 1 within the first six frames
    // and must report its end just once.
    self.OnUpdate([&] { self.Complete(); }).OnComplete(journal.Note("self end"));
    TweenSequence stored = tweens().Sequence().AppendInterval(0.05f);
    // Clearing the handle here checks that neither the sequence nor this running callback depends
    // on the test's handle staying alive.
    stored.OnComplete([&] {
        journal.lines.push_back("sequence end");
        stored.Kill();
        stored = {};  // drops the last handle from inside its own callback
    });

    Run(6);  // the first and second end on the same frame
    EXPECT_EQ(journal.Count("first end"), 1);
    EXPECT_EQ(journal.Count("second end"), 0);
    EXPECT_EQ(journal.Count("self end"), 1);
    EXPECT_EQ(journal.Count("sequence end"), 1);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(d, 0.0f);  // made during the tween step: waits for the next frame
    Run(10);
    EXPECT_EQ(d, 1.0f);
    EXPECT_EQ(journal.Count("later end"), 1);
    EXPECT_EQ(journal.Count("first end"), 1);

    // Tweens made by completion callbacks of a kill live on, even with the killed target.
    float e = 0.0f;
    const Tween killed = value(e, 1.0f).SetTarget(&e).OnComplete([&] { value(e, 1.0f).SetTarget(&e); });
    // 1, not 2: the replacement is made by OnComplete during this kill and carries the same
    // target, yet it is neither counted nor killed. It is the one tween still active below.
    EXPECT_EQ(tweens().Kill(&e, true), 1);
    EXPECT_EQ(tweens().ActiveCount(), 1u);
}

// Each case builds a sequence of one 1-second interval and tries one addition that must be
// refused with a warning.
TEST_F(TweenTest, SequenceRefusesWhatItCannotDrive) {
    struct Case {
        const char* name;
        std::function<TweenSequence(Scene&, Transform&)> build;
    };
    auto interval = [](Scene& s) { return Tweens(s).Sequence().AppendInterval(1.0f); };
    const Case cases[] = {
        {"a tween that already plays",
         [&](Scene& s, Transform& tr) {
             const Tween playing = Tweens(s).LocalMove(tr, glm::vec3(1.0f), 2.0f);
             s.Frame(0.1f);
             return interval(s).Append(playing);
         }},
        {"a tween of another sequence",
         [&](Scene& s, Transform& tr) {
             const Tween taken = Tweens(s).LocalMove(tr, glm::vec3(1.0f), 2.0f);
             Tweens(s).Sequence().Append(taken);
             return interval(s).Append(taken);
         }},
        {"itself",
         [&](Scene& s, Transform&) {
             const TweenSequence sequence = interval(s);
             return sequence.Append(sequence);
         }},
        {"a sequence holding it",
         [&](Scene& s, Transform&) {
             // outer holds inner, which is allowed; adding outer to inner would close a circle in
             // which each one drives the other.
             const TweenSequence inner = interval(s);
             const TweenSequence outer = Tweens(s).Sequence().Append(inner);
             inner.Append(outer);
             return inner;
         }},
        {"anything once it plays",
         [&](Scene& s, Transform& tr) {
             const TweenSequence sequence = interval(s);
             s.Frame(0.1f);
             return sequence.Append(Tweens(s).LocalMove(tr, glm::vec3(1.0f), 2.0f));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        Transform& tr = s.CreateObject("moved").transform();
        s.Start();
        int warnings = 0;
        // The sink is in place just around build, so only warnings from there count. It captures a
        // local by reference and must be taken out again before that local goes.
        const Log::Sink previous =
            Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warn ? 1 : 0; });
        const TweenSequence sequence = c.build(s, tr);
        Log::SetSink(previous);
        EXPECT_EQ(warnings, 1);
        EXPECT_EQ(sequence.Duration(), 1.0f);
        // 3 s is longer than the 1 s interval and the 2 s tweens, so whatever was refused has time
        // to finish too.
        for (int i = 0; i < 30; ++i) s.Frame(0.1f);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_EQ(Tweens(s).ActiveCount(), 0u);  // refused tweens played on their own
    }
}
