// The phone's back button through the runner (`back`, the path Escape takes in the window and the
// page): it closes the topmost thing on view, popups and the settings included; and the buttons
// under a screen sliding in take no touch.
#include <gtest/gtest.h>

#include "progression/GameManager.h"
#include "tests/app/RunnerSession.h"

#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;
using Lines = std::vector<std::string>;

// Into level 4 (no tutorial, nothing to turn), paused behind the main menu.
const Lines PAUSED_TO_MENU = {"wait 1", "press Play", "play 4", "wait 3", "press PauseButton", "press MenuButton", "wait 0.5"};

Lines Then(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}
}  // namespace

TEST(BackButton, ClosesTheTopmostThingOnView) {
    struct Case {
        const char* what;
        Lines steps;
        Json screens;       // after one back
        const char* level;  // the level's state then (null: not yet played)
        Json screensAfterSecondBack;
    };
    const Case cases[] = {
        {"settings over the paused level's menu",
         Then(PAUSED_TO_MENU, {"press Settings", "wait 0.5"}),
         {"InLevelDisplay", "MainMenu"},
         "Paused",
         {"InLevelDisplay"}},
        {"settings over the first main menu",
         {"wait 1", "press Settings", "wait 0.5"},
         {"InLevelDisplay", "MainMenu"},
         nullptr,
         {"InLevelDisplay", "MainMenu"}},
        {"the shop over the paused level's menu",
         Then(PAUSED_TO_MENU, {"press Skins", "wait 0.5"}),
         {"InLevelDisplay", "MainMenu"},
         "Paused",
         {"InLevelDisplay"}},
        {"the paused level's menu", PAUSED_TO_MENU, {"InLevelDisplay"}, "OnPlay", {"InLevelDisplay"}},
        {"the pause panel",
         {"wait 1", "press Play", "play 4", "wait 3", "press PauseButton", "wait 0.5"},
         {"InLevelDisplay"},
         "OnPlay",
         {"InLevelDisplay"}},
        {"the win screen",
         {"wait 1", "press Play", "buildline 1|1|1|2", "wait 3", "tapcell 0 0 0", "wait 2"},
         {"InLevelDisplay", "UIWin"},
         "Win",
         {"InLevelDisplay", "UIWin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunnerSession game;
        for (const std::string& line : c.steps) game.Must(line);
        game.Must("back");
        game.Must("wait 0.5");
        Json state = game.State();
        EXPECT_EQ(state["screens"], c.screens);
        if (c.level) {
            EXPECT_EQ(state["state"], c.level);
        }
        game.Must("back");
        game.Must("wait 0.5");
        EXPECT_EQ(game.State()["screens"], c.screensAfterSecondBack);
    }
}

// The reward popups close by back as by their own buttons: the gold box pays its 25 coins once,
// the rank-up waits for its close button's second.
TEST(BackButton, ClosesTheRewardPopupsAsTheirButtonsDo) {
    RunnerSession game;
    for (const char* line : {"wait 1", "press Play", "buildline 1|4|1|2222", "wait 3"}) game.Must(line);
    GameManager::Instance()->playerData->currentBoxOfRank = GameManager::NUM_BOX_UP_RANK - 1;
    game.Must("tapcell 0 0 0");
    game.Must("wait 0.5");
    ASSERT_EQ(game.State()["screens"], Json::array({"InLevelDisplay", "PopupRankUp"}));
    game.Must("back");
    game.Must("wait 0.2");
    EXPECT_EQ(game.State()["screens"], Json::array({"InLevelDisplay", "PopupRankUp"})) << "its close button waits a second";
    game.Must("wait 1");
    game.Must("back");
    game.Must("wait 0.5");
    Json state = game.State();
    EXPECT_EQ(state["screens"], Json::array({"InLevelDisplay"}));
    const int coins = state["profile"]["Coins"];

    ASSERT_GE(TouchAGoldBox(game, 1), 0);
    ASSERT_EQ(game.State()["screens"], Json::array({"InLevelDisplay", "PopupGoldBox"}));
    game.Must("back");
    game.Must("back");
    game.Must("wait 0.5");
    state = game.State();
    EXPECT_EQ(state["screens"], Json::array({"InLevelDisplay"}));
    EXPECT_EQ(state["profile"]["Coins"], coins + GameManager::COIN_GOLD_BOX);
    EXPECT_EQ(state["state"], "OnPlay");
}

// Two presses a tenth of a second apart open one screen: the second lands on the screen sliding
// in, and where and press agree about it.
TEST(SlidingScreen, TheButtonsUnderAScreenSlidingInTakeNoTouch) {
    RunnerSession game;
    game.Must("wait 1");
    game.Must("press Skins");
    game.Must("frames 6");
    const Json where = game.Do("where Levels");
    const Json press = game.Do("press Levels");
    EXPECT_FALSE(press["ok"]);
    EXPECT_FALSE(where["ok"]);
    EXPECT_EQ(where["error"].get<std::string>().substr(5), press["error"].get<std::string>().substr(5)) << where << " / " << press;
    EXPECT_FALSE(game.Do("press ShopBack")["ok"]) << "the shop's own buttons wait for it to come to rest";
    game.Must("wait 0.5");
    EXPECT_EQ(game.State()["screens"], Json::array({"InLevelDisplay", "SkinShop", "MainMenu"}));
    game.Must("back");
    game.Must("wait 0.5");
    EXPECT_EQ(game.State()["screens"], Json::array({"InLevelDisplay", "MainMenu"}));
    game.Must("press Levels");
    game.Must("wait 0.5");
    EXPECT_EQ(game.State()["screens"], Json::array({"InLevelDisplay", "LevelSelection", "MainMenu"}));
}
