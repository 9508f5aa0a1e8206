/*
 * Checks that level generation is repeatable and yields clearable figures, and that the shipped
 * set of levels keeps its difficulty curve. The generator tests compare whole texts or hand
 * generated figures to the solver. The last test reads the level file, has it checked and solved,
 * measures each level and then asserts on the early levels one by one and on the later ones in
 * bands. Level numbers start at 1 while the lists start at 0, hence the level - 1 in the lookups.
 */
#include <gtest/gtest.h>

#include "levels/KubroLevelsTextLoader.h"
#include "levels/LevelGenerator.h"
#include "levels/LevelSolver.h"
#include "levels/LevelsTextChecker.h"
#include "levels/ShippedLevels.h"
#include "play/LevelMeasures.h"
#include "play/MoveBudget.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {
std::string ShippedFile() {
    // A failed read is reported with EXPECT, because ASSERT cannot be used in a function that
    // returns a value. The caller then goes on with whatever text there is.
    std::string text;
    EXPECT_TRUE(KubroLevelsTextLoader::ReadTextFile(PILLAR_SOURCE_DIR "/assets/levels.txt", text));
    return text;
}

// Mean of a value over the first and over the second half of a band.
template <typename Value>
std::pair<double, double> Halves(const std::vector<LevelCheck>& levels, int first, int last, Value value) {
    // The middle level belongs to the upper half: for 6 to 10 it is 8, so the means cover 6 to 7
    // and 8 to 10. A band needs at least two levels, or the lower half would be empty and its mean
    // a division by zero.
    const int middle = (first + last + 1) / 2;
    double low = 0, high = 0;
    for (int level = first; level <= last; ++level) {
        (level < middle ? low : high) += value(levels[static_cast<std::size_t>(level - 1)]);
    }
    return {low / (middle - first), high / (last - middle + 1)};
}

}  // namespace

TEST(LevelGenerator, TheSameSeedGivesTheSameText) {
    EXPECT_EQ(LevelGenerator::Generate(5, 12), LevelGenerator::Generate(5, 12));
    EXPECT_NE(LevelGenerator::Generate(5, 12), LevelGenerator::Generate(6, 12));
    // Fewer levels give the start of the same text.
    const std::string longer = LevelGenerator::Generate(5, 40);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the shorter text is a prefix. The count asked for must therefore not influence the earlier
    // levels.
    EXPECT_EQ(longer.rfind(LevelGenerator::Generate(5, 12), 0), 0u);
}

// The generator, the file and the embedded text must agree exactly. A change to how the generator
// draws its random numbers shows up here, and the file and the embedded copy then have to be
// renewed together.
TEST(LevelGenerator, TheDefaultsGiveTheShippedText) {
    const std::string shipped = ShippedFile();
    EXPECT_EQ(LevelGenerator::Generate(LevelGenerator::DEFAULT_SEED, LevelGenerator::DEFAULT_COUNT), shipped)
        << "regenerate assets/levels.txt with: pillar-levels generate > assets/levels.txt";
    EXPECT_EQ(ShippedLevels::Text(), shipped) << "the embedded text is out of date";
}

TEST(LevelGenerator, EveryFigureCanBeClearedWhateverTheArrows) {
    const ShapeKind kinds[] = {ShapeKind::Panel,   ShapeKind::Block,   ShapeKind::Tower,   ShapeKind::Steps, ShapeKind::Cross,
                               ShapeKind::Hollow,  ShapeKind::Pyramid, ShapeKind::Frame,   ShapeKind::Ring,  ShapeKind::Mirror,
                               ShapeKind::Diamond, ShapeKind::Arch,    ShapeKind::Windows, ShapeKind::Jack};
    // One random stream runs through all 42 combinations, so adding or reordering kinds also
    // changes the figures drawn after that point.
    LevelRandom random(11);
    for (const ShapeKind kind : kinds) {
        for (const double clearChance : {0.0, 0.5, 1.0}) {
            const LevelShape shape = LevelShape::Make(kind, 7, random);
            // The first setting is a mask in which bit n allows arrow code n. 0x7E has bits 1 to 6
            // set, so all six codes may be used.
            const std::vector<int> codes = LevelGenerator::AssignArrows(shape, {0x7E, clearChance, 0, 0.0, {}}, random);
            const SolveReport report = LevelSolver().Solve(shape.Width, shape.Height, shape.Depth, codes);
            EXPECT_TRUE(report.Solvable) << LevelShape::NameOf(kind) << " " << clearChance;
            // Every filled cell has to receive an arrow; a cell left without one would make the
            // solver count fewer boxes than the figure has.
            EXPECT_EQ(report.Boxes, shape.Count()) << LevelShape::NameOf(kind);
            EXPECT_LE(std::max({shape.Width, shape.Height, shape.Depth}), 7) << LevelShape::NameOf(kind);
        }
    }
}

TEST(LevelGenerator, OnlyAllowedArrowsAreUsed) {
    LevelRandom random(3);
    const LevelShape shape = LevelShape::Make(ShapeKind::Block, 5, random);
    // Bits 3 and 2 make the mask 12, so only codes 3 and 2 may come back. A 0 would fail the check
    // as well, so the figure must have no empty cells.
    const unsigned forwardAndUp = (1u << 3) | (1u << 2);
    for (const int code : LevelGenerator::AssignArrows(shape, {forwardAndUp, 0.0, 0, 0.0, {}}, random)) {
        EXPECT_TRUE(code == 2 || code == 3) << code;
    }
}

// What the shipped levels promise the player, band by band, by the measures of pillar-levels
// stats: what shows from the game's own start view and the turns a sighted solve needs.
TEST(ShippedLevels, TeachTheTurnAndRiseThroughTheirBandsWithRests) {
    const LevelsTextReport report = LevelsTextChecker::Check(ShippedFile());
    ASSERT_TRUE(report.Ok());
    const std::vector<LevelCheck>& levels = report.Levels;
    // The rest of the test looks levels up by number as far as 120, so a wrong count has to stop
    // it here.
    ASSERT_EQ(levels.size(), 120u);
    std::vector<LevelMeasure> seen;
    std::set<std::string> shapes;
    for (const LevelCheck& level : levels) {
        const LevelData& data = level.Data;
        EXPECT_LE(std::max({data.Width, data.Height, data.Depth}), 12) << level.Level;
        // The budget must allow at least one move for each box.
        EXPECT_LE(level.Solve.Boxes, MoveBudget(level.Level, level.Solve.Boxes)) << level.Level;
        seen.push_back(LevelMeasures::Measure(data));
        LevelShape shape;
        shape.Width = data.Width;
        shape.Height = data.Height;
        shape.Depth = data.Depth;
        // Keeps only whether a cell is filled, so two levels with the same figure count as a
        // repeat even when their arrows differ.
        for (int cell = 0; cell < data.CellCount(); ++cell) shape.Filled.push_back(data.CellCode(cell) != 0 ? 1 : 0);
        EXPECT_TRUE(shapes.insert(LevelShape::Key(shape)).second) << "level " << level.Level << " repeats a figure";
    }
    const auto at = [&](int level) -> const LevelMeasure& { return seen[static_cast<std::size_t>(level - 1)]; };

    for (int level = 1; level <= 3; ++level) {
        const LevelCheck& check = levels[static_cast<std::size_t>(level - 1)];
        // With every box free from the start, no order of taps matters on the first three levels.
        EXPECT_EQ(check.Solve.FreeAtStart, check.Solve.Boxes) << "level " << level << " is all free";
        EXPECT_LE(check.Solve.Boxes, 10) << level;
    }
    EXPECT_EQ(levels[3].Solve.Rounds, 2) << "level 4 is the first that needs an order";
    // The pillar cannot turn before level 5: every box there is reached from the start view.
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(at(level).TurnsFromStart(), 0) << level;
        EXPECT_TRUE(at(level).ClearsUnturned) << level;
    }
    // Level 5's hint says to turn, and it is true: even tapping whatever shows never clears it.
    EXPECT_GE(at(5).TurnsFromStart(), 1);
    EXPECT_FALSE(at(5).ClearsUnturned);

    struct Band {
        int first;
        int last;
    };
    // The bands follow each other without gaps from level 6 to 120; levels 1 to 5 have their own
    // checks above.
    const Band bands[] = {{6, 10}, {11, 30}, {31, 60}, {61, 120}};
    double lastTurns = 0.0;
    for (const Band band : bands) {
        double turns = 0.0;
        for (int level = band.first; level <= band.last; ++level) {
            EXPECT_GE(at(level).TurnsFromStart(), 1) << "level " << level << " needs no turn";
            turns += at(level).TurnsFromStart();
        }
        // The mean turns per level, so bands of different length can be compared: the sum for 6 to
        // 10 is divided by 5, that for 61 to 120 by 60.
        turns /= band.last - band.first + 1;
        EXPECT_GE(turns, lastTurns) << band.first << "-" << band.last << ": fewer turns than the band before";
        lastTurns = turns;
    }
    // After the loop this holds the mean of the last band, 61 to 120.
    EXPECT_GT(lastTurns, 2.0);
    // From 11 on the pillars are large: boxes show smaller than on any level before, so zoom pays.
    double smallestEarly = 1e9;
    for (int level = 1; level <= 10; ++level) smallestEarly = std::min(smallestEarly, at(level).BoxPoints);
    // Each later level is compared with the smallest value among the first ten, so a single
    // large-looking level after 10 is enough to fail.
    for (int level = 11; level <= 120; ++level) EXPECT_LT(at(level).BoxPoints, smallestEarly) << level;

    // Within a band the boxes rise, with a lighter level every few levels.
    for (const Band band : {Band{6, 10}, Band{11, 30}, Band{31, 60}}) {
        const auto boxes = Halves(levels, band.first, band.last, [](const LevelCheck& l) { return l.Solve.Boxes; });
        EXPECT_LT(boxes.first, boxes.second) << band.first << "-" << band.last;
        int sinceLighter = 0;
        // Starts at the second level of the band, so no level is compared with one from the band
        // before.
        for (int level = band.first + 1; level <= band.last; ++level) {
            const bool lighter = levels[static_cast<std::size_t>(level - 1)].Solve.Boxes <
                                 levels[static_cast<std::size_t>(level - 2)].Solve.Boxes;
            // Counts the levels in a row that have at least as many boxes as the one before; an
            // equal count is not lighter. Five in a row are accepted, a sixth fails.
            sinceLighter = lighter ? 0 : sinceLighter + 1;
            EXPECT_LE(sinceLighter, 5) << "no lighter level for a while before level " << level;
        }
    }
}
