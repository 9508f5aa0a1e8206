// The runner's view of the screens and of the pillar: the screens on show from the splash to a
// level, buttons pressed by name, and a scripted drag that turns the pillar where it may.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/ScratchDirectory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

class RunnerScreens : public ::testing::Test {
protected:
    RunnerScreens() : runner(Options()) {}
    RunnerOptions Options() {
        RunnerOptions options;
        options.game.dataDir = dir.Path();
        return options;
    }
    Json Do(const std::string& line) {
        bool quit = false;
        return Json::parse(runner.Execute(line, quit).dump());
    }
    std::vector<std::string> Screens() { return Do("state")["screens"].get<std::vector<std::string>>(); }

    ScratchDirectory dir;
    HeadlessRunner runner;
};

TEST_F(RunnerScreens, FromTheSplashThroughTheMainMenuToTheLevel) {
    // The in-level display comes with the puzzle, once the profile is loaded.
    EXPECT_EQ(Screens(), (std::vector<std::string>{"SplashScreen", "MainMenu"}));
    Do("wait 1");
    EXPECT_EQ(Screens(), (std::vector<std::string>{"InLevelDisplay", "MainMenu"}));

    const Json pressed = Do("press Play");
    EXPECT_TRUE(pressed["ok"]) << pressed;
    Do("wait 0.5");
    const Json state = Do("state");
    EXPECT_EQ(state["screens"], Json::array({"InLevelDisplay"}));
    EXPECT_EQ(state["events"], Json::array({"UIButtonPressed"}));
    EXPECT_EQ(state["rotation"].size(), 3u);

    // During the intro the level cannot be paused, and the pause button shows no pause panel.
    EXPECT_TRUE(Do("press PauseButton")["ok"]);
    EXPECT_EQ(Do("state")["state"], "Transition");
    EXPECT_FALSE(Do("press MenuButton")["ok"]) << "no pause panel to press on";
    const Json refused = Do("state")["buttons"];
    EXPECT_EQ(std::find(refused.begin(), refused.end(), "ResumeButton"), refused.end()) << refused;

    // From the pause panel to the main menu and back to the level, which goes on.
    Do("wait 2");
    EXPECT_TRUE(Do("press PauseButton")["ok"]);
    EXPECT_EQ(Do("state")["state"], "Paused");
    EXPECT_TRUE(Do("press MenuButton")["ok"]);
    Do("wait 0.5");
    EXPECT_EQ(Screens(), (std::vector<std::string>{"InLevelDisplay", "MainMenu"}));
    EXPECT_TRUE(Do("press Play")["ok"]);
    const Json resumed = Do("state");
    EXPECT_EQ(resumed["state"], "OnPlay");
    EXPECT_FALSE(Do("press ResumeButton")["ok"]) << "the pause panel has gone with the pause";
    Do("wait 0.5");
    EXPECT_EQ(Screens(), (std::vector<std::string>{"InLevelDisplay"}));
    const Json buttons = Do("state")["buttons"];
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "ResumeButton"), buttons.end()) << buttons;
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "PauseButton"), buttons.end()) << buttons;
}

// The pause panel's restart starts the paused level again from its start, in one press: the box
// taken is back, the moves are the level's own budget, and the level is in play again.
TEST_F(RunnerScreens, PauseRestartStartsThePausedLevelAgainInOnePress) {
    Do("wait 1");
    ASSERT_TRUE(Do("press Play")["ok"]);  // level 1, a new player's
    Do("wait 2.5");
    const Json fresh = Do("state");
    ASSERT_EQ(fresh["state"], "OnPlay");
    Do("tapcell 2 0 0");
    Do("wait 1");
    ASSERT_EQ(Do("state")["moves"], fresh["moves"].get<int>() - 1);
    EXPECT_FALSE(Do("press PauseRestart")["ok"]) << "only the pause panel offers it";
    ASSERT_TRUE(Do("press PauseButton")["ok"]);
    const Json paused = Do("state")["buttons"];
    for (const char* name : {"ResumeButton", "PauseRestart", "MenuButton"}) {
        EXPECT_NE(std::find(paused.begin(), paused.end(), name), paused.end()) << name << " in " << paused;
    }
    ASSERT_TRUE(Do("press PauseRestart")["ok"]);
    const Json restarted = Do("state");
    EXPECT_EQ(restarted["level"], 1);
    EXPECT_EQ(restarted["moves"], fresh["moves"]);
    EXPECT_EQ(restarted["cells"], fresh["cells"]);
    Do("wait 2.5");
    const Json playing = Do("state");
    EXPECT_EQ(playing["state"], "OnPlay");
    EXPECT_EQ(std::find(playing["buttons"].begin(), playing["buttons"].end(), "ResumeButton"), playing["buttons"].end());
}

TEST_F(RunnerScreens, PressingWhatIsNotThereIsAnError) {
    Do("wait 1");
    for (const char* line : {"press Nothing", "press", "press Play Now", "press Title"}) {
        const Json answer = Do(line);
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    Do("press Play");
    Do("wait 0.5");
    EXPECT_FALSE(Do("press Play")["ok"]) << "the main menu has slid away";
}

// where NAME gives the point press NAME touches: a finger put there presses the button, and what
// press cannot reach, where cannot tell either.
TEST_F(RunnerScreens, WhereGivesThePointAFingerPressesTheButtonAt) {
    Do("wait 1");
    const Json play = Do("where Play");
    ASSERT_TRUE(play["ok"]) << play;
    const std::string at = play["x"].dump() + " " + play["y"].dump();
    Do("touch 3 down " + at);
    Do("frames 1");
    Do("touch 3 up " + at);
    Do("wait 0.5");
    const Json state = Do("state");
    EXPECT_EQ(state["screens"], Json::array({"InLevelDisplay"}));
    const Json& events = state["events"];
    EXPECT_NE(std::find(events.begin(), events.end(), "UIButtonPressed"), events.end()) << events;

    for (const char* line : {"where Play", "where Nothing", "where", "where Title"}) {
        const Json answer = Do(line);
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
}

// The main menu's PLAY says which level waits under it, the level that goes on when it is pressed.
TEST_F(RunnerScreens, PlaySaysWhichLevelWaits) {
    const auto waiting = [this] {
        const GameObject* label = runner.game().scene().Find("PlayLevel", true);
        const Text* text = label ? label->GetComponent<Text>() : nullptr;
        return text ? text->text : std::string("(no label)");
    };
    Do("wait 1");
    EXPECT_EQ(waiting(), "LEVEL 1");
    ASSERT_TRUE(Do("play 14")["ok"]);
    Do("wait 3");
    ASSERT_TRUE(Do("press PauseButton")["ok"]);
    Do("wait 0.5");
    ASSERT_TRUE(Do("press MenuButton")["ok"]);
    Do("wait 0.5");
    ASSERT_EQ(Screens().back(), "MainMenu");
    EXPECT_EQ(waiting(), "LEVEL 14");
}

// One finger dragged right over the pillar turns it from level 5 on, not before.
// `play N` chooses a level as the level selection does: every open screen closes, and the
// paused level chosen again goes on where it was.
TEST_F(RunnerScreens, PlayClosesEveryScreenAsTheLevelSelectionDoes) {
    Do("wait 1");
    ASSERT_EQ(Screens(), (std::vector<std::string>{"InLevelDisplay", "MainMenu"}));
    ASSERT_TRUE(Do("play 3")["ok"]);
    Do("wait 3");
    EXPECT_EQ(Screens(), (std::vector<std::string>{"InLevelDisplay"})) << "the main menu stayed over level 3";
    const Json playing = Do("state");
    ASSERT_EQ(playing["state"], "OnPlay");

    ASSERT_TRUE(Do("press PauseButton")["ok"]);
    ASSERT_TRUE(Do("press MenuButton")["ok"]);
    Do("wait 0.5");
    ASSERT_TRUE(Do("play 3")["ok"]);
    Do("wait 0.5");
    const Json resumed = Do("state");
    EXPECT_EQ(resumed["state"], "OnPlay");
    EXPECT_EQ(resumed["moves"], playing["moves"]);
    EXPECT_EQ(Screens(), (std::vector<std::string>{"InLevelDisplay"}));
}

// Whatever press refuses, where refuses with the same words: a locked level, a button covered by
// the screen sliding in over it, one still sliding, one not on view, one that does not exist.
TEST_F(RunnerScreens, WhereRefusesWhatPressRefusesWithTheSameError) {
    struct Case {
        const char* before;  // run first
        const char* name;
    };
    const Case cases[] = {
        {"wait 1", "Nothing"},     {"press Levels", "Skins"}, {"frames 1", "LevelSelectionBack"},
        {"wait 1", "LevelItem20"}, {"frames 1", "ShopBack"},  {"press LevelSelectionBack", "Levels"},
    };
    for (const Case& c : cases) {
        Do(c.before);
        const Json where = Do(std::string("where ") + c.name);
        const Json press = Do(std::string("press ") + c.name);
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(press["ok"]) << press;
        ASSERT_FALSE(where["ok"]) << where;
        EXPECT_EQ(where["error"].get<std::string>().substr(std::string("where").size()),
                  press["error"].get<std::string>().substr(std::string("press").size()));
    }
}

// `play N` over the win screen leaves neither the screen nor its medium rectangle over the level.
TEST_F(RunnerScreens, PlayOverTheWinScreenClosesIt) {
    Do("wait 1");
    Do("press Play");
    Do("buildline 1|1|1|2");
    Do("wait 3");
    ASSERT_TRUE(Do("tapcell 0 0 0")["ok"]);
    Do("wait 2");
    ASSERT_EQ(Screens(), (std::vector<std::string>{"InLevelDisplay", "UIWin"}));
    ASSERT_TRUE(Do("play 4")["ok"]);
    Do("wait 3");
    const Json state = Do("state");
    EXPECT_EQ(state["level"], 4);
    EXPECT_EQ(state["screens"], Json::array({"InLevelDisplay"}));
    EXPECT_EQ(state["ads"], Json::array({"AdBanner"}));
    for (const char* button : {"WinNext", "WinRetry", "WinReward"}) {
        EXPECT_FALSE(std::find(state["buttons"].begin(), state["buttons"].end(), button) != state["buttons"].end()) << button;
    }
}

TEST_F(RunnerScreens, ADragTurnsThePillarFromLevelFive) {
    Do("wait 1");
    Do("press Play");
    Do("wait 0.5");
    for (const auto& [level, turns] : {std::pair{4, false}, std::pair{5, true}}) {
        const Json started = Do("play " + std::to_string(level));
        ASSERT_TRUE(started["ok"]) << started;
        Do("wait 3");
        const Json before = Do("state");
        ASSERT_EQ(before["state"], "OnPlay") << level;
        Do("touch 0 down 540 1000");
        Do("frames 1");
        for (int x = 560; x <= 700; x += 20) {
            Do("touch 0 move " + std::to_string(x) + " 1000");
            Do("frames 1");
        }
        Do("touch 0 up 700 1000");
        Do("frames 2");
        const Json after = Do("state");
        EXPECT_EQ(after["rotation"] != before["rotation"], turns) << "level " << level;
        const auto& events = after["events"];
        EXPECT_EQ(std::find(events.begin(), events.end(), "OnRotate") != events.end(), turns) << events;
    }
}
}  // namespace
