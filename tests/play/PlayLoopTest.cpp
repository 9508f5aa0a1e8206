// The play loop on the whole game: level starts, budgets, moves, wins and losses, what is saved
// when, the pause, the revive, the camera and the end of the levels.
#include "play/PlayGame.h"

#include "engine/graphics/ParticleEmitter.h"
#include "levels/KubroLevelsParser.h"

#include <glm/gtc/epsilon.hpp>

namespace {
// Matches the whole string, so an entry that carries a level number, such as "OnNewLevel:60",
// counts only when the number is asked for too. An empty log gives 0.
int Count(const std::vector<std::string>& events, const std::string& name) {
    int count = 0;
    for (const std::string& event : events) count += event == name ? 1 : 0;
    return count;
}

// A line that does not parse fails the running test and is printed, but the test goes on with
// whatever the parser left in the data. It is EXPECT and not ASSERT because a fatal assertion
// cannot stand in a function that returns a value.
LevelData Parse(const std::string& line) {
    LevelData data;
    EXPECT_TRUE(KubroLevelsParser().ParseLine(line, data)) << line;
    return data;
}
}  // namespace

// The extra moves depend on the level number, not just on the boxes: 9 + 100 on level 3, 45 + 45 /
// 10 + 4 = 53 on level 8, 9 + 0 + 4 = 13 on level 11, 60 + 70 on level 12 and 80 + 25 on level 31.
TEST(PlayLoop, AFreshLevelGetsItsBoxesPlusTheExtraMovesOfItsLevel) {
    struct Case {
        int level;
        int boxes;
        int moves;
    };
    const Case cases[] = {{3, 9, 109}, {8, 45, 53}, {11, 9, 13}, {12, 60, 130}, {31, 80, 105}};
    // Up to 20 boxes a row, in as many rows as it takes; every box is free.
    const auto slab = [](int boxes) {
        // Rounds up: 45 boxes take (45 + 19) / 20 = 3 rows. The cell text covers the whole grid,
        // so 60 - 45 = 15 zeros follow the boxes.
        const int rows = (boxes + 19) / 20;
        return "1|20|" + std::to_string(rows) + "|" + std::string(static_cast<std::size_t>(boxes), '3') +
               std::string(static_cast<std::size_t>(rows * 20 - boxes), '0');
    };
    // Levels count from 1 and the vector from 0, so level 31 is index 30 and 31 lines are just
    // enough. The one-box rows in between keep the numbering.
    std::vector<std::string> lines(31, Row(1));
    for (const Case& c : cases) lines[static_cast<std::size_t>(c.level - 1)] = slab(c.boxes);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    PlayGame play(text);
    for (const Case& c : cases) {
        play.game().OnPlayLevelClicked(c.level);
        EXPECT_EQ(play.level().BoxItems.size(), static_cast<std::size_t>(c.boxes)) << c.level;
        EXPECT_EQ(play.level().RemainMoveCount, c.moves) << c.level;
        // No frame has run since the click, so the level is still in its intro.
        EXPECT_EQ(play.level().State, LevelStates::Transition) << c.level;
    }
}

TEST(PlayLoop, TheDecidingTapEndsTheLevelAndSavesWhatToStartNext) {
    struct Case {
        const char* name;
        const char* line;  // level 7
        int tapX;
        LevelStates state;
        const char* saved;
        const char* event;
    };
    const Case cases[] = {
        {"the last box on the last move wins", "1|1|1|3", 0, LevelStates::Win, "8", "Win"},
        // A Right box against a Back box: blocked, and the move is gone.
        {"a blocked tap on the last move loses", "1|2|1|64", 0, LevelStates::Lose, "7", "Lose"},
    };
    for (const Case& c : cases) {
        std::string text = Rows(6) + c.line + "\n" + Rows(3);
        PlayGame play(text);
        play.game().OnPlayLevelClicked(7);
        play.UntilPlayable();
        play.level().RemainMoveCount = 1;
        const int easyBefore = play.manager().playerData->LevelEasy;
        ASSERT_TRUE(play.Tap(c.tapX, 0, 0)) << c.name;
        EXPECT_EQ(play.level().RemainMoveCount, 0) << c.name;
        EXPECT_EQ(play.level().State, c.state) << c.name;
        EXPECT_EQ(play.Saved(), c.saved) << c.name << ": saved at once, before the level-end screen";
        EXPECT_EQ(play.manager().playerData->LevelEasy, easyBefore + (c.state == LevelStates::Win ? 1 : 0)) << c.name;
        EXPECT_TRUE(play.Shown()) << c.name << ": the pillar stays for a second";
        EXPECT_EQ(Count(play.events, c.event), 0) << c.name;
        play.Seconds(1.0f);
        EXPECT_EQ(Count(play.events, c.event), 1) << c.name;
        EXPECT_FALSE(play.Shown()) << c.name;
        // Reopened, the app starts the saved level afresh.
        play.Relaunch();
        EXPECT_EQ(play.level().CurrentLevel, std::stoi(c.saved)) << c.name;
        EXPECT_EQ(play.level().RemainMoveCount, 2 + 2 / 10 + 4) << c.name << ": a fresh budget";
    }
}

// A level line gives depth, width, height; the saved text gives level, moves, width, height,
// depth. So "2|3|1" comes back as "3,1,2". Level 1 with two boxes has 2 + 100 = 102 moves, and
// each removing tap takes one move and turns the box's digit into 0.
TEST(PlayLoop, TheBoardIsSavedAtTheStartAndAfterEveryMove) {
    PlayGame play("2|3|1|300040\n" + Rows(2));
    EXPECT_EQ(play.Saved(), "1,102,3,1,2|300040") << "the start-up started level 1";
    play.UntilPlayable();
    ASSERT_TRUE(play.Tap(0, 0, 0));
    EXPECT_EQ(play.Saved(), "1,101,3,1,2|000040");
    // Within a layer the cells run along z first, so with depth 2 the cell at x 2, z 0 has index 2
    // * 2 + 0 = 4, where the digit 4 stands.
    ASSERT_TRUE(play.Tap(2, 0, 0));  // the Back box
    EXPECT_EQ(play.Saved(), "2") << "the winning tap: the full state, then the next level's number";
    // Quitting within the second before the win screen keeps that.
    play.Relaunch();
    EXPECT_EQ(play.level().CurrentLevel, 2);
}

TEST(PlayLoop, ASavedTextThatDoesNotReadStartsWhereTheProgressStandsOrItsLevelAfresh) {
    // A player through the easy band, at level 14 of the medium one.
    const int progress = 14;
    struct Case {
        const char* saved;
        int level;
        bool keptAside;  // damaged: kept in the store as it was
    };
    const Case cases[] = {
        {"", 1, false},
        {"12", 12, false},
        {"0", 1, false},
        {"-3", 1, false},
        {"twelve", progress, true},
        {"1,101,3,1,2|00004", progress, true},      // one cell short
        {"1,101,3,1|000040", progress, true},       // four numbers
        {"1,101,3,1,2|0000a0", progress, true},     // a letter among the cells
        {"1,101,3,1,2|0000|40", progress, true},    // two '|'
        {"0,101,3,1,2|000040", progress, true},     // a level below 1
        {"1,101,65536,65536,2|0", progress, true},  // sizes whose product overflows
        {"1,101,-3,-1,2|000040", progress, true},
        {"1,101,21,1,1|000000000000000000000", progress, true},  // a side past the largest pillar
        // Numbers no game writes: the level past any playable one, the moves past any budget.
        {"2147483647", progress, true},
        {"2147483647,50,2,1,1|33", progress, true},
        {"2,-2147483648,2,1,1|33", 2, true},  // the level itself is kept, started afresh
        {"3,2147483647,2,1,1|33", 3, true},
    };
    PlayGame play(Rows(20));
    int kept = 0;
    for (const Case& c : cases) {
        play.manager().playerData->LevelEasy = 11;
        play.manager().playerData->LevelMedium = progress;
        play.RelaunchWithSaved(c.saved);
        EXPECT_EQ(play.level().CurrentLevel, c.level) << c.saved;
        EXPECT_EQ(play.level().BoxItems.size(), 2u) << c.saved << ": that level's line, built afresh";
        // Two boxes and the extra moves of the level: 100 up to level 5, 70 from 12 to 30.
        EXPECT_EQ(play.level().RemainMoveCount, c.level >= 12 ? 72 : 102) << c.saved << ": with a fresh budget";
        EXPECT_EQ(play.Saved().substr(0, play.Saved().find(',')), std::to_string(c.level)) << c.saved;
        // Under the next free number, and on disk with the level start that saved over it.
        const std::string aside = std::string(GameManager::KEY_UNREADABLE_LEVEL_PLAYING) + std::to_string(kept + 1);
        play.Relaunch();
        KeyValueStore& store = *play.scene().GetService<KeyValueStore>();
        EXPECT_EQ(store.GetString(aside, "<absent>"), c.keptAside ? c.saved : "<absent>") << c.saved;
        if (c.keptAside) ++kept;
        // The first move and the win after it stay within the numbers.
        play.UntilPlayable();
        ASSERT_TRUE(play.Tap(0, 0, 0)) << c.saved;
        ASSERT_TRUE(play.Tap(1, 0, 0)) << c.saved;
        EXPECT_EQ(play.level().State, LevelStates::Win) << c.saved;
        EXPECT_EQ(play.Saved(), std::to_string(c.level + 1)) << c.saved;
    }
}

// The highest level number a save holds is one the next start plays: winning it saves it again.
TEST(PlayLoop, WinningTheHighestLevelSavesALevelTheNextStartPlays) {
    const int highest = 1'000'000;
    PlayGame play(Rows(62));  // past level 60 the levels after the first sixty replay
    play.RelaunchWithSaved(std::to_string(highest));
    ASSERT_EQ(play.level().CurrentLevel, highest);
    play.UntilPlayable();
    ASSERT_TRUE(play.Tap(0, 0, 0));
    ASSERT_TRUE(play.Tap(1, 0, 0));
    ASSERT_EQ(play.level().State, LevelStates::Win);
    EXPECT_EQ(play.Saved(), std::to_string(highest));
    play.Relaunch();
    EXPECT_EQ(play.level().CurrentLevel, highest) << "not refused for level 1";
    const KeyValueStore& store = *play.scene().GetService<KeyValueStore>();
    EXPECT_FALSE(store.HasKey(std::string(GameManager::KEY_UNREADABLE_LEVEL_PLAYING) + "1"));
    // The win screen's NEXT plays it again too.
    play.game().NextGame();
    EXPECT_EQ(play.level().CurrentLevel, highest);
    EXPECT_EQ(play.level().BoxItems.size(), 2u);
}

// The saved board is 3 x 1 x 2 with one box, while level 3's own line is a row of two. One box and
// 50 moves can therefore come only from the saved text, not from the level list.
TEST(PlayLoop, AFullSavedStateIsRestoredWithItsMovesAndOnlyItsBoxes) {
    PlayGame play("2|3|1|300040\n" + Rows(4));
    play.RelaunchWithSaved("3,50,3,1,2|000040");
    EXPECT_EQ(play.level().CurrentLevel, 3);
    EXPECT_EQ(play.level().RemainMoveCount, 50) << "no new budget";
    EXPECT_EQ(play.level().BoxRemainCount, 1);
    ASSERT_NE(play.BoxAt(2, 0, 0), nullptr);
    EXPECT_EQ(play.BoxAt(0, 0, 0), nullptr);
    EXPECT_EQ(play.Saved(), "3,50,3,1,2|000040") << "nothing saved until a move";
    EXPECT_EQ(play.level().State, LevelStates::Transition);
    play.UntilPlayable();
    EXPECT_EQ(play.level().State, LevelStates::OnPlay);
    ASSERT_TRUE(play.Tap(2, 0, 0));
    EXPECT_EQ(play.level().State, LevelStates::Win);
    EXPECT_EQ(play.Saved(), "4");
}

// The cases share one game. The first ends with level 1 in play and the second in the intro of
// level 2; neither is paused, so choosing level 1 at the top of the next pass starts it afresh.
TEST(PlayLoop, ChoosingTheLevelResumesItOnlyWhenItIsPaused) {
    struct Case {
        const char* name;
        bool pause;
        int chosen;
        bool rebuilt;
        LevelStates state;
    };
    const Case cases[] = {
        {"the paused current level resumes", true, 1, false, LevelStates::OnPlay},
        {"another level while paused", true, 2, true, LevelStates::Transition},
        {"the current level while playing", false, 1, true, LevelStates::Transition},
    };
    PlayGame play(Rows(3));
    for (const Case& c : cases) {
        play.game().OnPlayLevelClicked(1);
        play.UntilPlayable();
        if (c.pause) play.game().PauseGame();
        EXPECT_EQ(play.Shown(), !c.pause) << c.name;
        // The first box's address tells a resume from a rebuild: a resumed level keeps its box
        // objects, a new start makes others. The pointer is only compared and must not be followed
        // after the click, as its box may be gone.
        const BoxItem* before = play.level().BoxItems[0].get();
        play.game().OnPlayLevelClicked(c.chosen);
        EXPECT_EQ(play.level().BoxItems[0].get() != before, c.rebuilt) << c.name;
        EXPECT_EQ(play.level().State, c.state) << c.name;
        EXPECT_EQ(play.level().CurrentLevel, c.chosen) << c.name;
        EXPECT_TRUE(play.Shown()) << c.name;
    }
}

TEST(PlayLoop, PauseAndResumeWorkOnlyFromTheirOwnStates) {
    PlayGame play(Rows(2));
    // Puts the level back into its intro, so the pause that follows arrives in the wrong state and
    // must change nothing.
    play.game().RestartGame();
    play.game().PauseGame();
    EXPECT_EQ(play.level().State, LevelStates::Transition) << "no pause during the intro";
    EXPECT_TRUE(play.Shown());
    play.UntilPlayable();
    play.game().ResumeGame();
    EXPECT_EQ(play.level().State, LevelStates::OnPlay) << "nothing to resume";
    play.game().PauseGame();
    EXPECT_EQ(play.level().State, LevelStates::Paused);
    const int moves = play.level().RemainMoveCount;
    // The tap's own result is left unchecked; the move count before and after it decides.
    play.Tap(0, 0, 0);
    EXPECT_EQ(play.level().RemainMoveCount, moves) << "no move while paused";
    play.game().ResumeGame();
    EXPECT_EQ(play.level().State, LevelStates::OnPlay);
    EXPECT_TRUE(play.Shown());
}

// The Right box in the first cell is blocked by its neighbour, so the tap spends the last move and
// removes nothing. All three boxes must still stand after the revive, and the saved cells still
// read 644.
TEST(PlayLoop, ReviveGivesExactlyTheMovesAndLeavesTheBoard) {
    PlayGame play("1|3|1|644\n" + Rows(2));
    play.UntilPlayable();
    play.level().RemainMoveCount = 1;
    ASSERT_TRUE(play.Tap(0, 0, 0));
    ASSERT_EQ(play.level().State, LevelStates::Lose);
    play.Seconds(1.0f);
    ASSERT_FALSE(play.Shown());
    play.game().Revive(10);
    EXPECT_EQ(play.level().RemainMoveCount, 10);
    EXPECT_EQ(play.level().State, LevelStates::OnPlay);
    EXPECT_TRUE(play.Shown());
    EXPECT_EQ(play.level().BoxRemainCount, 3);
    EXPECT_EQ(play.Saved(), "1,10,3,1,1|644") << "the bought moves are saved at once";
    play.Seconds(0.6f);  // the bump is over
    // The box at the far end is free. Its tap takes the moves from 10 to 9 and clears only the
    // third digit, so play and saving go on as before the loss.
    ASSERT_TRUE(play.Tap(2, 0, 0));
    EXPECT_EQ(play.Saved(), "1,9,3,1,1|640");
}

TEST(PlayLoop, AKillOnTheWinScreenKeepsTheWinsCoinsAndGoesOnWithTheNextLevel) {
    PlayGame play(Rows(3));
    play.UntilPlayable();
    ASSERT_TRUE(play.Tap(0, 0, 0));
    play.Seconds(0.7f);
    ASSERT_TRUE(play.Tap(1, 0, 0));
    play.Seconds(1.5f);  // the win screen is up; Next was never pressed
    ASSERT_EQ(play.level().State, LevelStates::Win);
    play.Relaunch();
    EXPECT_EQ(play.manager().playerData->Coins, 200) << "a win pays 200 coins";
    EXPECT_EQ(play.manager().playerData->LevelEasy, 2);
    EXPECT_EQ(play.level().CurrentLevel, 2);
}

// A loss saves only the level number. Without the save made by the revive, the relaunch would
// start level 1 afresh with 3 + 100 = 103 moves instead of the 10 that were bought.
TEST(PlayLoop, AKillRightAfterARevivePlaysOnWithTheBoughtMoves) {
    PlayGame play("1|3|1|644\n" + Rows(2));
    play.UntilPlayable();
    play.level().RemainMoveCount = 1;
    ASSERT_TRUE(play.Tap(0, 0, 0));
    play.Seconds(1.0f);
    play.game().Revive(10);
    play.Relaunch();
    play.UntilPlayable();
    EXPECT_EQ(play.level().CurrentLevel, 1);
    EXPECT_EQ(play.level().RemainMoveCount, 10);
    EXPECT_EQ(play.level().BoxRemainCount, 3);
    EXPECT_EQ(play.level().State, LevelStates::OnPlay);
}

TEST(PlayLoop, TheCameraStandsFartherForLargerLevelsAndThePillarIsTilted) {
    struct Case {
        int depth, width, height;  // the largest side sets the distance
        float distance;
    };
    const Case cases[] = {{4, 4, 4, 30.0f}, {1, 11, 2, 45.0f}, {3, 2, 20, 60.0f}};
    PlayGame play(Rows(2));
    const Camera* camera = play.game().RotationCamera();
    for (const Case& c : cases) {
        // One Forward box in the first cell, the others empty.
        const std::string line = std::to_string(c.depth) + "|" + std::to_string(c.width) + "|" + std::to_string(c.height) + "|3" +
                                 std::string(static_cast<std::size_t>(c.depth * c.width * c.height - 1), '0');
        play.game().StartLevelData(Parse(line));
        const glm::vec3 centre = play.container().position();
        const glm::vec3 eye = camera->transform().position();
        // Aimed so the pillar's centre shows in the middle of the room the display leaves it.
        const glm::vec3 seen = camera->WorldToViewportPoint(centre);
        EXPECT_NEAR(seen.x, play.game().PlayArea().center().x, 1e-4f) << line;
        EXPECT_NEAR(seen.y, play.game().PlayArea().center().y, 1e-4f) << line;
        EXPECT_NEAR(eye.z, -c.distance, 1e-4f) << line;
        EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f) << line;
        const glm::vec3 tilt = play.container().localEulerAngles();
        EXPECT_TRUE(glm::all(glm::epsilonEqual(tilt, glm::vec3(336.0f, 312.0f, 24.0f), 1e-3f)))
            << line << ": " << tilt.x << " " << tilt.y << " " << tilt.z;
    }
}

TEST(PlayLoop, PastTheLastLevelTheReplayedLevelsFollow) {
    // Sixty levels and the empty entry after the last line break: Count 61. Level 60 is a row
    // of three, so its replay shows.
    std::string text = Rows(59) + Row(3) + "\n";
    PlayGame play(text);
    play.game().OnPlayLevelClicked(59);
    play.events.clear();
    play.game().NextGame();
    EXPECT_EQ(play.level().CurrentLevel, 60);
    EXPECT_EQ(play.level().BoxItems.size(), 3u);
    play.game().NextGame();
    // Level 61 would be the empty entry; from 62 on the builder replays level 60's line.
    EXPECT_EQ(play.level().CurrentLevel, 62) << "the numbers go on";
    EXPECT_EQ(play.level().BoxItems.size(), 3u) << "level 60 again, as the builder replays it";
    EXPECT_EQ(play.level().State, LevelStates::Transition) << "the player is never left without a level";
    EXPECT_EQ(play.events,
              (std::vector<std::string>{"LevelBeginLoading:60", "OnNewLevel:60", "LevelBeginLoading:62", "OnNewLevel:62"}));
}

TEST(PlayLoop, ARelaunchAfterWinningTheLastLevelStartsAPlayableLevel) {
    // Winning level 60 of sixty saves "61", the empty entry after the last line break.
    struct Case {
        std::string text;
        int expected;
    };
    const Case cases[] = {
        {Rows(59) + Row(3) + "\n", 62},  // the replay cycle follows
        {Rows(2) + Row(3) + "\n", 3},    // no replay cycle: the last level again
    };
    for (const Case& c : cases) {
        PlayGame play(c.text);
        // One past the last real level: 60 + 1 = 61 or 3 + 1 = 4. Both numbers fall on the empty
        // entry, from which the long list goes on to 62 and the short one back to 3.
        const int afterLast = c.expected == 62 ? 61 : 4;
        play.RelaunchWithSaved(std::to_string(afterLast));
        EXPECT_EQ(play.level().CurrentLevel, c.expected);
        // Only the last line has three boxes and the others have two, so the count shows which
        // line was built.
        EXPECT_EQ(play.level().BoxItems.size(), 3u) << "a board to play, not an empty one";
    }
}

// The entry after level 3 is the empty one, so NextGame finds nothing ahead and starts level 3
// again from its intro.
TEST(PlayLoop, ACollectionWithoutReplayedLevelsPlaysItsLastLevelAgain) {
    PlayGame play(Rows(2) + Row(3) + "\n");
    play.game().OnPlayLevelClicked(3);
    play.game().NextGame();
    EXPECT_EQ(play.level().CurrentLevel, 3);
    EXPECT_EQ(play.level().BoxItems.size(), 3u);
    EXPECT_EQ(play.level().State, LevelStates::Transition);
}

// Later entries are tried first: when level 2 builds nothing, level 3 starts. With nothing ahead
// the search goes back, so a broken level 3 gives level 2, and a chosen 121 or a saved 50 comes
// down to level 3.
TEST(PlayLoop, ALevelEntryThatBuildsNoBoardIsRefusedForTheNearestThatDoes) {
    struct Case {
        const char* name;
        std::string text;
        const char* how;  // "play", "next" (from the level before) or "saved"
        int asked;
        int started;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"an empty line", Row(2) + "\n\n" + Row(3) + "\n", "play", 2, 3, 3},
        {"a line that does not parse", Row(2) + "\nnot a level\n" + Row(3) + "\n", "play", 2, 3, 3},
        {"a board without a box", Row(2) + "\n1|2|1|00\n" + Row(3) + "\n", "play", 2, 3, 3},
        {"the next level does not parse", Row(2) + "\n1|2|x|33\n" + Row(3) + "\n", "next", 2, 3, 3},
        {"the last line does not parse", Rows(2) + "1|2|1\n", "play", 3, 2, 2},
        {"past the end of a short list", Rows(2) + Row(3) + "\n", "play", 121, 3, 3},
        {"a saved level past a short list", Rows(2) + Row(3) + "\n", "saved", 50, 3, 3},
    };
    for (const Case& c : cases) {
        PlayGame play(c.text);
        const std::string how = c.how;
        if (how == "play") play.game().OnPlayLevelClicked(c.asked);
        if (how == "next") {
            // Starts the level before, so that it is NextGame that asks for the bad entry.
            play.game().OnPlayLevelClicked(c.asked - 1);
            play.game().NextGame();
        }
        if (how == "saved") play.RelaunchWithSaved(std::to_string(c.asked));
        EXPECT_EQ(play.level().CurrentLevel, c.started) << c.name;
        EXPECT_EQ(play.level().BoxItems.size(), c.boxes) << c.name;
        EXPECT_EQ(play.level().BoxRemainCount, static_cast<int>(c.boxes)) << c.name;
        // The comma is part of the comparison, so "3," cannot match a number such as 30. A save
        // without a comma fails as well: npos + 1 wraps to 0 and the compared text is empty.
        EXPECT_EQ(play.Saved().substr(0, play.Saved().find(',') + 1), std::to_string(c.started) + ",")
            << c.name << ": the save names the level on the board";
        play.UntilPlayable();
        EXPECT_EQ(play.level().State, LevelStates::OnPlay) << c.name;
    }
}

// With no box there is nothing to tap, so the level start itself has to declare the win or the
// level could never end. The text is well formed, three cells for a 3 x 1 x 1 board, and so it is
// restored and not set aside as damaged.
TEST(PlayLoop, ARestoredLevelWithNoBoxLeftIsWonAtOnce) {
    PlayGame play(Rows(6, 3));
    const int easy = play.manager().playerData->LevelEasy;
    play.RelaunchWithSaved("5,50,3,1,1|000");
    EXPECT_EQ(play.level().CurrentLevel, 5);
    EXPECT_EQ(play.level().State, LevelStates::Win);
    EXPECT_EQ(play.Saved(), "6") << "the next start begins the next level";
    EXPECT_EQ(play.manager().playerData->LevelEasy, easy + 1);
    // Long enough for the delayed win event and for the end of the intro, which must neither raise
    // the event twice nor return the level to play.
    play.Seconds(1.0f);
    EXPECT_EQ(Count(play.events, "Win"), 1);
    EXPECT_EQ(play.level().State, LevelStates::Win) << "the intro's end does not put it back in play";
    play.Relaunch();
    EXPECT_EQ(play.level().CurrentLevel, 6);
    EXPECT_EQ(play.level().BoxRemainCount, 3);
}

TEST(PlayLoop, EveryWinThrowsConfettiThatIsDrawn) {
    // Wins on a small level and on a tall one, where the camera stands higher and farther.
    PlayGame play(Row(1) + "\n" + Row(1) + "\n1|1|12|3" + std::string(11, '0') + "\n");
    GameObject& confetti = *play.scene().Find("Confetti", true);
    const ParticleEmitter* emitter = confetti.GetComponent<ParticleEmitter>();
    for (int level = 1; level <= 3; ++level) {
        play.UntilPlayable();
        ASSERT_TRUE(play.Tap(0, 0, 0)) << level;
        ASSERT_EQ(play.level().State, LevelStates::Win) << level;
        // Thirty frames of 1/60 s are half a second, which is inside the second between the
        // winning tap and the win screen.
        for (int frame = 1; frame <= 30; ++frame) {
            play.Frames(1);
            // Playing alone does not show that the emitter is drawn, so it is also looked up in
            // the scene's list of emitters, fetched anew in each frame.
            const auto drawn = ComponentRegistry<ParticleEmitter>::Items(play.scene());
            ASSERT_TRUE(emitter->isPlaying()) << "level " << level << ", frame " << frame;
            ASSERT_NE(std::find(drawn.begin(), drawn.end(), emitter), drawn.end())
                << "level " << level << ", frame " << frame << ": listed for drawing";
        }
        // Half a second on, most pieces are in the open middle of the view, over the pillar:
        // not under the bars at the top and bottom of the screen, not behind the camera.
        const Camera& camera = *play.game().RotationCamera();
        std::size_t seen = 0;
        for (const ParticleEmitter::Particle& piece : emitter->particles()) {
            const glm::vec3 view = camera.WorldToViewportPoint(piece.position);
            // The depth test is needed because a point behind the camera can still project to x
            // and y between 0 and 1.
            seen += view.z > 0.0f && view.x > 0.0f && view.x < 1.0f && view.y > 0.2f && view.y < 0.8f ? 1 : 0;
        }
        // Having no pieces at all fails too, as 0 > 0 is false.
        EXPECT_GT(seen, emitter->particles().size() / 2) << "level " << level;
        // Together with the half second above this makes 1.5 s since the tap, past the moment the
        // win screen comes up.
        play.Seconds(1.0f);
        EXPECT_FALSE(confetti.activeInHierarchy()) << "gone with the win screen";
        play.game().NextGame();
    }
}

TEST(PlayLoop, TheConfettiOfAWinGoesWithTheLevelThatWasWon) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the game is
        // passed in, as each case builds its own.
        void (*next)(PillarGame&);  // what happens within the second after the winning tap
    };
    const Case cases[] = {
        {"restart", [](PillarGame& game) { game.RestartGame(); }},
        {"another level chosen", [](PillarGame& game) { game.OnPlayLevelClicked(2); }},
        {"the next level", [](PillarGame& game) { game.NextGame(); }},
    };
    for (const Case& c : cases) {
        PlayGame play("1|1|1|3\n" + Rows(2));
        GameObject& confetti = *play.scene().Find("Confetti", true);
        play.UntilPlayable();
        ASSERT_TRUE(play.Tap(0, 0, 0)) << c.name;
        ASSERT_EQ(play.level().State, LevelStates::Win) << c.name;
        play.Frames(2);
        EXPECT_TRUE(confetti.activeInHierarchy()) << c.name << ": the win shows it";
        c.next(play.game());
        EXPECT_FALSE(confetti.activeInHierarchy()) << c.name << ": a new level never shows it";
        // Runs past the moment at which the old win's second would have ended, so anything still
        // waiting from that win would show the confetti on the new board here.
        play.Seconds(1.5f);
        EXPECT_FALSE(confetti.activeInHierarchy()) << c.name;
    }
}
