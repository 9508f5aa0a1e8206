// The intro of a level start: boxes fly in from outside the pillar, the nearest first, on the
// game clock; the level becomes playable when the last one has arrived.
#include "play/PlayGame.h"

#include "box/BoxNeighbors.h"
#include "levels/GameConstants.h"
#include "levels/KubroLevelsParser.h"

#include <glm/geometric.hpp>

namespace {
LevelData Full(int side) {
    const int cells = side * side * side;
    const std::string line = std::to_string(side) + "|" + std::to_string(side) + "|" + std::to_string(side) + "|" +
                             std::string(static_cast<std::size_t>(cells), '3');
    LevelData data;
    EXPECT_TRUE(KubroLevelsParser().ParseLine(line, data));
    return data;
}

LevelData Line(const std::string& line) {
    LevelData data;
    EXPECT_TRUE(KubroLevelsParser().ParseLine(line, data)) << line;
    return data;
}

float Scale(BoxItem& box) { return box.transform().localScale().x; }
float Distance(BoxItem& box) { return glm::length(box.transform().localPosition()); }
}  // namespace

TEST(LevelIntro, BoxesStartByTheirDistanceFromTheCentre) {
    PlayGame play(Rows(2));
    play.game().StartLevelData(Full(3));
    BoxItem& centre = *play.BoxAt(1, 1, 1);
    BoxItem& corner = *play.BoxAt(0, 0, 0);
    // The set-up frame's first step: the centre box starts at once, 20 units below.
    EXPECT_NEAR(centre.transform().localPosition().y, -20.0f, 1e-4f);
    EXPECT_NEAR(Distance(centre), 20.0f, 1e-4f);
    EXPECT_EQ(Scale(corner), 0.0f);
    play.Seconds(0.2f);
    EXPECT_GT(Scale(centre), 0.0f);
    EXPECT_EQ(Scale(corner), 0.0f) << "the corner waits 0.14 s per unit of its sqrt(3)";
    EXPECT_NEAR(Distance(corner), std::sqrt(3.0f), 1e-4f) << "untouched while it waits";
    play.Seconds(0.06f);
    EXPECT_GT(Scale(corner), 0.0f);
    EXPECT_GT(Distance(corner), 15.0f) << "coming from 20 units out along its diagonal";
    EXPECT_EQ(play.level().State, LevelStates::Transition);
    play.UntilPlayable();
    EXPECT_EQ(play.level().State, LevelStates::OnPlay);
    EXPECT_NEAR(play.scene().time().time, 1.0 + 1.0 / 60 + 0.14 * std::sqrt(3.0) + 1.5 + 0.05 * std::sqrt(3.0), 0.05)
        << "the corner is the last to arrive";
    // At rest: every box in its cell of the tilted pillar (whose origin is the centre cell), at
    // full size, in its final orientation.
    glm::vec3 forward(0.0f);
    GameConstants::RotateDirections.TryGetValue(MoveDirections::Forward, forward);
    for (int i = 0; i < 27; ++i) {
        BoxItem& box = *play.level().BoxItems[static_cast<std::size_t>(i)];
        const glm::vec3 cell(static_cast<float>(box.x - 1), static_cast<float>(box.y - 1), static_cast<float>(box.z - 1));
        EXPECT_NEAR(glm::distance(box.transform().localPosition(), cell), 0.0f, 1e-4f) << i;
        EXPECT_EQ(Scale(box), 1.0f) << i;
        EXPECT_NEAR(std::abs(glm::dot(box.transform().localRotation(), QuatFromEuler(forward))), 1.0f, 1e-4f)
            << i << ": turned to its direction";
    }
}

TEST(LevelIntro, BoxesAtTheSameDistanceStartTogether) {
    PlayGame play(Rows(2));
    play.game().StartLevelData(Full(2));
    play.Frames(1);
    const float first = Scale(*play.level().BoxItems[0]);
    EXPECT_GT(first, 0.0f);
    for (const Ref<BoxItem>& box : play.level().BoxItems) EXPECT_EQ(Scale(*box), first);
}

TEST(LevelIntro, AFarBoxStartsFromTwiceItsDistance) {
    PlayGame play(Rows(2));
    // Two boxes in opposite corners of the largest grid, 9.5 * sqrt(3) units from the centre.
    play.game().StartLevelData(Line("20|20|20|3" + std::string(7998, '0') + "3"));
    const float twice = 2.0f * 9.5f * std::sqrt(3.0f);
    EXPECT_NEAR(Distance(*play.BoxAt(0, 0, 0)), twice, 1e-3f);
    EXPECT_NEAR(Distance(*play.BoxAt(19, 19, 19)), twice, 1e-3f);
}

TEST(LevelIntro, ALevelWithoutBoxesIsPlayableAtTheEndOfItsFrame) {
    PlayGame play(Rows(2));
    play.events.clear();
    // Set up inside a frame, as a button's click is.
    play.scene().delayedCalls().After(0.0f, [&play] { play.game().StartLevelData(Line("1|3|1|000")); });
    play.Frames(1);
    EXPECT_EQ(play.level().State, LevelStates::OnPlay);
    EXPECT_EQ(play.events, (std::vector<std::string>{"LevelBeginLoading:1", "LoadedLevel:1"}));
}

TEST(LevelIntro, ANewerLevelStartEndsTheEarlierIntro) {
    PlayGame play(Rows(2));
    play.events.clear();
    play.game().StartLevelData(Full(3));
    play.Seconds(0.5f);
    play.game().StartLevelData(Line("1|1|1|3"));
    BoxItem& box = *play.BoxAt(0, 0, 0);
    play.Frames(1);
    play.UntilPlayable();
    EXPECT_EQ(play.events, (std::vector<std::string>{"LevelBeginLoading:1", "LevelBeginLoading:1", "LoadedLevel:1"}));
    EXPECT_EQ(Scale(box), 1.0f);
    play.Seconds(2.0f);
    EXPECT_EQ(play.events.size(), 3u) << "the earlier intro never finishes";
    EXPECT_EQ(play.level().State, LevelStates::OnPlay);
}

// A 12 x 12 x 12 pillar of every direction: more boxes than a frame builds.
LevelData MixedPillar() {
    std::string line = "12|12|12|";
    for (int i = 0; i < 1728; ++i) line += static_cast<char>('1' + (i * 7 + i / 12) % 6);
    return Line(line);
}

TEST(LevelIntro, ABigPillarIsBuiltOverTheFirstFramesAndEndsAsIfBuiltAtOnce) {
    PlayGame play(Rows(2));
    const LevelData data = MixedPillar();
    play.game().StartLevelData(data);
    PillarLevel& level = play.level();
    // The board is the whole level at once; the objects come over the next frames.
    ASSERT_EQ(level.BoxItems.size(), 1728u);
    EXPECT_EQ(level.BoxRemainCount, 1728);
    EXPECT_EQ(play.Saved().substr(play.Saved().find('|') + 1).size(), 1728u) << "the full board is saved at the start";
    std::size_t built = 0;
    for (const Ref<BoxItem>& box : level.BoxItems) {
        if (!box) continue;
        ++built;
        EXPECT_EQ(Scale(*box), 0.0f) << "hidden until its flight begins";
    }
    EXPECT_GT(built, 0u);
    EXPECT_LT(built, 1728u) << "not all in one frame";
    play.UntilPlayable();
    ASSERT_EQ(level.State, LevelStates::OnPlay);
    for (int i = 0; i < 1728; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(level.BoxIndexes[static_cast<std::size_t>(i)], i);
        BoxItem* box = level.BoxItems[static_cast<std::size_t>(i)].get();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->DataIndex, static_cast<std::uint32_t>(i));
        EXPECT_EQ(static_cast<int>(box->MoveDir), data.CellCode(i));
        EXPECT_EQ(PillarUtils::CalcDataIndex(12, 12, box->x, box->y, box->z), i);
        const glm::vec3 cell(static_cast<float>(box->x), static_cast<float>(box->y), static_cast<float>(box->z));
        EXPECT_NEAR(glm::distance(box->transform().localPosition(), cell - 5.5f), 0.0f, 1e-4f);
        EXPECT_EQ(Scale(*box), 1.0f);
        glm::vec3 euler(0.0f);
        GameConstants::RotateDirections.TryGetValue(box->MoveDir, euler);
        EXPECT_NEAR(std::abs(glm::dot(box->transform().localRotation(), QuatFromEuler(euler))), 1.0f, 1e-4f);
        // The path it worked out as it woke is the one its cell and direction give.
        const std::vector<int> path = box->Neighbors;
        box->Path()->UpdateNeighborsWithMoveDir();
        EXPECT_EQ(path, box->Neighbors);
    }
}

TEST(LevelIntro, ABigPillarStoppedWhileItIsBuiltLeavesNoBoxBehind) {
    PlayGame play(Rows(2));
    // Started again, and another level over it, each while the one before is still being built.
    play.game().StartLevelData(MixedPillar());
    play.Frames(1);
    play.game().StartLevelData(MixedPillar());
    play.UntilPlayable();
    play.Seconds(1.0f);  // the old boxes go a batch a frame
    EXPECT_EQ(play.scene().FindObjectsOfType<BoxItem>(true).size(), 1728u);
    play.game().StartLevelData(MixedPillar());
    play.Frames(1);
    play.game().StartLevelData(Line("1|3|1|333"));
    play.UntilPlayable();
    play.Seconds(1.0f);
    EXPECT_EQ(play.scene().FindObjectsOfType<BoxItem>(true).size(), 3u);
    EXPECT_EQ(play.level().BoxRemainCount, 3);
}

TEST(LevelIntro, AKillWhileABigPillarIsBuiltRestoresTheWholeBoard) {
    PlayGame play(Rows(2));
    play.game().StartLevelData(MixedPillar());
    const std::vector<int> cells = play.level().BoxesData;
    play.Relaunch();
    play.UntilPlayable();
    EXPECT_EQ(play.level().BoxesData, cells);
    EXPECT_EQ(play.level().BoxRemainCount, 1728);
    EXPECT_EQ(play.scene().FindObjectsOfType<BoxItem>(true).size(), 1728u);
}

TEST(LevelIntro, TheEaseRunsFromZeroToOneWithAFifthPower) {
    struct Case {
        float x, eased;
    };
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f - 1.0f / 32.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PillarGame::easeOutQuad(c.x), c.eased) << c.x;
}
