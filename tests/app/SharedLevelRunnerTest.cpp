// A level shared by a link, played as a player does: `--level LINE` starts it over the player's
// own level, its win pays nothing and counts toward no rank, NEXT leads back to the main menu with the progression as it was; a line that is no
// playable level opens the main menu with a message saying why. The win screen of every level
// shares the link of the level just won.
#include "app/RunnerSession.h"
#include "levels/LevelLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
using Json = nlohmann::json;

constexpr const char* LINE = "1|3|2|336336";  // two rows of three: Forward, Forward, Right

RunnerOptions WithLevel(const std::string& line) {
    RunnerOptions options;
    options.game.sharedLevel = line;
    return options;
}

bool Has(const Json& list, const std::string& name) { return std::find(list.begin(), list.end(), name) != list.end(); }

TEST(SharedLevelRunner, ALinkedLevelIsPlayedBesideTheProgression) {
    RunnerSession game(WithLevel(LINE));
    game.Must("wait 4");
    const Json shared = game.State();
    ASSERT_EQ(shared["mode"], "shared");
    ASSERT_EQ(shared["state"], "OnPlay");
    EXPECT_EQ(shared["cells"], "336336");
    EXPECT_FALSE(Has(shared["screens"], "MainMenu"));
    EXPECT_EQ(shared["notice"], nullptr);
    const Json profile = shared["profile"];

    // Won by touches at the boxes' points, the right-hand ones first.
    for (const char* cell : {"2 0 0", "2 1 0", "1 0 0", "1 1 0", "0 0 0", "0 1 0"}) {
        const Json point = game.Must(std::string("point ") + cell);
        const std::string at = " " + point["x"].dump() + " " + point["y"].dump();
        game.Must("touch 0 down" + at);
        game.Must("frames 1");
        game.Must("touch 0 up" + at);
        game.Must("frames 20");
    }
    game.Must("wait 3");
    Json won = game.State();
    ASSERT_TRUE(Has(won["screens"], "UIWin")) << won["screens"];
    EXPECT_EQ(won["profile"], profile) << "nothing of a shared level reaches the profile";
    EXPECT_FALSE(Has(won["buttons"], "WinReward")) << "no coins to double";

    game.Must("press WinNext");
    game.Must("wait 3");
    const Json back = game.State();
    EXPECT_EQ(back["mode"], "levels");
    EXPECT_TRUE(Has(back["screens"], "MainMenu")) << back["screens"];
    EXPECT_EQ(back["profile"], profile);
    EXPECT_EQ(back["level"], 1);

    // A kill and a relaunch from the disk: the player's own progress, as it was.
    game.Must("restart kill");
    game.Must("wait 1");
    EXPECT_EQ(game.State()["profile"], profile);
}

TEST(SharedLevelRunner, ALineThatIsNoPlayableLevelOpensTheMenuWithItsReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    for (const Case c : {Case{"1|2|1|65", "can never all leave"}, Case{"1|3|1|3", "not a level"},
                         Case{"21|1|1|333333333333333333333", "not a level"}, Case{"1|2|1|00", "holds no box"}}) {
        RunnerSession game(WithLevel(c.line));
        game.Must("wait 3");
        const Json state = game.State();
        EXPECT_EQ(state["mode"], "levels") << c.line;
        EXPECT_TRUE(Has(state["screens"], "MainMenu")) << c.line;
        ASSERT_TRUE(state["notice"].is_string()) << c.line;
        EXPECT_NE(state["notice"].get<std::string>().find(c.reason), std::string::npos) << state["notice"];
        // The message goes once the menu has.
        game.Must("press Play");
        game.Must("wait 1");
        EXPECT_EQ(game.State()["notice"], nullptr) << c.line;
    }
}

// The level's line as `state` tells it at its start.
std::string LineOf(const Json& state) {
    return std::to_string(state["size"][2].get<int>()) + "|" + std::to_string(state["size"][0].get<int>()) + "|" +
           std::to_string(state["size"][1].get<int>()) + "|" + state["cells"].get<std::string>();
}

// SHARE on the win screen of a level of the progression, of the daily and of a shared level: a
// finger on it hands the platform the link of the level just won, and nothing else happens (no
// write, no coins, the screen stays for NEXT).
TEST(SharedLevelRunner, SharePressedOnAnyWinScreenHandsOverTheLinkOfTheLevelJustWon) {
    struct Case {
        const char* what;
        std::string sharedLevel;              // --level
        std::vector<std::string> toTheLevel;  // from the start-up
        const char* mode;
    };
    const std::vector<Case> cases{
        {"a level of the progression", "", {"wait 1", "press Play", "play 4", "wait 3"}, "levels"},
        {"the daily", "", {"wait 1", "press Daily", "wait 3"}, "daily"},
        {"a shared level", LINE, {"wait 4"}, "shared"},
    };
    for (const Case& c : cases) {
        RunnerSession game(WithLevel(c.sharedLevel));
        for (const std::string& step : c.toTheLevel) game.Must(step);
        const Json start = game.State();
        ASSERT_EQ(start["mode"], c.mode) << c.what;
        const std::string link = "#level=" + LevelLink::Encode(LineOf(start));
        ASSERT_GT(link.size(), 8u) << c.what;
        ClearTheLevel(game);
        const Json won = game.State();
        ASSERT_TRUE(Has(won["screens"], "UIWin")) << c.what << won["screens"];
        ASSERT_TRUE(Has(won["buttons"], "Share")) << c.what << won["buttons"];
        EXPECT_EQ(won["shared"], Json::array()) << c.what;

        const int writes = game.runner().game().StoreWrites();
        const Json rect = game.Must("rect Share");
        const std::string at = " " + Json(rect["x"].get<double>() + rect["w"].get<double>() * 0.5).dump() + " " +
                               Json(rect["y"].get<double>() + rect["h"].get<double>() * 0.5).dump();
        game.Must("touch 3 down" + at);
        game.Must("frames 1");
        game.Must("touch 3 up" + at);
        game.Must("frames 2");
        const Json shared = game.State();
        EXPECT_EQ(shared["shared"], Json::array({link})) << c.what;
        EXPECT_EQ(shared["profile"], won["profile"]) << c.what << ": no coins, no progress";
        EXPECT_EQ(game.runner().game().StoreWrites(), writes) << c.what << ": nothing written";
        EXPECT_TRUE(Has(shared["screens"], "UIWin")) << c.what;
        EXPECT_EQ(game.State()["shared"], Json::array()) << c.what << ": told once";

        // The link plays the same level.
        const LevelLinkRead read = LevelLink::Decode(link.substr(7));
        ASSERT_TRUE(read.Ok) << read.Problem;
        EXPECT_EQ(read.Line, LineOf(start)) << c.what;
        game.Must("press WinNext");
        game.Must("wait 3");
        EXPECT_FALSE(Has(game.State()["screens"], "UIWin")) << c.what << ": NEXT still leads on";
    }
}
}  // namespace
