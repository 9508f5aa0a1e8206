// The reward and rating popups as a player meets them through the runner: a rank-up and a gold
// box earned by freeing boxes, and the rating popup after a won level 10.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "tests/app/RunnerSession.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

class RunnerPopups : public ::testing::Test {
protected:
    Json Do(const std::string& line) { return session.Do(line); }
    bool Ok(const std::string& line) { return session.Must(line)["ok"] == true; }
    bool Showing(const Json& state, const std::string& screen) {
        const auto& screens = state["screens"];
        return std::find(screens.begin(), screens.end(), screen) != screens.end();
    }

    RunnerSession session;
};

// Free boxes, each pointing up, two deep in a row: box n is in cell (n / 2, 0, n % 2).
std::string FreeRow(int boxes) {
    return "buildline 2|" + std::to_string((boxes + 1) / 2) + "|1|" + std::string(static_cast<std::size_t>(boxes), '2') +
           std::string(static_cast<std::size_t>(boxes % 2), '0');
}
std::string TapBox(int n) { return "tapcell " + std::to_string(n / 2) + " 0 " + std::to_string(n % 2); }
}  // namespace

TEST_F(RunnerPopups, ARankUpAndThenAGoldBoxPayThroughTheirPopups) {
    Ok("wait 1");
    Ok(R"(set PlayerData {"LevelEasy":1,"LevelMedium":11,"LevelHard":31,"currentLevelData":"","currentRank":1,"currentBoxOfRank":44,"Coins":0,"SkinIndex":0,"TrailIndex":0,"Skins":[1,0,0,0,0,0,0,0,0,0],"Trails":[1,0,0,0,0,0,0,0]})");
    Ok("restart");
    Ok("wait 1");
    Ok("press Play");
    Ok(FreeRow(30));
    Ok("wait 6");  // the intro of thirty boxes
    Ok("tapcell 0 0 0");
    Ok("wait 0.5");
    Json state = Do("state");
    EXPECT_TRUE(Showing(state, "PopupRankUp")) << state["screens"];
    EXPECT_EQ(state["profile"]["currentRank"], 2);
    EXPECT_EQ(state["profile"]["Coins"], 10);
    EXPECT_FALSE(Do("press RankUpClose")["ok"]) << "the close button waits a second";
    Ok("wait 0.6");
    Ok("press RankUpClose");
    Ok("wait 0.5");
    EXPECT_FALSE(Showing(Do("state"), "PopupRankUp"));

    // Twenty boxes after the rank-up one of the others turns gold.
    for (int n = 1; n <= 20; ++n) {
        Ok(TapBox(n));
        Ok("frames 2");
    }
    state = Do("state");
    ASSERT_EQ(state["gold"].size(), 1u) << state;
    const int gold = state["gold"][0];
    // A finger on the gold box where it is drawn (the cell index is the box's number here).
    EXPECT_TRUE(session.TouchCell(gold / 2, 0, gold % 2)["ok"]);
    Ok("wait 0.5");
    state = Do("state");
    EXPECT_TRUE(Showing(state, "PopupGoldBox")) << state["screens"];
    Ok("press GoldBoxClose");
    EXPECT_FALSE(Do("press GoldBoxClose")["ok"]);
    state = Do("state");
    EXPECT_EQ(state["profile"]["Coins"], 35);
    EXPECT_FALSE(Showing(state, "PopupGoldBox"));
    Ok("restart");
    Ok("wait 1");
    EXPECT_EQ(Do("state")["profile"]["Coins"], 35) << "paid into the stored profile";
}

// The rating is asked for after a won level 10, on the first level after it that shows no hint:
// level 11 teaches the pinch, so level 12 asks.
TEST_F(RunnerPopups, FourStarsAfterWinningLevelTenOpenTheStoreListingOnce) {
    Ok("wait 1");
    Ok("press Play");
    Ok("play 10");
    Ok(FreeRow(1));
    Ok("wait 3");
    Ok("tapcell 0 0 0");
    Ok("wait 1.5");
    Ok("press WinNext");
    Ok("wait 4");
    Json state = Do("state");
    EXPECT_EQ(state["level"], 11);
    EXPECT_EQ(state["tutorial"]["zoomHint"], true);
    EXPECT_FALSE(Showing(state, "PopupRating")) << "over the pinch hint";
    Ok(FreeRow(1));  // level 11 won in one tap
    Ok("wait 3");
    Ok("tapcell 0 0 0");
    Ok("wait 1.5");
    Ok("press WinNext");
    Ok("wait 4");
    state = Do("state");
    ASSERT_TRUE(Showing(state, "PopupRating")) << state["screens"];
    EXPECT_EQ(state["level"], 12);
    Ok("press RatingStar4");
    Ok("wait 1");
    state = Do("state");
    EXPECT_EQ(state["opened"], Json::array({BuildSettings::STORE_URL}));
    EXPECT_FALSE(Showing(state, "PopupRating"));
    EXPECT_EQ(Do("state")["opened"], Json::array());
    EXPECT_EQ(Do("get Rated")["value"], "Rated");
}
