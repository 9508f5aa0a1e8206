// The level selection as a player meets it: opened from the main menu, its three bands' faces
// and current-level buttons for stored profiles, a level chosen from it started with every
// screen closed, locked levels that do not respond, and the faces refreshed on every showing.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/ScratchDirectory.h"
#include "engine/ui/Text.h"
#include "progression/GameManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

std::string Faces(int easy, int medium, int hard) {
    std::string letters;
    const auto band = [&letters](int first, int count, int current) {
        for (int level = first; level < first + count; ++level) letters += level < current ? 'd' : level == current ? 'p' : 'l';
    };
    band(1, 10, easy);
    band(11, 20, medium);
    band(31, 30, hard);
    return letters;
}

class LevelSelection : public ::testing::Test {
protected:
    void Launch(const std::string& profile = "") {
        RunnerOptions options;
        options.game.dataDir = dir.Path();
        runner.reset();  // one game at a time: the event bus is shared
        runner = std::make_unique<HeadlessRunner>(options);
        if (!profile.empty()) {
            Do("set PlayerData " + profile);
            Do("restart");
        }
        Do("wait 1");
    }
    Json Do(const std::string& line) {
        bool quit = false;
        return Json::parse(runner->Execute(line, quit).dump());
    }
    Json Open() {
        const Json pressed = Do("press Levels");
        Do("wait 0.5");
        return pressed;
    }
    // The caption of a tab's current-level button, or "" when the object is missing.
    std::string Caption(const char* button) {
        GameObject* object = runner->game().scene().Find(button, true);
        const Text* text = object ? object->GetComponentInChildren<Text>(true) : nullptr;
        return text ? text->text : "";
    }
    bool Shown(const char* name) {
        const GameObject* object = runner->game().scene().Find(name, true);
        return object && object->activeInHierarchy();
    }

    ScratchDirectory dir;
    std::unique_ptr<HeadlessRunner> runner;
};

TEST_F(LevelSelection, ANewProfileShowsTheFirstLevelOfEachBandCurrent) {
    Launch();
    ASSERT_TRUE(Open()["ok"]);
    const Json state = Do("state");
    EXPECT_EQ(state["screens"], Json::array({"InLevelDisplay", "LevelSelection", "MainMenu"}));
    EXPECT_EQ(state["levelFaces"], Faces(1, 11, 31));
    EXPECT_EQ(Caption("LevelCurrentEasy"), "Level 1");
    EXPECT_TRUE(Shown("LevelCurrentEasy"));
    // Level 1 is played: its tab is the one on view.
    EXPECT_TRUE(Shown("LevelItem1"));
    EXPECT_FALSE(Shown("LevelItem11"));
    EXPECT_TRUE(Do("press LevelTabMedium")["ok"]);
    EXPECT_TRUE(Shown("LevelItem11"));
    EXPECT_FALSE(Shown("LevelItem1"));
    EXPECT_EQ(Caption("LevelCurrentMedium"), "Level 11");
    EXPECT_TRUE(Do("press LevelTabHard")["ok"]);
    EXPECT_TRUE(Shown("LevelItem60"));
    EXPECT_EQ(Caption("LevelCurrentHard"), "Level 31");
}

struct BandCase {
    int easy;
    bool buttonShown;
};

TEST_F(LevelSelection, TheCurrentButtonShowsUpToTheBandsSecondToLastLevel) {
    for (const BandCase c : {BandCase{9, true}, BandCase{10, false}, BandCase{11, false}}) {
        SCOPED_TRACE(c.easy);
        Launch(R"({"LevelEasy":)" + std::to_string(c.easy) + R"(,"LevelMedium":11,"LevelHard":31})");
        ASSERT_TRUE(Open()["ok"]);
        EXPECT_EQ(Do("state")["levelFaces"], Faces(c.easy, 11, 31));
        EXPECT_EQ(Shown("LevelCurrentEasy"), c.buttonShown);
        EXPECT_EQ(Caption("LevelCurrentEasy"), "Level " + std::to_string(c.easy));
    }
}

TEST_F(LevelSelection, LockedLevelsDoNotRespondAndAChosenLevelStartsWithTheScreensClosed) {
    Launch(R"({"LevelEasy":4,"LevelMedium":11,"LevelHard":31})");
    ASSERT_TRUE(Open()["ok"]);
    const Json locked = Do("press LevelItem5");
    EXPECT_FALSE(locked["ok"]);
    EXPECT_NE(locked["error"].get<std::string>().find("not interactable"), std::string::npos) << locked;

    // A done level replays; the main menu under the selection closes with it.
    ASSERT_TRUE(Do("press LevelItem2")["ok"]);
    Do("wait 0.5");
    Json state = Do("state");
    EXPECT_EQ(state["screens"], Json::array({"InLevelDisplay"}));
    EXPECT_EQ(state["level"], 2);
    Do("wait 2");
    EXPECT_EQ(Do("state")["state"], "OnPlay");

    // From the pause panel through the main menu to the current medium level.
    ASSERT_TRUE(Do("press PauseButton")["ok"]);
    ASSERT_TRUE(Do("press MenuButton")["ok"]);
    Do("wait 0.5");
    ASSERT_TRUE(Open()["ok"]);
    ASSERT_TRUE(Do("press LevelTabMedium")["ok"]);
    // The tab's current-level button fades in and takes a press once its fade has begun.
    const Json early = Do("press LevelCurrentMedium");
    EXPECT_FALSE(early["ok"]);
    EXPECT_NE(early["error"].get<std::string>().find("not interactable"), std::string::npos) << early;
    Do("wait 0.3");
    ASSERT_TRUE(Do("press LevelCurrentMedium")["ok"]);
    Do("wait 0.5");
    state = Do("state");
    EXPECT_EQ(state["screens"], Json::array({"InLevelDisplay"}));
    EXPECT_EQ(state["level"], 11);

    // Back from the selection returns to the main menu (a level pauses once its intro is over).
    Do("wait 4");
    ASSERT_EQ(Do("state")["state"], "OnPlay");
    ASSERT_TRUE(Do("press PauseButton")["ok"]);
    ASSERT_TRUE(Do("press MenuButton")["ok"]);
    Do("wait 0.5");
    ASSERT_TRUE(Open()["ok"]);
    ASSERT_TRUE(Do("press LevelSelectionBack")["ok"]);
    Do("wait 0.5");
    EXPECT_EQ(Do("state")["screens"], Json::array({"InLevelDisplay", "MainMenu"}));
}

TEST_F(LevelSelection, PassingALevelMovesTheCurrentFaceInItsBandOnly) {
    Launch(R"({"LevelEasy":3,"LevelMedium":14,"LevelHard":31})");
    ASSERT_TRUE(Open()["ok"]);
    EXPECT_EQ(Do("state")["levelFaces"], Faces(3, 14, 31));
    ASSERT_TRUE(Do("press LevelSelectionBack")["ok"]);
    Do("wait 0.5");

    GameManager::Instance()->PassLevel(14);
    // The items keep their faces until the screen shows again.
    EXPECT_EQ(Do("state")["levelFaces"], Faces(3, 14, 31));
    ASSERT_TRUE(Open()["ok"]);
    EXPECT_EQ(Do("state")["levelFaces"], Faces(3, 15, 31));
}
}  // namespace
