/*
 * Checks that level generation is repeatable, that generated figures can be cleared, and that the
 * shipped levels grow harder in the intended steps. Shapes and arrows come from seeded random
 * streams and go through the solver, while the shipped text goes through the text checker, whose
 * per-level reports supply box counts, rounds and boxes free at the start. The shipped text exists
 * as generator output, as an asset file and as embedded text, and the three must stay identical.
 */
#include <gtest/gtest.h>

#include "levels/KubroLevelsTextLoader.h"
#include "levels/LevelGenerator.h"
#include "levels/LevelSolver.h"
#include "levels/LevelsTextChecker.h"
#include "levels/ShippedLevels.h"
#include "play/MoveBudget.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// A failed read marks the test as failed but does not stop it: the fatal assertions of the test
// library cannot be used in a function that returns a value. Callers then go on with whatever text
// holds.
std::string ShippedFile() {
    std::string text;
    EXPECT_TRUE(KubroLevelsTextLoader::ReadTextFile(PILLAR_SOURCE_DIR "/assets/levels.txt", text));
    return text;
}

// Mean of a value over the first and over the second half of a band.
template <typename Value>
std::pair<double, double> Halves(const std::vector<LevelCheck>& levels, int first, int last, Value value) {
    // Levels are numbered from 1. For the band 1 to 10 middle is 6, so levels 1 to 5 are compared
    // with 6 to 10. A band needs two levels or more, or the first half is empty and its mean
    // divides by zero.
    const int middle = (first + last + 1) / 2;
    double low = 0, high = 0;
    for (int level = first; level <= last; ++level) {
        (level < middle ? low : high) += value(levels[static_cast<std::size_t>(level - 1)]);
    }
    return {low / (middle - first), high / (last - middle + 1)};
}

// Boxes that point Back with another box in front of them: hidden from the player's side.
int HiddenBoxes(const LevelData& level) {
    int hidden = 0;
    for (int y = 0; y < level.Height; ++y) {
        for (int x = 0; x < level.Width; ++x) {
            bool boxInFront = false;
            // Walks from the front layer, z 0, to the back. The flag is updated after the test, so
            // a box never hides itself: codes 3, 4, 4 along z give two hidden boxes. A nonzero
            // code of any kind counts as being in front.
            for (int z = 0; z < level.Depth; ++z) {
                const int code = level.CellCode(z + level.Depth * (x + level.Width * y));
                hidden += code == static_cast<int>(MoveDirections::Back) && boxInFront ? 1 : 0;
                boxInFront = boxInFront || code != 0;
            }
        }
    }
    return hidden;
}
}  // namespace

TEST(LevelGenerator, TheSameSeedGivesTheSameText) {
    EXPECT_EQ(LevelGenerator::Generate(5, 12), LevelGenerator::Generate(5, 12));
    EXPECT_NE(LevelGenerator::Generate(5, 12), LevelGenerator::Generate(6, 12));
    // Fewer levels give the start of the same text.
    const std::string longer = LevelGenerator::Generate(5, 40);
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test. It holds as long as a level does not depend on how many levels were requested.
    EXPECT_EQ(longer.rfind(LevelGenerator::Generate(5, 12), 0), 0u);
}

TEST(LevelGenerator, TheDefaultsGiveTheShippedText) {
    const std::string shipped = ShippedFile();
    EXPECT_EQ(LevelGenerator::Generate(LevelGenerator::DEFAULT_SEED, LevelGenerator::DEFAULT_COUNT), shipped)
        << "regenerate assets/levels.txt with: pillar-levels generate > assets/levels.txt";
    EXPECT_EQ(ShippedLevels::Text(), shipped) << "the embedded text is out of date";
}

TEST(LevelGenerator, EveryFigureCanBeClearedWhateverTheArrows) {
    const ShapeKind kinds[] = {ShapeKind::Panel,  ShapeKind::Block,   ShapeKind::Tower,  ShapeKind::Steps,
                               ShapeKind::Cross,  ShapeKind::Hollow,  ShapeKind::Pyramid, ShapeKind::Frame,
                               ShapeKind::Ring,   ShapeKind::Mirror,  ShapeKind::Diamond, ShapeKind::Arch,
                               ShapeKind::Windows, ShapeKind::Jack};
    // One stream feeds all kinds in turn, so reordering or adding kinds changes the shapes and
    // arrows of those that follow.
    LevelRandom random(11);
    for (const ShapeKind kind : kinds) {
        for (const double clearChance : {0.0, 0.5, 1.0}) {
            const LevelShape shape = LevelShape::Make(kind, 7, random);
            // Bit n of the mask allows arrow code n, so 0x7E, bits 1 to 6, allows all six
            // directions.
            const std::vector<int> codes = LevelGenerator::AssignArrows(shape, {0x7E, clearChance}, random);
            const SolveReport report = LevelSolver().Solve(shape.Width, shape.Height, shape.Depth, codes);
            EXPECT_TRUE(report.Solvable) << LevelShape::NameOf(kind) << " " << clearChance;
            // Assigning arrows may neither drop a box of the shape nor add one.
            EXPECT_EQ(report.Boxes, shape.Count()) << LevelShape::NameOf(kind);
            EXPECT_LE(std::max({shape.Width, shape.Height, shape.Depth}), 7) << LevelShape::NameOf(kind);
        }
    }
}

TEST(LevelGenerator, OnlyAllowedArrowsAreUsed) {
    LevelRandom random(3);
    const LevelShape shape = LevelShape::Make(ShapeKind::Block, 5, random);
    const unsigned forwardAndUp = (1u << 3) | (1u << 2);
    // Empty cells would come back as code 0 and fail here, so the test relies on the block filling
    // its whole grid.
    for (const int code : LevelGenerator::AssignArrows(shape, {forwardAndUp, 0.0}, random)) {
        EXPECT_TRUE(code == 2 || code == 3) << code;
    }
}

// What the shipped levels promise the player, band by band.
TEST(ShippedLevels, RiseThroughTheirBands) {
    const LevelsTextReport report = LevelsTextChecker::Check(ShippedFile());
    ASSERT_TRUE(report.Ok());
    const std::vector<LevelCheck>& levels = report.Levels;
    // Fatal on purpose: the checks below index up to level 60 without testing the size.
    ASSERT_GE(levels.size(), 100u);

    for (const LevelCheck& level : levels) {
        const LevelData& data = level.Data;
        EXPECT_LE(std::max({data.Width, data.Height, data.Depth}), 12) << level.Level;
        // The budget must allow at least one move per box.
        EXPECT_LE(level.Solve.Boxes, MoveBudget(level.Level, level.Solve.Boxes)) << level.Level;
        // Turning the pillar unlocks at level 5: from then on some boxes point away behind others.
        if (level.Level <= 4) {
            EXPECT_EQ(HiddenBoxes(data), 0) << level.Level;
        } else {
            EXPECT_GT(HiddenBoxes(data), 0) << level.Level;
        }
    }
    for (int level = 1; level <= 3; ++level) {
        const LevelCheck& check = levels[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(check.Solve.FreeAtStart, check.Solve.Boxes) << "level " << level << " is all free";
        EXPECT_LE(check.Solve.Boxes, 10) << level;
    }
    EXPECT_EQ(levels[3].Solve.Rounds, 2) << "level 4 is the first that needs an order";

    struct Band {
        int first;
        int last;
    };
    // Bands are judged separately, so level 31 may be easier than level 30; within a band the
    // later half must have strictly higher means.
    for (const Band band : {Band{1, 10}, Band{11, 30}, Band{31, 60}}) {
        const auto boxes = Halves(levels, band.first, band.last, [](const LevelCheck& l) { return l.Solve.Boxes; });
        // Depth here means the number of solver rounds, not the size along z.
        const auto depth = Halves(levels, band.first, band.last, [](const LevelCheck& l) { return l.Solve.Rounds; });
        EXPECT_LT(boxes.first, boxes.second) << band.first << "-" << band.last;
        EXPECT_LT(depth.first, depth.second) << band.first << "-" << band.last;
    }
}
