/*
 * Checks the level solver against hand-worked grids and against a slow second solver that rescans
 * each path. A level is a box grid of cell codes; a box leaves when the cells from it to the edge
 * in its direction are empty, and boxes that are free together leave in one round. Make turns
 * digits into a Grid, Solve hands it to a fresh LevelSolver, and both solvers answer with a
 * SolveReport, so the fields compare directly. The last test drives the solver in steps instead:
 * Load comes first, then Peel, Redirect and Peel again on the same object.
 */
#include <gtest/gtest.h>

#include "levels/LevelRandom.h"
#include "levels/LevelSolver.h"
#include "levels/PillarUtils.h"

#include <string>
#include <vector>

namespace {
// The codes lie in cell index order, z fastest, then x, then y, and there must be width * height *
// depth of them: Reference indexes them without checking.
struct Grid {
    int width;
    int height;
    int depth;
    std::vector<int> codes;
};

// A grid from its cell codes written in cell index order, one digit per cell.
Grid Make(int width, int height, int depth, const std::string& digits) {
    // Digits 1 to 6 are Down, Up, Forward, Back, Left and Right, 0 is an empty cell, and 7 to 9
    // are occupied cells that hold no box.
    Grid grid{width, height, depth, {}};
    for (const char c : digits) grid.codes.push_back(c - '0');
    return grid;
}

// The plain way: every round, scan each box's whole path, then take every free box at once.
SolveReport Reference(const Grid& grid) {
    std::vector<int> cells = grid.codes;
    SolveReport report;
    for (const int code : cells) report.Boxes += IsBoxCode(code) ? 1 : 0;
    for (;;) {
        // Collected for the whole round before anything is removed. In "666" only index 2 is free
        // at first; clearing it during the scan could let a neighbour go a round too early.
        std::vector<int> free;
        for (int y = 0; y < grid.height; ++y) {
            for (int x = 0; x < grid.width; ++x) {
                for (int z = 0; z < grid.depth; ++z) {
                    const int index = PillarUtils::CalcDataIndex(grid.width, grid.depth, x, y, z);
                    const int code = cells[static_cast<std::size_t>(index)];
                    if (!IsBoxCode(code)) continue;
                    const MoveStep step = StepOf(static_cast<MoveDirections>(code));
                    bool clear = true;
                    // Starts one step past the box, which would otherwise block itself, and ends
                    // when the path leaves the grid.
                    for (int px = x + step.Dx, py = y + step.Dy, pz = z + step.Dz;
                         px >= 0 && py >= 0 && pz >= 0 && px < grid.width && py < grid.height && pz < grid.depth;
                         px += step.Dx, py += step.Dy, pz += step.Dz) {
                        // Anything but 0 blocks, so a fixed cell 7 to 9 stops a box just as
                        // another box does, and it never goes away.
                        clear = clear &&
                                cells[static_cast<std::size_t>(PillarUtils::CalcDataIndex(grid.width, grid.depth, px, py, pz))] ==
                                    0;
                    }
                    if (clear) free.push_back(index);
                }
            }
        }
        // Nothing free means that the grid has no boxes left or that the rest are stuck. Each
        // earlier round removed at least one box, so the loop must end.
        if (free.empty()) break;
        // Has to run before Rounds is raised, as a count of 0 is what marks the first round.
        if (report.Rounds == 0) report.FreeAtStart = static_cast<int>(free.size());
        ++report.Rounds;
        report.RoundSizes.push_back(static_cast<int>(free.size()));
        for (const int index : free) cells[static_cast<std::size_t>(index)] = 0;
        report.Order.insert(report.Order.end(), free.begin(), free.end());
    }
    // Boxes only: fixed cells left standing do not make a level unsolvable. The indices come out
    // ascending, which the comparison of whole vectors relies on.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (IsBoxCode(cells[i])) report.Blocked.push_back(static_cast<int>(i));
    }
    report.Solvable = report.Blocked.empty();
    return report;
}

SolveReport Solve(const Grid& grid) { return LevelSolver().Solve(grid.width, grid.height, grid.depth, grid.codes); }
}  // namespace

TEST(LevelSolver, SmallGrids) {
    struct Case {
        const char* what;
        Grid grid;
        bool solvable;
        int freeAtStart;
        int rounds;
        std::vector<int> blocked;
    };
    // In "344" the box at z 0 goes Forward and the one at z 2 goes Back at once, while the middle
    // one waits for z 2: two free at start, two rounds. "675" lists 0 and 2 as blocked but not
    // cell 1, which is no box.
    const Case cases[] = {
        {"two boxes facing each other on a row", Make(2, 1, 1, "65"), false, 0, 0, {0, 1}},
        // (0,0) Right -> (1,0) Up -> (1,1) Left -> (0,1) Down -> (0,0): each waits for the next.
        {"a ring of boxes blocking each other", Make(2, 2, 1, "6215"), false, 0, 0, {0, 1, 2, 3}},
        {"taking a box frees the one behind it", Make(3, 1, 1, "666"), true, 1, 3, {}},
        {"a gap does not free a box", Make(3, 1, 1, "605"), false, 0, 0, {0, 2}},
        {"Forward leaves the front layer at once", Make(1, 1, 3, "344"), true, 2, 2, {}},
        {"Back on the front layer waits for the boxes behind", Make(1, 1, 2, "44"), true, 1, 2, {}},
        {"a column of Up boxes leaves from the top", Make(1, 3, 1, "222"), true, 1, 3, {}},
        {"a column of Down boxes leaves from the bottom", Make(1, 3, 1, "111"), true, 1, 3, {}},
        {"an occupied cell without a box never leaves", Make(3, 1, 1, "675"), false, 0, 0, {0, 2}},
        {"boxes around a fixed cell", Make(3, 1, 1, "579"), true, 1, 1, {}},
        {"an empty grid", Make(2, 2, 2, "00000000"), true, 0, 0, {}},
        // Cells (y 0, z 0), (y 0, z 1), (y 1, z 0), (y 1, z 1): the Up box waits for the Back box above it.
        {"a box waits for the one above it", Make(1, 2, 2, "3264"), true, 3, 2, {}},
    };
    for (const Case& c : cases) {
        const SolveReport report = Solve(c.grid);
        EXPECT_EQ(report.Solvable, c.solvable) << c.what;
        EXPECT_EQ(report.FreeAtStart, c.freeAtStart) << c.what;
        EXPECT_EQ(report.Rounds, c.rounds) << c.what;
        EXPECT_EQ(report.Blocked, c.blocked) << c.what;
    }
}

TEST(LevelSolver, TakesBoxesRoundByRound) {
    // Row of three Right boxes: the rightmost first, then the next.
    EXPECT_EQ(Solve(Make(3, 1, 1, "666")).Order, (std::vector<int>{2, 1, 0}));
}

TEST(LevelSolver, UnusableSizesGiveAnEmptyReport) {
    LevelSolver solver;
    const std::vector<int> codes = {3, 3};
    // A refused size reports false, unlike the empty grid above, which has nothing to remove and
    // counts as solvable.
    EXPECT_FALSE(solver.Solve(0, 1, 1, codes).Solvable);
    EXPECT_FALSE(solver.Solve(2, 1, 2, codes).Solvable);  // four cells, two codes
    EXPECT_EQ(solver.Solve(LevelData()).Boxes, 0);
}

// The linked lines must agree with scanning every path, on grids of every shape and mix.
TEST(LevelSolver, AgreesWithScanningEveryPath) {
    LevelRandom random(7);
    LevelSolver solver;  // reused, as the tools do
    for (int trial = 0; trial < 400; ++trial) {
        Grid grid{random.Range(1, 5), random.Range(1, 5), random.Range(1, 5), {}};
        // Tenths of the cells left empty: 3 leaves about three cells in ten empty, and 0 fills the
        // grid. The codes drawn stay within 1 to 6, so fixed cells are covered by the small grids
        // instead.
        const int emptyChance = random.Range(0, 6);
        for (int i = 0; i < grid.width * grid.height * grid.depth; ++i) {
            grid.codes.push_back(random.Below(10) < emptyChance ? 0 : random.Range(1, 6));
        }
        const SolveReport expected = Reference(grid);
        // One solver takes all the grids in turn, so anything left over from an earlier grid would
        // show here as a difference.
        const SolveReport actual = solver.Solve(grid.width, grid.height, grid.depth, grid.codes);
        ASSERT_EQ(actual.Solvable, expected.Solvable) << trial;
        ASSERT_EQ(actual.Boxes, expected.Boxes) << trial;
        ASSERT_EQ(actual.FreeAtStart, expected.FreeAtStart) << trial;
        ASSERT_EQ(actual.Rounds, expected.Rounds) << trial;
        ASSERT_EQ(actual.RoundSizes, expected.RoundSizes) << trial;
        ASSERT_EQ(actual.Blocked, expected.Blocked) << trial;
    }
}

TEST(LevelSolver, RedirectingAStuckBoxLetsThePeelGoOn) {
    LevelSolver solver;
    const Grid grid = Make(2, 1, 1, "65");
    ASSERT_TRUE(solver.Load(grid.width, grid.height, grid.depth, grid.codes));
    // Takes nothing, as the two boxes face each other, and leaves the solver ready to be changed
    // and peeled again.
    solver.Peel();
    ASSERT_EQ(solver.Remaining().size(), 2u);
    // The direction is a question, not the box's own: Right runs into box 1, while Forward leaves
    // a grid of depth 1 at once. Asking does not turn the box.
    EXPECT_FALSE(solver.PathIsClear(0, MoveDirections::Right));
    EXPECT_TRUE(solver.PathIsClear(0, MoveDirections::Forward));
    solver.Redirect(0, MoveDirections::Forward);
    solver.Peel();
    EXPECT_TRUE(solver.Remaining().empty());  // once box 0 is gone, box 1 can leave Left
    // The code outlives the box: it still gives the new direction, Forward, after the box has
    // left.
    EXPECT_EQ(solver.Code(0), 3);
}
