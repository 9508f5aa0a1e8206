// The sighted solve and the measures of a level: a board cleared from the start view needs no
// turn, one whose only free box hides behind another needs the turn that shows it, a stuck board
// is not cleared, and the rounds and the narrowest round come from the solver's rounds.
#include <gtest/gtest.h>

#include "play/LevelMeasures.h"

#include <string>
#include <vector>

namespace {
std::vector<int> Cells(const std::string& digits) {
    std::vector<int> cells;
    for (const char c : digits) cells.push_back(c - '0');
    return cells;
}

PillarView Front() {
    PillarView view;
    view.eye = {0.0f, 0.0f, -40.0f};
    return view;
}

TEST(LevelMeasures, TheSightedSolveTurnsOnlyWhenNoFreeWayShows) {
    struct Case {
        const char* name;
        int width, height, depth;
        const char* cells;
        bool cleared;
        int turns;
        int stops;
    };
    const std::vector<Case> cases{
        {"a row of Forward boxes", 3, 1, 1, "333", true, 0, 0},
        // Behind the near box (blocked, its ring toward the camera) a free one that only shows
        // from a side; once it has gone, the near box shows its way from that side as well.
        {"a box hidden behind another", 1, 1, 2, "44", true, 1, 1},
        {"two boxes facing each other", 2, 1, 1, "65", false, 0, 0},
    };
    for (const Case& c : cases) {
        PillarSight board;
        ASSERT_TRUE(board.Load(c.width, c.height, c.depth, Cells(c.cells))) << c.name;
        const SightedSolve solve = LevelMeasures::SolveBySight(board, Front());
        EXPECT_EQ(solve.Cleared, c.cleared) << c.name;
        EXPECT_EQ(solve.Turns, c.turns) << c.name;
        EXPECT_EQ(solve.Stops, c.stops) << c.name;
        EXPECT_EQ(solve.Blind, 0) << c.name;
    }
}

TEST(LevelMeasures, MeasuresALevelFromTheGamesStartView) {
    // A 3 x 3 wall, one layer: every box in sight; Right boxes along each row leave one a round.
    const LevelMeasure wall = LevelMeasures::Measure(3, 3, 1, Cells("666666666"));
    EXPECT_TRUE(wall.Ok);
    EXPECT_EQ(wall.Boxes, 9);
    EXPECT_EQ(wall.VisibleAtStart, 9);
    EXPECT_EQ(wall.ShowingAtStart, 3);
    EXPECT_EQ(wall.Rounds, 3);
    EXPECT_EQ(wall.Narrowest, 3);
    EXPECT_EQ(wall.MostTurns(), 0);

    // Two boxes pointing into each other: not a level, and no solve clears it.
    const LevelMeasure stuck = LevelMeasures::Measure(2, 1, 1, Cells("65"));
    EXPECT_FALSE(stuck.Ok);
    EXPECT_FALSE(stuck.FromTurns[0].Cleared);
}
}  // namespace
