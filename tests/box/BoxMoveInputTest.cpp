/*
 * Puts a box or its level into a state where a tap must not count, then taps it and compares the
 * level before and after. The first tap or the level state creates the situation, a few frames let
 * it get under way, and only then are the event log and the touch callback attached. A second tap
 * must leave the cells, the events and the move charge alone, though the recognizer accepts it.
 */
#include "play/PuzzleScene.h"

namespace {
// The first three are reached by real taps and differ in which box moves; NotPlaying sets the
// level state directly and leaves the boxes at rest.
enum class Setup { SlidingOut, InApproach, PushedByANeighbour, NotPlaying };

struct Case {
    const char* name;
    Setup setup;
    // Read only in the NotPlaying setup; the other setups run in the state the level was built
    // with.
    LevelStates state = LevelStates::OnPlay;
};
}  // namespace

TEST(BoxMoveInput, IgnoresTapsThatCannotCountAndChargesNothingForThem) {
    const Case cases[] = {
        {"a box still sliding out", Setup::SlidingOut},
        {"a box in its own approach", Setup::InApproach},
        {"a box pushed by a neighbour's bump", Setup::PushedByANeighbour},
        {"no level started", Setup::NotPlaying, LevelStates::None},
        {"paused", Setup::NotPlaying, LevelStates::Paused},
        {"during the intro", Setup::NotPlaying, LevelStates::Transition},
        {"won", Setup::NotPlaying, LevelStates::Win},
        {"lost", Setup::NotPlaying, LevelStates::Lose},
    };
    for (const Case& c : cases) {
        PuzzleScene puzzle;
        // x 0: Right, blocked two cells away by the Back box at x 3; x 3 is free;
        // x 4: Left, blocked right in front by x 3.
        puzzle.Build("1|5|1|60045");
        puzzle.Frames(1);
        BoxItem* target = nullptr;
        switch (c.setup) {
            case Setup::SlidingOut:
                target = puzzle.BoxAt(3, 0, 0);
                ASSERT_TRUE(PuzzleScene::Tap(*target));
                break;
            case Setup::InApproach:
                target = puzzle.BoxAt(0, 0, 0);
                ASSERT_TRUE(PuzzleScene::Tap(*target));
                ASSERT_TRUE(target->IsPunching);
                break;
            case Setup::PushedByANeighbour:
                target = puzzle.BoxAt(3, 0, 0);
                ASSERT_TRUE(puzzle.Tap(4, 0, 0));
                ASSERT_TRUE(target->IsPunching);
                break;
            case Setup::NotPlaying:
                target = puzzle.BoxAt(3, 0, 0);
                puzzle.level->State = c.state;
                break;
        }
        puzzle.Frames(2);
        // Created after the setup tap, as is the callback below, so the events and the charge of
        // that first tap are not counted.
        EventLog events;
        int charged = 0;
        puzzle.level->OnBoxTouched = [&](BoxItem&) { ++charged; };
        // Copied after the setup, because a box sliding out has already cleared its own cell.
        const std::vector<int> cells = puzzle.level->BoxesData;
        EXPECT_TRUE(PuzzleScene::Tap(*target)) << c.name << ": the recognizer took the tap";
        EXPECT_EQ(charged, 0) << c.name;
        EXPECT_TRUE(events.names.empty()) << c.name;
        EXPECT_EQ(puzzle.level->BoxesData, cells) << c.name;
    }
}

TEST(BoxMoveInput, AFreshLevelStateTakesATapWithoutAController) {
    PuzzleScene puzzle;
    puzzle.Build("1|1|1|4");
    ASSERT_TRUE(puzzle.Tap(0, 0, 0)) << "the do-nothing callback is there before anyone sets it";
    EXPECT_EQ(puzzle.level->BoxRemainCount, 0);
}
