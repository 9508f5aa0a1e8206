/*
 * Checks what a tap does to the level's data. A box with a clear path is taken out of the cells
 * within the tap itself, a blocked one leaves cells, indexes and count as they were, and the
 * level's OnBoxTouched callback is expected once in both cases. The tests compare that data before
 * and after a tap, and use a recorded event list to pin down the order in which listeners hear of
 * it.
 */
#include "play/PuzzleScene.h"

namespace {
// What the level holds when the game controller hears of a tap.
struct Touched {
    int count = 0;
    // No real count is -1, so this value still standing after a tap shows that the callback did
    // not run.
    int remainSeen = -1;
    std::vector<std::string> eventsBefore;
};

// The callback keeps references to all three arguments, so they must live as long as it can be
// called. Count and event names are copied during the call; whatever happens afterwards does not
// show in them.
void Listen(PuzzleScene& puzzle, const EventLog& events, Touched& touched) {
    puzzle.level->OnBoxTouched = [&puzzle, &events, &touched](BoxItem&) {
        ++touched.count;
        touched.remainSeen = puzzle.level->BoxRemainCount;
        touched.eventsBefore = events.names;
    };
}
}  // namespace

TEST(BoxMoveValidator, AFreeBoxLeavesAtOnceAndTheBoxBehindItIsFreeNextFrame) {
    PuzzleScene puzzle;
    EventLog events;
    Touched touched;
    Listen(puzzle, events, touched);
    // A column of two Forward boxes: the back one is blocked by the front one.
    puzzle.Build("2|1|1|33");
    puzzle.Frames(1);
    BoxItem& front = *puzzle.BoxAt(0, 0, 0);
    BoxItem& back = *puzzle.BoxAt(0, 0, 1);
    std::vector<int> cellsWhenTaken;
    // Removes the listener even when an ASSERT leaves the test early. GameEvents outlives the
    // test, and a listener left behind would write to a local vector that is gone.
    struct Listening {
        ListenerId id;
        ~Listening() { GameEvents::OnTakedBox.Remove(id); }
    } listening{GameEvents::OnTakedBox.Add([&] { cellsWhenTaken = puzzle.level->BoxesData; })};

    ASSERT_TRUE(PuzzleScene::Tap(front));
    // The front cell comes first: {3, 3} becomes {0, 3}. Its index turns to -1 while the back box
    // keeps index 1, so the remaining boxes are not renumbered.
    EXPECT_EQ(puzzle.level->BoxesData, (std::vector<int>{0, 3}));
    EXPECT_EQ(puzzle.level->BoxIndexes, (std::vector<int>{-1, 1}));
    EXPECT_EQ(puzzle.level->BoxRemainCount, 1);
    EXPECT_EQ(cellsWhenTaken, (std::vector<int>{0, 3})) << "the cell is clear before anyone hears of it";
    EXPECT_EQ(events.names, (std::vector<std::string>{"OnTakedBox", "BoxStartMove"})) << "taken first, then the exit handlers";
    EXPECT_EQ(touched.count, 1);
    EXPECT_EQ(touched.remainSeen, 1) << "the controller sees the lower count";
    // Equal lists mean that no event followed the callback: the controller is told last.
    EXPECT_EQ(touched.eventsBefore, events.names);

    puzzle.Frames(1);
    ASSERT_TRUE(PuzzleScene::Tap(back));
    EXPECT_TRUE(PuzzleScene::Removed(back)) << "free while the first is still on its way out";
    EXPECT_FALSE(front.isDestroyed());
    EXPECT_EQ(puzzle.level->BoxRemainCount, 0) << "the last box: 0 by the time the controller hears of it";
    EXPECT_EQ(touched.remainSeen, 0);
}

TEST(BoxMoveValidator, ABlockedTapChangesNothingButStillReachesTheController) {
    struct Case {
        const char* name;
        const char* line;
        glm::ivec3 tapped;
    };
    // The Right box at x 0 is tapped each time; what stops it stands at x 1, at x 4 and, as a cell
    // of code 8, at x 2.
    const Case cases[] = {
        {"obstacle right in front", "1|2|1|64", {0, 0, 0}},
        {"obstacle far along the path", "1|5|1|60004", {0, 0, 0}},
        {"a cell without a box blocks too", "1|3|1|608", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        PuzzleScene puzzle;
        EventLog events;
        Touched touched;
        Listen(puzzle, events, touched);
        puzzle.Build(c.line);
        puzzle.Frames(1);
        const std::vector<int> cells = puzzle.level->BoxesData;
        const std::vector<int> indexes = puzzle.level->BoxIndexes;
        const int remain = puzzle.level->BoxRemainCount;
        ASSERT_TRUE(puzzle.Tap(c.tapped.x, c.tapped.y, c.tapped.z)) << c.name;
        EXPECT_EQ(puzzle.level->BoxesData, cells) << c.name;
        EXPECT_EQ(puzzle.level->BoxIndexes, indexes) << c.name;
        EXPECT_EQ(puzzle.level->BoxRemainCount, remain) << c.name;
        EXPECT_EQ(events.Count("OnTakedBox"), 0) << c.name;
        EXPECT_EQ(touched.count, 1) << c.name << ": a blocked tap costs a move too";
    }
}

TEST(BoxMoveValidator, APathOfCellsEmptiedEarlierIsFree) {
    PuzzleScene puzzle;
    // Cells 6, 3, 4: the Right box at x 0 has two boxes in its way. Those two leave along z, where
    // a level one cell deep holds nothing to stop them.
    puzzle.Build("1|3|1|634");
    puzzle.Frames(1);
    ASSERT_TRUE(puzzle.Tap(0, 0, 0));
    EXPECT_FALSE(PuzzleScene::Removed(*puzzle.level->BoxItems[0])) << "blocked at first";
    puzzle.Seconds(0.6f);  // the punch down the line is over
    puzzle.Tap(1, 0, 0);
    puzzle.Tap(2, 0, 0);
    puzzle.Frames(1);
    ASSERT_TRUE(puzzle.Tap(0, 0, 0));
    EXPECT_TRUE(PuzzleScene::Removed(*puzzle.level->BoxItems[0]));
    EXPECT_EQ(puzzle.level->BoxRemainCount, 0);
}

TEST(BoxMoveValidator, RemovingABoxTwiceLowersTheCountOnce) {
    PuzzleScene puzzle;
    puzzle.Build("1|2|1|44");
    BoxRecycle& recycle = *puzzle.BoxAt(0, 0, 0)->Recycle();
    recycle.RemoveBoxData();
    // The second call has to notice that the box is already out. Lowering the count again would
    // give 0, and a level with one box left would count as empty.
    recycle.RemoveBoxData();
    EXPECT_TRUE(recycle.IsRemoved());
    EXPECT_EQ(puzzle.level->BoxRemainCount, 1);
    EXPECT_EQ(puzzle.level->BoxesData, (std::vector<int>{0, 4}));
    EXPECT_EQ(puzzle.level->BoxIndexes, (std::vector<int>{-1, 1}));
}
