/*
 * Checks how PillarGenerator turns a level line (depth, width, height, then one digit a cell) into
 * boxes under a container, and how it replaces one board with another. The tests read the outcome
 * from PillarLevel, where BoxesData holds a digit a cell, BoxItems the boxes built, and BoxIndexes
 * leads from a cell to its slot in BoxItems, or -1. A rebuild swaps this state at once, but the
 * old objects go and the container shows again only as frames run, so the order of builds, clock
 * changes and frames matters in the tests.
 */
#include "play/PuzzleScene.h"

#include "engine/LogCapture.h"
#include "levels/LevelsCollection.h"

#include <glm/gtc/epsilon.hpp>

namespace {
// Compares each component with a tolerance, since centring and turning the boxes can leave small
// float errors.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-5f)))
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}
}  // namespace

TEST(PillarGenerator, LaysOutALineOnTheGridAroundTheContainersCentre) {
    PuzzleScene puzzle;
    puzzle.Build("2|3|1|300040");
    const PillarLevel& level = *puzzle.level;
    ASSERT_EQ(level.BoxItems.size(), 2u);
    EXPECT_EQ(level.BoxRemainCount, 2);
    // Cells run along z first, then x, then y. With depth 2, the digit 4 at index 4 is x 2, z 0,
    // because 2 * 2 + 0 = 4.
    EXPECT_EQ(level.BoxesData, (std::vector<int>{3, 0, 0, 0, 4, 0}));
    EXPECT_EQ(level.BoxIndexes, (std::vector<int>{0, -1, -1, -1, 1, -1}));
    // The container sits midway between the first and last cells: (3 - 1) / 2 = 1 in x, 0 in y and
    // (2 - 1) / 2 = 0.5 in z.
    ExpectNear(puzzle.container->localPosition(), {1.0f, 0.0f, 0.5f}, "container");

    struct Expected {
        MoveDirections direction;
        std::uint32_t dataIndex;
        glm::vec3 world;
        glm::vec3 local;
        glm::vec3 arrow;  // the box's own +z
    };
    // World positions equal the cell coordinates, and local ones are those less the container's
    // position: x 2 - 1 = 1 and z 0 - 0.5 = -0.5. A Forward box points toward -z.
    const Expected expected[] = {
        {MoveDirections::Forward, 0, {0, 0, 0}, {-1, 0, -0.5f}, {0, 0, -1}},
        {MoveDirections::Back, 4, {2, 0, 0}, {1, 0, -0.5f}, {0, 0, 1}},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        const BoxItem& box = *level.BoxItems[i].get();
        const Expected& e = expected[i];
        EXPECT_EQ(box.MoveDir, e.direction);
        EXPECT_EQ(box.DataIndex, e.dataIndex);
        EXPECT_EQ(box.pillarLevel, &level);
        EXPECT_EQ(&box.transform().parent()->gameObject(), &puzzle.container->gameObject());
        ExpectNear(box.transform().position(), e.world, "box world position");
        ExpectNear(box.transform().localPosition(), e.local, "box local position");
        ExpectNear(box.transform().forward(), e.arrow, "box arrow");
        EXPECT_EQ(glm::ivec3(box.x, box.y, box.z), glm::ivec3(e.world));
    }
}

TEST(PillarGenerator, NumbersTheBoxesInCellOrderAndKeepsCellsWithoutABox) {
    PuzzleScene puzzle;
    LogCapture log;
    // Five columns of three cells; 0 and 8 make no box, 8 still occupies its cell.
    puzzle.Build("3|5|1|123456080123456");
    const PillarLevel& level = *puzzle.level;
    EXPECT_EQ(level.BoxRemainCount, 12);
    EXPECT_EQ(level.BoxItems.size(), 12u);
    EXPECT_EQ(level.BoxesData, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 8, 0, 1, 2, 3, 4, 5, 6}));
    // Slots count boxes, not cells: cells 6 to 8 get -1, so cell 9 takes slot 6. The 8 stays in
    // BoxesData although it has no slot.
    EXPECT_EQ(level.BoxIndexes, (std::vector<int>{0, 1, 2, 3, 4, 5, -1, -1, -1, 6, 7, 8, 9, 10, 11}));
    // The two lists must lead back to each other: a box's DataIndex finds the cell that holds its
    // own slot.
    for (std::size_t i = 0; i < level.BoxItems.size(); ++i) {
        EXPECT_EQ(level.BoxIndexes[level.BoxItems[i]->DataIndex], static_cast<int>(i));
    }
    EXPECT_TRUE(log.Lines().empty()) << "a cell without a box is no fault";
}

TEST(PillarGenerator, AnEmptyLevelBuildsNoBox) {
    PuzzleScene puzzle;
    puzzle.Build("2|2|2|00000000");
    EXPECT_EQ(puzzle.level->BoxRemainCount, 0);
    EXPECT_TRUE(puzzle.level->BoxItems.empty());
    EXPECT_EQ(puzzle.level->BoxIndexes, std::vector<int>(8, -1));
    EXPECT_EQ(puzzle.container->childCount(), 0);
}

TEST(PillarGenerator, ABuildRecyclesThePreviousBoxesAndShowsThePillarAgainOnRealTime) {
    PuzzleScene puzzle;
    EventLog events;
    puzzle.Build("2|3|1|300040");
    puzzle.Frames(1);
    puzzle.Tap(0, 0, 0);  // this one is on its way out and stays so
    // Held apart from the level, because the next build replaces BoxItems and the old boxes must
    // still be followed to their end.
    std::vector<Ref<BoxItem>> old(puzzle.level->BoxItems.begin(), puzzle.level->BoxItems.end());
    // Drops whatever the first build and the tap raised, so the count below covers the rebuild
    // alone.
    events.names.clear();

    puzzle.scene.time().timeScale = 0.0f;  // the pillar comes back on real time
    LevelData data;
    ASSERT_TRUE(puzzle.parser.ParseLine("1|2|1|65", data));
    puzzle.generator->GenerateLevel(data, puzzle.container);
    EXPECT_FALSE(puzzle.container->gameObject().activeSelf()) << "hidden while it is rebuilt";
    ASSERT_EQ(puzzle.level->BoxItems.size(), 2u);
    for (const Ref<BoxItem>& box : old) {
        for (const Ref<BoxItem>& fresh : puzzle.level->BoxItems) EXPECT_NE(box.address(), fresh.address());
        EXPECT_TRUE(PuzzleScene::Removed(*box));
    }
    EXPECT_EQ(events.Count("BoxStopMove"), 2) << "one per old box";
    EXPECT_EQ(old[1]->transform().parent(), puzzle.container) << "the untapped old box stays until destroyed";

    puzzle.scene.time().timeScale = 1.0f;
    puzzle.Frames(7);  // 0.1 s: the old boxes are gone
    for (const Ref<BoxItem>& box : old) EXPECT_FALSE(box.alive());
    EXPECT_EQ(puzzle.container->childCount(), 2);
    // Scaled time stops again after those 7 frames. A delay counted on it would not run out, and
    // the container would stay hidden.
    puzzle.scene.time().timeScale = 0.0f;
    puzzle.Frames(3);  // 0.15 s of real time
    EXPECT_TRUE(puzzle.container->gameObject().activeSelf());
    EXPECT_EQ(puzzle.level->BoxRemainCount, 2);
}

TEST(PillarGenerator, ALevelRebuiltBeforeItWasEverShownGoesCleanly) {
    PuzzleScene puzzle;
    EventLog events;
    LevelData first;
    LevelData second;
    ASSERT_TRUE(puzzle.parser.ParseLine("1|3|1|444", first));
    ASSERT_TRUE(puzzle.parser.ParseLine("1|2|1|44", second));
    puzzle.generator->GenerateLevel(first, puzzle.container);
    std::vector<Ref<BoxItem>> unseen(puzzle.level->BoxItems.begin(), puzzle.level->BoxItems.end());
    puzzle.generator->GenerateLevel(second, puzzle.container);  // the pillar was never shown
    // One event for each of the first level's three boxes, though their container was never
    // active.
    EXPECT_EQ(events.Count("BoxStopMove"), 3);
    EXPECT_EQ(puzzle.level->BoxRemainCount, 2);
    EXPECT_EQ(puzzle.level->Data.Width, 2) << "the level state holds the level built";
    puzzle.Frames(10);
    for (const Ref<BoxItem>& box : unseen) EXPECT_FALSE(box.alive());
    EXPECT_EQ(puzzle.container->childCount(), 2);
    EXPECT_TRUE(puzzle.container->gameObject().activeSelf()) << "shown again 0.15 s later";
}

TEST(PillarGenerator, WrapsLevelIndexesPastTheEndOfALongCollection) {
    struct Case {
        std::uint32_t entries;
        int index;
        int built;
    };
    // With 70 entries the wrapped rows fit 59 + (index - 59) % 10: 70 gives 60, 78 gives 68 and 79
    // returns to 59, so the last entry, 69, is not replayed. With 61 entries only entry 59
    // repeats, and with 60 the index passes through unchanged.
    const Case cases[] = {
        {61, 60, 60}, {61, 61, 59}, {61, 75, 59}, {70, 69, 69},   {70, 70, 60},
        {70, 78, 68}, {70, 79, 59}, {60, 60, 60}, {60, 100, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PillarGenerator::WrapLevelIndex(c.index, c.entries), c.built) << c.entries << " entries, index " << c.index;
    }
}

TEST(PillarGenerator, BuildsTheCollectionsEntryAndKeepsTheBoardWhenItDoesNotParse) {
    LevelsCollection::Reset();
    LevelsCollection collection;
    // Entry i is a one-box level of 80 cells, the box in cell i; the last entry is empty, as after
    // a final line break.
    std::vector<std::string> lines;
    for (int i = 0; i < 69; ++i) {
        std::string cells(80, '0');
        cells[static_cast<std::size_t>(i)] = '4';
        lines.push_back("20|4|1|" + cells);
    }
    lines.emplace_back("");
    collection.AddLevels(lines);
    PuzzleScene puzzle;
    // Each entry has its only box in the cell of its own number, so the box's DataIndex tells
    // which entry was built.
    const auto builtEntry = [&puzzle] { return static_cast<int>(puzzle.level->BoxItems[0]->DataIndex); };
    puzzle.generator->Init(&puzzle.boxTemplate, puzzle.container, &collection, &puzzle.parser);

    puzzle.generator->GenerateLevel(70);
    EXPECT_EQ(builtEntry(), 60) << "index 70 of 70 entries replays entry 60";
    puzzle.generator->GenerateLevel(3);
    EXPECT_EQ(builtEntry(), 3);
    EXPECT_EQ(puzzle.level->BoxRemainCount, 1);

    LogCapture log;
    // Index 69 is still inside the 70 entries, so it is not wrapped and the empty text reaches the
    // parser.
    puzzle.generator->GenerateLevel(69);  // the empty last entry
    // Data is emptied while the box list and count keep entry 3's board, so after a failed parse
    // Data does not describe the boxes in place.
    EXPECT_TRUE(puzzle.level->Data.IsEmpty());
    EXPECT_EQ(puzzle.level->BoxItems.size(), 1u) << "the previous board stays";
    EXPECT_EQ(puzzle.level->BoxRemainCount, 1);
    EXPECT_TRUE(log.Contains("Parse level index: 69"));
    LevelsCollection::Reset();
}
