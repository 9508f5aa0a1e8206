// A player's first session through the headless runner: the game starts, level 1 is played to a
// win by tapping its boxes, the next level's number is saved, and after a relaunch the game
// goes on with level 2.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/ScratchDirectory.h"

#include <algorithm>
#include <sstream>

TEST(PlayRunner, LevelOneWonThenTheRelaunchedGameGoesOnWithLevelTwo) {
    ScratchDirectory dir;
    RunnerOptions options;
    options.game.dataDir = dir.Path();
    HeadlessRunner runner(options);
    // The first shipped level: 3 wide, 2 high, 1 deep, every box free.
    const char* script =
        "wait 1\n"
        "play 1\n"
        "wait 2\n"
        "state\n"
        "tapcell 2 0 0\n"
        "tapcell 1 1 0\n"
        "tapcell 0 1 0\n"
        "tapcell 2 1 0\n"
        "tapcell 0 0 0\n"
        "state\n"
        "tapcell 1 0 0\n"
        "state\n"
        "wait 1.1\n"
        "state\n"
        "restart kill\n"
        "wait 1\n"
        "state\n";
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(runner.Run(in, out), 0) << out.str();
    std::vector<nlohmann::json> states;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
        if (answer.contains("state")) states.push_back(answer);
    }
    ASSERT_EQ(states.size(), 5u) << out.str();
    EXPECT_EQ(states[0]["level"], 1);
    EXPECT_EQ(states[0]["state"], "OnPlay");
    EXPECT_EQ(states[0]["moves"], 106);
    EXPECT_EQ(states[1]["moves"], 101);
    EXPECT_EQ(states[1]["remain"], 1);
    EXPECT_EQ(states[2]["state"], "Win");
    EXPECT_EQ(states[2]["moves"], 100);
    EXPECT_EQ(states[2]["profile"]["currentLevelData"], "2") << "saved at the winning tap";
    EXPECT_EQ(states[2]["profile"]["LevelEasy"], 2);
    EXPECT_EQ(states[2]["profile"]["Coins"], 200) << "the win's coins are banked with the winning tap";
    EXPECT_EQ(states[3]["events"].back(), "Win") << "a second after the winning tap";
    EXPECT_EQ(states[3]["state"], "Win");
    // The win is reported; the win screen it opens reports its medium rectangle after it.
    const nlohmann::json& analytics = states[3]["analytics"];
    const auto reported = std::find_if(analytics.begin(), analytics.end(),
                                       [](const nlohmann::json& event) { return event["name"] == "Level_Win"; });
    ASSERT_NE(reported, analytics.end()) << analytics;
    EXPECT_EQ((*reported)["parameters"], nlohmann::json({{"Level", "1"}}));
    EXPECT_EQ(states[3]["screens"], nlohmann::json({"InLevelDisplay", "UIWin"})) << "play closed the main menu";
    EXPECT_EQ(states[4]["level"], 2);
    EXPECT_EQ(states[4]["state"], "Transition");
    EXPECT_EQ(states[4]["profile"]["currentLevelData"].get<std::string>().substr(0, 2), "2,") << "level 2 started and saved";
}
