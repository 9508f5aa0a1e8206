/*
 * Checks which cells lie on a box's way out, by building a level with a single box and comparing
 * its Neighbors with cells worked out by hand. The list is filled when the box is shown and can be
 * refilled through Path(). It holds cell indexes and not boxes, so it depends on the position, the
 * direction and the grid size but not on what the cells contain.
 */
#include "play/PuzzleScene.h"

#include "box/BoxNeighbors.h"

namespace {
// A level w x h x d holding one box of `code` at (x, y, z).
std::string OneBox(int w, int h, int d, int x, int y, int z, int code) {
    // For the grid of 5 x 4 x 4 used below this gives 80 characters, all '0' for empty but one.
    // The code must be a single digit, as it is turned into one character.
    std::string cells(static_cast<std::size_t>(w * h * d), '0');
    cells[static_cast<std::size_t>(PillarUtils::CalcDataIndex(w, d, x, y, z))] = static_cast<char>('0' + code);
    // The header puts depth first, then width and height, unlike the parameters.
    return std::to_string(d) + "|" + std::to_string(w) + "|" + std::to_string(h) + "|" + cells;
}
}  // namespace

TEST(BoxNeighbors, ThePathRunsFromTheNextCellToTheFaceNearestFirst) {
    struct Case {
        const char* name;
        int code;
        glm::ivec3 cell;
        std::vector<glm::ivec3> path;
    };
    // A grid 5 wide, 4 high, 4 deep.
    const Case cases[] = {
        {"Right at the right face", 6, {4, 1, 1}, {}},
        {"Right at x 0", 6, {0, 1, 1}, {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {4, 1, 1}}},
        {"Left at x 2", 5, {2, 0, 3}, {{1, 0, 3}, {0, 0, 3}}},
        {"Down at the bottom", 1, {3, 0, 2}, {}},
        {"Down from the top", 1, {3, 3, 2}, {{3, 2, 2}, {3, 1, 2}, {3, 0, 2}}},
        {"Up in the top layer", 2, {1, 3, 0}, {}},
        {"Forward at z 3", 3, {2, 2, 3}, {{2, 2, 2}, {2, 2, 1}, {2, 2, 0}}},
        {"Forward at the front", 3, {2, 2, 0}, {}},
        {"Back at the front", 4, {0, 0, 0}, {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}}},
    };
    for (const Case& c : cases) {
        PuzzleScene puzzle;
        puzzle.Build(OneBox(5, 4, 4, c.cell.x, c.cell.y, c.cell.z, c.code));
        BoxItem* box = puzzle.BoxAt(c.cell.x, c.cell.y, c.cell.z);
        ASSERT_NE(box, nullptr) << c.name;
        std::vector<int> expected;
        for (const glm::ivec3& cell : c.path) expected.push_back(puzzle.Cell(cell.x, cell.y, cell.z));
        EXPECT_EQ(box->Neighbors, expected) << c.name << ": ready as soon as the box is shown";
        box->Path()->UpdateNeighborsWithMoveDir();
        // A refill has to clear the list first; appending would double each path that is not
        // empty.
        EXPECT_EQ(box->Neighbors, expected) << c.name << ": recomputed";
    }
}

TEST(BoxNeighbors, RecomputingAfterBoxesLeftGivesTheSameCells) {
    PuzzleScene puzzle;
    puzzle.Build("1|4|1|0666");
    BoxItem* first = puzzle.BoxAt(1, 0, 0);
    const std::vector<int> before = first->Neighbors;
    const std::vector<int>* list = &first->Neighbors;
    // x 3 goes first because it blocks x 2. Both cells are then empty, yet they stay on the path
    // of x 1.
    puzzle.Tap(3, 0, 0);
    puzzle.Tap(2, 0, 0);
    first->Path()->UpdateNeighborsWithMoveDir();
    EXPECT_EQ(first->Neighbors, before);
    EXPECT_EQ(&first->Neighbors, list) << "refilled in place";
}
