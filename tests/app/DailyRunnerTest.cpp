// DAILY on the main menu, played as a player does: the day's level, sized like the player's band,
// won for the coins of a level, its done state and streak kept over a kill, the next day's level
// another, a missed day ending the streak; and nothing of it touches the progression.
#include "app/RunnerSession.h"
#include "progression/GameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

void OpenMenuAndPressDaily(RunnerSession& game) {
    game.Must("press PauseButton");
    game.Must("press MenuButton");
    game.Must("wait 1");
    game.Must("press Daily");
    game.Must("wait 3");
}

// The parts of the profile that are the progression (the daily's own record and the coins aside).
Json Progression(Json profile) {
    profile.erase("Coins");
    profile.erase("Daily");
    return profile;
}

TEST(DailyRunner, ADaysLevelIsWonForItsCoinsAndItsStreakLeavingTheProgressionAlone) {
    RunnerSession game;
    game.Must("wait 2");
    game.Must("press Play");
    game.Must("wait 3");
    const Json before = game.State();
    ASSERT_EQ(before["mode"], "levels");
    const Json today = before["daily"];
    EXPECT_EQ(today["done"], false);
    EXPECT_EQ(today["streak"], 0);

    OpenMenuAndPressDaily(game);
    Json daily = game.State();
    ASSERT_EQ(daily["mode"], "daily");
    ASSERT_EQ(daily["state"], "OnPlay");
    EXPECT_EQ(daily["level"], before["level"]) << "the progression's level stays the player's";
    const std::string firstCells = daily["cells"];
    EXPECT_NE(firstCells, before["cells"]);
    // Nothing of the daily is saved as the level in progress.
    EXPECT_EQ(daily["profile"]["currentLevelData"], before["profile"]["currentLevelData"]);

    ClearTheLevel(game);
    Json won = game.State();
    EXPECT_EQ(won["screens"].back(), "UIWin");
    EXPECT_EQ(won["daily"], (Json{{"date", today["date"]}, {"done", true}, {"streak", 1}}));
    EXPECT_EQ(won["profile"]["Coins"].get<int>(), before["profile"]["Coins"].get<int>() + GameManager::COIN_WIN);
    EXPECT_EQ(Progression(won["profile"]), Progression(before["profile"]));

    // A kill keeps it: the day is done, the coins paid, the player's own level where it was.
    game.Must("restart kill");
    game.Must("wait 2");
    Json relaunched = game.State();
    EXPECT_EQ(relaunched["daily"]["done"], true);
    EXPECT_EQ(relaunched["mode"], "levels");
    EXPECT_EQ(relaunched["cells"], before["cells"]);
    EXPECT_EQ(relaunched["profile"]["Coins"], won["profile"]["Coins"]);
    EXPECT_EQ(Progression(relaunched["profile"]), Progression(before["profile"]));

    // Played again the same day: the same level, and no more coins.
    game.Must("press Daily");
    game.Must("wait 3");
    EXPECT_EQ(game.State()["cells"], firstCells);
    ClearTheLevel(game);
    EXPECT_EQ(game.State()["profile"]["Coins"], won["profile"]["Coins"]);
    // NEXT leads back to the menu over the player's own level.
    game.Must("press WinNext");
    game.Must("wait 3");
    Json back = game.State();
    EXPECT_EQ(back["mode"], "levels");
    EXPECT_EQ(back["cells"], before["cells"]);
    EXPECT_NE(std::find(back["screens"].begin(), back["screens"].end(), "MainMenu"), back["screens"].end()) << back["screens"];

    // The next day: another level, and the streak goes on.
    game.Must("advanceclock 86400");
    EXPECT_EQ(game.State()["daily"]["done"], false);
    EXPECT_EQ(game.State()["daily"]["streak"], 1);
    game.Must("press Daily");
    game.Must("wait 3");
    EXPECT_NE(game.State()["cells"], firstCells);
    ClearTheLevel(game);
    EXPECT_EQ(game.State()["daily"]["streak"], 2);
    // A day missed: the streak is gone.
    game.Must("advanceclock 172800");
    EXPECT_EQ(game.State()["daily"], (Json{{"date", game.State()["daily"]["date"]}, {"done", false}, {"streak", 0}}));
}
}  // namespace
