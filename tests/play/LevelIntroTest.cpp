// The intro of a level start: boxes fly in from outside the pillar, the nearest first, on the
// game clock; the level becomes playable when the last one has arrived.
#include "play/PlayGame.h"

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

TEST(LevelIntro, TheEaseRunsFromZeroToOneWithAFifthPower) {
    struct Case {
        float x, eased;
    };
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f - 1.0f / 32.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PillarGame::easeOutQuad(c.x), c.eased) << c.x;
}
