// Every way out of a level-end screen or a reward popup, as a player takes it: the level that
// follows must take a finger's tap on a box where the box is drawn, with no ad view left over it.
#include <gtest/gtest.h>

#include "progression/GameManager.h"
#include "tests/app/RunnerSession.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

bool Has(const Json& list, const std::string& name) { return std::find(list.begin(), list.end(), name) != list.end(); }

// Levels of two boxes that leave upwards (two taps win them), a level of two boxes facing each
// other (no tap frees one: it is lost by its bumps) and a level of four free boxes.
constexpr int LOSING_LEVEL = 6;
constexpr int FOUR_BOX_LEVEL = 7;
std::string WaysOutLevels(const ScratchDirectory& dir) {
    const auto file = dir.Path() / "levels.txt";
    ScratchDirectory::Write(file, "1|2|1|22\n1|2|1|22\n1|2|1|22\n1|2|1|22\n1|2|1|22\n1|2|1|65\n1|4|1|2222\n1|2|1|22\n");
    return file.string();
}

RunnerOptions WaysOutOptions(const ScratchDirectory& dir) {
    RunnerOptions options;
    options.game.levelsFile = WaysOutLevels(dir);
    // Every interstitial asked for shows, so each way out passes through a full-screen ad.
    const auto remote = dir.Path() / "remote.json";
    ScratchDirectory::Write(remote, R"({"ADS_INTERVAL": 0})");
    options.game.sdk.remoteFile = remote;
    return options;
}

// Watches the full-screen ad on view to its end and closes it, until none is left.
void CloseAds(RunnerSession& game) {
    game.Must("wait 6");
    for (int tries = 0; tries < 40 && Has(game.State()["screens"], "AdFullScreen"); ++tries) {
        game.PressIfShown("AdClose");
        game.Must("wait 0.5");
    }
    ASSERT_FALSE(Has(game.State()["screens"], "AdFullScreen"));
}

void WinTwoBoxLevel(RunnerSession& game) {
    game.Must("tapcell 0 0 0");
    game.Must("tapcell 1 0 0");
    game.Must("wait 1.5");
    ASSERT_EQ(game.State()["state"], "Win");
    game.Must("wait 0.5");  // the screen has popped in, with its medium rectangle
}

void LoseLevel(RunnerSession& game) {
    StartLevel(game, LOSING_LEVEL);
    for (int tap = 0; tap < 20 && game.State()["state"] == "OnPlay"; ++tap) {
        game.Must("tapcell 0 0 0");
        game.Must("wait 0.4");
    }
    game.Must("wait 1.5");
    ASSERT_EQ(game.State()["state"], "Lose");
}

// On the four-box level, the next freed box turns one of the others gold; a finger taps it.
void OpenGoldBox(RunnerSession& game) {
    StartLevel(game, FOUR_BOX_LEVEL);
    ASSERT_GE(TouchAGoldBox(game, 0), 0);
    game.Must("wait 1");  // the popup's medium rectangle shows after a second
    ASSERT_TRUE(Has(game.State()["screens"], "PopupGoldBox"));
}

struct WayOut {
    const char* name;
    std::function<void(RunnerSession&)> steps;
};
}  // namespace

TEST(LevelEndWaysOut, EveryWayOutLeavesALevelAFingerCanPlay) {
    const std::vector<WayOut> ways = {
        {"win, NEXT",
         [](RunnerSession& g) {
             StartLevel(g, 3);
             WinTwoBoxLevel(g);
             g.Must("press WinNext");
         }},
        {"win, NEXT after an interstitial",
         [](RunnerSession& g) {
             StartLevel(g, 5);
             WinTwoBoxLevel(g);
             g.Must("press WinNext");
             CloseAds(g);
         }},
        {"win, RETRY after an interstitial",
         [](RunnerSession& g) {
             StartLevel(g, 3);
             WinTwoBoxLevel(g);
             g.Must("press WinRetry");
             CloseAds(g);
         }},
        {"win, the video",
         [](RunnerSession& g) {
             StartLevel(g, 3);
             WinTwoBoxLevel(g);
             g.Must("press WinReward");
             CloseAds(g);
         }},
        {"lose, RETRY after an interstitial",
         [](RunnerSession& g) {
             LoseLevel(g);
             g.Must("press LoseRetry");
             CloseAds(g);
         }},
        {"lose, the video",
         [](RunnerSession& g) {
             LoseLevel(g);
             g.Must("press LoseReward");
             CloseAds(g);
         }},
        {"gold box, CLOSE",
         [](RunnerSession& g) {
             OpenGoldBox(g);
             g.Must("press GoldBoxClose");
         }},
        {"gold box, the video",
         [](RunnerSession& g) {
             OpenGoldBox(g);
             g.Must("press GoldBoxReward");
             CloseAds(g);
         }},
        {"rank-up, CLOSE after an interstitial",
         [](RunnerSession& g) {
             StartLevel(g, FOUR_BOX_LEVEL);
             GameManager::Instance()->playerData->currentBoxOfRank = GameManager::NUM_BOX_UP_RANK - 1;
             g.Must("tapcell 0 0 0");
             g.Must("wait 1.5");
             ASSERT_TRUE(Has(g.State()["screens"], "PopupRankUp"));
             g.Must("press RankUpClose");
             CloseAds(g);
         }},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        ScratchDirectory levels;
        RunnerSession game(WaysOutOptions(levels));
        way.steps(game);
        if (::testing::Test::HasFatalFailure()) return;
        game.Must("wait 3");  // a new level's intro
        Json state = game.State();
        ASSERT_EQ(state["screens"], Json::array({"InLevelDisplay"}));
        ASSERT_EQ(state["state"], "OnPlay");
        EXPECT_FALSE(Has(state["ads"], "AdMrec")) << state["ads"];
        EXPECT_TRUE(Has(state["ads"], "AdBanner")) << state["ads"];

        // A finger on the first box left, where it is drawn: the tap reaches it and costs a move.
        const std::string cells = state["cells"];
        const int width = state["size"][0];
        const int depth = state["size"][2];
        const auto box =
            static_cast<int>(std::find_if(cells.begin(), cells.end(), [](char c) { return c != '0'; }) - cells.begin());
        ASSERT_LT(box, static_cast<int>(cells.size()));
        const int moves = state["moves"];
        ASSERT_TRUE(game.TouchCell(box / depth % width, box / (depth * width), box % depth)["ok"]);
        state = game.State();
        EXPECT_EQ(state["moves"], moves - 1) << "the touch did not reach the pillar";
    }
}
