// The runner's view of the screens and of the pillar: the screens on show from the splash to a
// level, buttons pressed by name, and a scripted drag that turns the pillar.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/ScratchDirectory.h"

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
    EXPECT_EQ(Screens(), (std::vector<std::string>{"SplashScreen", "InGame", "MainMenu"}));
    Do("wait 1");
    EXPECT_EQ(Screens(), (std::vector<std::string>{"InGame", "MainMenu"}));

    const Json pressed = Do("press Play");
    EXPECT_TRUE(pressed["ok"]) << pressed;
    Do("wait 0.5");
    const Json state = Do("state");
    EXPECT_EQ(state["screens"], Json::array({"InGame"}));
    EXPECT_EQ(state["events"], Json::array({"UIButtonPressed"}));
    EXPECT_EQ(state["rotation"].size(), 3u);

    Do("press Pause");
    Do("wait 0.5");
    EXPECT_EQ(Screens(), (std::vector<std::string>{"InGame", "MainMenu"}));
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

// One finger dragged right over the pillar on level 5 turns it.
TEST_F(RunnerScreens, ADragOnLevelFiveTurnsThePillar) {
    Do("wait 1");
    Do("press Play");
    Do("wait 0.5");
    Json started = Do("play 5");
    if (!started["ok"] && started["error"].get<std::string>().find("unknown command") != std::string::npos) {
        started = Do("build 5");   // until levels start as the level selection starts them
    }
    ASSERT_TRUE(started["ok"]) << started;
    Do("wait 3");
    const Json before = Do("state")["rotation"];
    Do("touch 0 down 540 1000");
    Do("frames 1");
    for (int x = 560; x <= 700; x += 20) {
        Do("touch 0 move " + std::to_string(x) + " 1000");
        Do("frames 1");
    }
    Do("touch 0 up 700 1000");
    Do("frames 2");
    const Json after = Do("state");
    EXPECT_NE(after["rotation"], before);
    const auto& events = after["events"];
    EXPECT_NE(std::find(events.begin(), events.end(), "OnRotate"), events.end()) << events;
}
}  // namespace
