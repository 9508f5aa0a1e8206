// A freed box slides out, shrinks and fades, and is destroyed (test timings: a 10-unit slide at
// 10 units/s, the fade from 0.2 s to 0.5 s, recycled at 0.6 s, gone at 0.7 s).
#include "play/PuzzleScene.h"

#include "engine/graphics/MeshRenderer.h"

#include <algorithm>
#include <set>

namespace {
float Alpha(BoxItem& box) { return box.gameObject().GetComponentInChildren<MeshRenderer>()->material.color.a; }
}  // namespace

TEST(BoxExit, AFreedBoxSlidesStraightOutOfTheTurningPillarFadesAndGoes) {
    PuzzleScene puzzle;
    EventLog events;
    puzzle.Build("2|2|1|4000");  // a Back box at the front left: it leaves along +z
    puzzle.Frames(1);
    BoxItem& box = *puzzle.BoxAt(0, 0, 0);
    const Ref<BoxItem> handle(&box);
    const glm::vec3 start = box.transform().position();
    ASSERT_TRUE(PuzzleScene::Tap(box));
    EXPECT_EQ(box.transform().parent(), nullptr) << "it has left the container";
    puzzle.container->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});  // the player turns the pillar

    struct Sample {
        float seconds;
        bool shrinking;  // scale and alpha below 1
        bool faded;      // scale and alpha 0
        int stops;
        bool alive;
    };
    const Sample samples[] = {
        {0.15f, false, false, 0, true}, {0.35f, true, false, 0, true}, {0.55f, true, true, 0, true},
        {0.65f, true, true, 1, true},   {0.75f, true, true, 1, false},
    };
    float passed = 0.0f;
    float lastZ = start.z;
    for (const Sample& s : samples) {
        while (passed < s.seconds) {
            puzzle.Frames(1);
            passed += FRAME;
        }
        ASSERT_EQ(handle.alive(), s.alive) << s.seconds << " s";
        EXPECT_EQ(events.Count("BoxStopMove"), s.stops) << s.seconds << " s";
        if (!s.alive) break;
        const glm::vec3 at = box.transform().position();
        EXPECT_FLOAT_EQ(at.x, start.x) << s.seconds << " s: straight along +z";
        EXPECT_FLOAT_EQ(at.y, start.y);
        EXPECT_GT(at.z, lastZ) << s.seconds << " s: still sliding";
        EXPECT_LT(at.z, start.z + 10.0f) << s.seconds << " s: the slide takes a second";
        lastZ = at.z;
        const float scale = box.transform().localScale().x;
        EXPECT_EQ(scale < 1.0f, s.shrinking) << s.seconds << " s";
        EXPECT_EQ(Alpha(box) < 1.0f, s.shrinking) << s.seconds << " s";
        EXPECT_EQ(scale == 0.0f && Alpha(box) == 0.0f, s.faded) << s.seconds << " s";
    }
    ASSERT_GE(events.names.size(), 2u);
    EXPECT_EQ(events.names[1], "BoxStartMove") << "the slide starts with the tap";
}

TEST(BoxExit, ASlideLongerThanTheFadeIsCutShortWhereItStands) {
    PuzzleScene puzzle;
    puzzle.Build("1|1|1|2");  // an Up box
    puzzle.Frames(1);
    BoxItem& box = *puzzle.BoxAt(0, 0, 0);
    PuzzleScene::Tap(box);
    puzzle.Seconds(0.6f);  // recycled: its tweens are stopped
    const float stoppedAt = box.transform().position().y;
    EXPECT_LT(stoppedAt, 10.0f);
    puzzle.Frames(3);
    EXPECT_EQ(box.transform().position().y, stoppedAt);
}

TEST(BoxExit, RecyclingTwiceStopsAndDestroysOnce) {
    PuzzleScene puzzle;
    EventLog events;
    puzzle.Build("1|2|1|44");
    BoxItem& box = *puzzle.BoxAt(1, 0, 0);
    const Ref<BoxItem> handle(&box);
    box.Recycle()->RecycleInTime(0.1f);
    EXPECT_EQ(puzzle.level->BoxRemainCount, 1) << "a box still in the level leaves its data first";
    EXPECT_EQ(puzzle.level->BoxesData, (std::vector<int>{4, 0}));
    EXPECT_EQ(puzzle.level->BoxIndexes, (std::vector<int>{0, -1}));
    box.Recycle()->RecycleInTime(0.0f);
    EXPECT_EQ(events.Count("BoxStopMove"), 1);
    EXPECT_EQ(puzzle.level->BoxRemainCount, 1);
    puzzle.Frames(1);
    EXPECT_TRUE(handle.alive()) << "the second call changed nothing, not even the delay";
    puzzle.Frames(6);
    EXPECT_FALSE(handle.alive());
}

TEST(BoxExit, TearingDownAHalfFadedLevelStopsAndDestroysEachBoxOnce) {
    PuzzleScene puzzle;
    EventLog events;
    puzzle.Build("1|5|1|44444");
    puzzle.Frames(1);
    puzzle.Tap(0, 0, 0);
    puzzle.Tap(1, 0, 0);
    puzzle.Seconds(0.3f);  // these two are fading
    puzzle.Tap(2, 0, 0);   // this one is sliding; x 3 is untouched
    // x 4's object is gone while the level still lists it: the teardown skips it.
    puzzle.scene.Destroy(puzzle.BoxAt(4, 0, 0)->gameObject());
    puzzle.Frames(1);
    std::vector<Ref<BoxItem>> boxes(puzzle.level->BoxItems.begin(), puzzle.level->BoxItems.end());

    puzzle.Build("1|1|1|4");
    puzzle.Seconds(1.0f);  // long past every fade's own end
    for (const Ref<BoxItem>& box : boxes) EXPECT_FALSE(box.alive());
    EXPECT_EQ(events.Count("BoxStopMove"), 4);
    const std::set<const Transform*> stopped(events.stopped.begin(), events.stopped.end());
    EXPECT_EQ(stopped.size(), 4u) << "one each for the four that were still there";
    EXPECT_EQ(puzzle.level->BoxRemainCount, 1);
    EXPECT_EQ(puzzle.container->childCount(), 1);
}
