// The in-level display, the coin counter, the pause buttons and the game-over popup on the
// whole game.
#include "play/PlayGame.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/CoinBar.h"
#include "ui/UIController.h"
#include "ui/UIGameController.h"
#include "ui/UIGameOverPopup.h"
#include "ui/UIGamePlayController.h"

namespace {
// Both helpers dereference what they find, so the objects must exist and be findable at the call.
// Label gives the text of that moment, so a label that refreshes by frame needs frames run first.
UIGamePlayController& Display(PlayGame& play) { return *play.scene().FindObjectOfType<UIGamePlayController>(); }
std::string Label(PlayGame& play, const char* name) { return play.scene().Find(name)->GetComponent<Text>()->text; }
}  // namespace

// All rows share one game: each overwrites the profile, then restarts the level so that a box
// stands at the origin again and the bar is drawn from the new numbers.
TEST(PlayDisplay, TheRankBarShowsTheProfileAfterEveryFreedBox) {
    struct Case {
        const char* name;
        int rank;
        int boxes;
        bool freeABox;  // else the bar refreshes when the level becomes playable
        const char* current;
        const char* next;
        float bar;
    };
    // These rows fit 45 boxes to a rank. The 45th box at rank 9 moves on to rank 10 with an empty
    // bar; 9 of 45 gives 0.2, reached directly at rank 99 and by adding one to 8 at rank 4. Ranks
    // below 10 are padded to two digits.
    const Case cases[] = {
        {"a new player", 1, 0, false, "01", "02", 0.0f},
        {"the box that completes rank 9", 9, 44, true, "10", "11", 0.0f},
        {"three digits", 99, 9, false, "99", "100", 0.2f},
        {"one more box", 4, 8, true, "04", "05", 0.2f},
    };
    PlayGame play(Rows(3, 3));
    for (const Case& c : cases) {
        play.manager().playerData->currentRank = c.rank;
        play.manager().playerData->currentBoxOfRank = c.boxes;
        play.game().RestartGame();
        play.UntilPlayable();
        if (c.freeABox) {
            ASSERT_TRUE(play.Tap(0, 0, 0)) << c.name;
        }
        EXPECT_EQ(Label(play, "CurrentRank"), c.current) << c.name;
        EXPECT_EQ(Label(play, "NextRank"), c.next) << c.name;
        EXPECT_NEAR(Display(play).sliderRank->value(), c.bar, 1e-6f) << c.name;
    }
}

// A blocked tap still costs a move, 103 to 102, but frees no box, so the rank, the bar and the
// profile's box count must stay put.
TEST(PlayDisplay, ABlockedTapChangesOnlyTheMoves) {
    PlayGame play("1|3|1|644\n" + Rows(2));
    play.UntilPlayable();
    EXPECT_EQ(Label(play, "LevelLabel"), "1");
    EXPECT_EQ(Label(play, "MovesLabel"), "103");
    const std::string rank = Label(play, "CurrentRank");
    const float bar = Display(play).sliderRank->value();
    ASSERT_TRUE(play.Tap(0, 0, 0));
    EXPECT_EQ(Label(play, "MovesLabel"), "102");
    EXPECT_EQ(Label(play, "CurrentRank"), rank);
    EXPECT_EQ(Display(play).sliderRank->value(), bar);
    EXPECT_EQ(play.manager().playerData->currentBoxOfRank, 0);
    play.Seconds(1.5f);
    // The loss is set by hand, since 102 moves are left. Revive then sets the label to 10, where
    // adding to the old count would have given 112.
    play.level().State = LevelStates::Lose;
    play.game().Revive(10);
    EXPECT_EQ(Label(play, "MovesLabel"), "10");
}

// The moves label pops on a change and settles; at five moves or fewer it takes the warning
// colour and keeps pulsing; with more moves again (a revive) it is itself again.
TEST(PlayDisplay, TheMovesLabelPopsAndWarnsAtFiveMovesOrFewer) {
    // One display runs through all the steps, so the last one, 10 moves, also proves that the
    // warning colour and the pulse are undone. 6 and 5 sit on either side of the limit.
    PlayGame play(Rows(2));
    play.UntilPlayable();
    UIGamePlayController& display = Display(play);
    Text& moves = *play.scene().Find("MovesLabel")->GetComponent<Text>();
    // Kept before any change, as the label must return to exactly this colour when it stops
    // warning.
    const glm::vec4 own = moves.color;
    struct Step {
        int moves;
        bool warning;
    };
    for (const Step step : {Step{6, false}, Step{5, true}, Step{1, true}, Step{10, false}}) {
        display.UpdateMoves(step.moves);
        play.Frames(1);
        EXPECT_GT(moves.transform().localScale().x, 1.1f) << step.moves << ": it pops";
        // Half a second lets the pop die away, so the spread measured below is the pulse and not
        // the tail of the pop.
        play.Seconds(0.5f);
        EXPECT_EQ(display.movesWarning(), step.warning) << step.moves;
        EXPECT_EQ(moves.color, step.warning ? UIGamePlayController::WARNING_COLOR : own) << step.moves;
        if (step.warning) {
            // Both start beyond the scales expected, so the first frame replaces them. Fifty
            // frames, a little over 0.8 s, are sampled for the smallest and largest scale.
            float smallest = 10.0f;
            float largest = 0.0f;
            for (int i = 0; i < 50; ++i) {
                play.Frames(1);
                smallest = std::min(smallest, moves.transform().localScale().x);
                largest = std::max(largest, moves.transform().localScale().x);
            }
            EXPECT_GT(largest - smallest, 0.05f) << step.moves << ": it pulses";
        } else {
            EXPECT_NEAR(moves.transform().localScale().x, 1.0f, 1e-4f) << step.moves << ": settled";
        }
    }
}

// Two frames span about 0.033 s, longer than one fixed step, so at least one step has run before
// the label is read. The second change goes down, 250 - 200 = 50, so the label must follow
// spending too.
TEST(PlayDisplay, TheCoinLabelFollowsTheBalanceWithinAFixedStep) {
    PlayGame play(Rows(2));
    play.manager().UpdateCoin(250);
    play.Frames(2);  // a frame of 1/60 s holds at most one fixed step of 0.02 s
    EXPECT_EQ(Label(play, "CoinLabel"), "250");
    play.manager().UpdateCoin(-200);
    play.Frames(2);
    EXPECT_EQ(Label(play, "CoinLabel"), "50");
}

TEST(PlayDisplay, ThePauseButtonsPauseAndResume) {
    PlayGame play(Rows(2));
    // The panel is inactive until the game pauses, so the lookup has to include inactive objects.
    GameObject& panel = *play.scene().Find("PausePanel", true);
    Button& pause = *play.scene().Find("PauseButton")->GetComponent<Button>();
    pause.onClick.Raise();
    // The first press falls in the intro and must leave the state alone; the same button works
    // once the level is playable.
    EXPECT_EQ(play.level().State, LevelStates::Transition) << "the intro is still playing";
    play.UntilPlayable();
    pause.onClick.Raise();
    EXPECT_EQ(play.level().State, LevelStates::Paused);
    EXPECT_FALSE(play.Shown());
    EXPECT_TRUE(panel.activeInHierarchy());
    play.scene().Find("ResumeButton")->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(play.level().State, LevelStates::OnPlay);
    EXPECT_TRUE(play.Shown());
    EXPECT_FALSE(panel.activeInHierarchy());
}

// The pause button is pressed in states that cannot be paused. The state must not change, and the
// panel must stay hidden, or it would cover a level that was never paused.
TEST(PlayDisplay, APauseThatIsRefusedShowsNoPausePanel) {
    struct Case {
        const char* name;
        const char* line;  // level 1
        // Set for the loss row as well: it means that the level is decided by the tap, whichever
        // way it goes.
        bool win;          // tap the box at the origin and decide the level
    };
    const Case cases[] = {
        {"during the intro", "1|2|1|33", false},
        {"after a win", "1|1|1|3", true},
        {"after a loss", "1|2|1|64", true},  // a Right box against a Back box, on the last move
    };
    for (const Case& c : cases) {
        PlayGame play(std::string(c.line) + "\n" + Rows(2));
        if (c.win) {
            play.UntilPlayable();
            // With one move left a single tap ends the level either way: it frees the only box for
            // the win, or is blocked and spends the last move for the loss.
            play.level().RemainMoveCount = 1;
            ASSERT_TRUE(play.Tap(0, 0, 0)) << c.name;
            // Guards the case itself: if the level were still in play, the pause would rightly be
            // accepted and the checks below would mean nothing.
            ASSERT_NE(play.level().State, LevelStates::OnPlay) << c.name;
        }
        const LevelStates before = play.level().State;
        play.scene().Find("PauseButton")->GetComponent<Button>()->onClick.Raise();
        EXPECT_EQ(play.level().State, before) << c.name;
        EXPECT_FALSE(play.scene().Find("PausePanel", true)->activeInHierarchy()) << c.name;
    }
}

// Leaving through the menu and coming back must resume the paused level, not rebuild it, whether
// the player returns by Play or by choosing the same level.
TEST(PlayDisplay, ComingBackFromTheMenuGoesOnWithThePausedLevel) {
    PlayGame play(Rows(3));
    UIController& navigation = *play.scene().FindObjectOfType<UIController>();
    GameObject& panel = *play.scene().Find("PausePanel", true);
    play.UntilPlayable();

    // Pause, MENU, PLAY.
    play.scene().Find("PauseButton")->GetComponent<Button>()->onClick.Raise();
    ASSERT_TRUE(panel.activeInHierarchy());
    // This is the navigation's own pause, which opens the main menu; the level was already paused
    // by the button above.
    navigation.OnClickPause();
    navigation.OnClickPlay();
    EXPECT_EQ(play.level().State, LevelStates::OnPlay);
    EXPECT_TRUE(play.Shown());
    EXPECT_FALSE(panel.activeInHierarchy()) << "no pause panel over a level that goes on";
    EXPECT_TRUE(play.Tap(0, 0, 0)) << "it takes taps";

    // Pause, MENU, then the paused level chosen in the level selection: it goes on, not built anew.
    play.game().PauseGame();
    navigation.OnClickPause();
    // Level 1 is the one paused, so choosing it resumes it. The box freed by the earlier tap is
    // the evidence: a rebuilt level would have it back and count one more.
    play.scene().FindObjectOfType<UIGameController>()->OnLevelSelected(1);
    EXPECT_EQ(play.level().State, LevelStates::OnPlay);
    EXPECT_EQ(play.level().BoxRemainCount, 1) << "the freed box is still gone";
    EXPECT_FALSE(panel.activeInHierarchy());
}

TEST(PlayDisplay, ALevelChosenInTheSelectionClosesTheScreensFirst) {
    PlayGame play(Rows(3));
    UIGameController& controls = *play.scene().FindObjectOfType<UIGameController>();
    std::vector<std::string> journal;
    // Stands in for the real closing of the screens and notes which level is current at that
    // moment, which gives the order of closing and loading.
    controls.closeAllScreens = [&] { journal.push_back("closed at level " + std::to_string(play.level().CurrentLevel)); };
    play.UntilPlayable();
    play.game().PauseGame();
    controls.OnLevelSelected(1);
    EXPECT_EQ(play.level().State, LevelStates::OnPlay) << "the paused level resumes";
    controls.OnLevelSelected(3);
    EXPECT_EQ(play.level().CurrentLevel, 3);
    // Both entries name level 1. The second was written during the choice of level 3, so the
    // screens were closed before the new level was loaded.
    EXPECT_EQ(journal, (std::vector<std::string>{"closed at level 1", "closed at level 1"}));
}

// One popup serves both outcomes in turn, so the loss row also checks that the text, the colour
// and the next button left by the win are replaced.
TEST(PlayDisplay, TheGameOverPopupShowsTheOutcome) {
    struct Case {
        LevelStates state;
        const char* text;
        glm::vec4 color;
        bool next;
    };
    const Case cases[] = {
        {LevelStates::Win, "YOU WIN !!!", {0, 1, 0, 1}, true},
        {LevelStates::Lose, "YOU LOSE !!!", {1, 0, 0, 1}, false},
    };
    PlayGame play(Rows(2));
    // The popup is hidden until a game ends, so inactive objects are included in the search.
    UIGameOverPopup& popup = *play.scene().FindObjectOfType<UIGameOverPopup>(true);
    for (const Case& c : cases) {
        // Written anew for each row, because the popup takes the outcome from the level handed to
        // it.
        play.level().State = c.state;
        popup.OnGameOver(play.level());
        EXPECT_TRUE(popup.gameObject().activeInHierarchy()) << c.text;
        EXPECT_EQ(popup._gameOverText->text, c.text);
        EXPECT_EQ(popup._gameOverText->color, c.color) << c.text;
        // The next button is offered only after a win, so the loss row goes on to press restart
        // instead.
        EXPECT_EQ(popup._nextGameButton->gameObject().activeSelf(), c.next) << c.text;
        (c.next ? popup._nextGameButton : popup._restartGameButton)->onClick.Raise();
        EXPECT_FALSE(popup.gameObject().activeInHierarchy()) << c.text << ": its buttons hide it";
    }
}
