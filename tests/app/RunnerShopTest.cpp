// The skin shop through the runner: coins spent on a random unlock change the boxes of the
// level on the screen at once, and the unlock is in the stored profile after a relaunch.
#include <gtest/gtest.h>

#include "tests/app/RunnerSession.h"

#include <string>

namespace {
using Json = nlohmann::json;

// Seeds a profile, restarts so the game loads it, buys a random skin while a level is paused, then
// checks the level and the profile before and after another restart. Ok records a failure and
// carries on; Do reads state and makes the press that must be refused.
class RunnerShop : public ::testing::Test {
protected:
    Json Do(const std::string& line) { return session.Do(line); }
    bool Ok(const std::string& line) { return session.Must(line)["ok"] == true; }

    RunnerSession session;
};
}  // namespace

TEST_F(RunnerShop, ARandomUnlockRedressesTheLevelOnTheScreen) {
    Ok("wait 1");
    // Only skin 0 is owned, and the 600 coins pay for exactly one unlock: the balance is 0
    // afterwards.
    Ok(R"(set PlayerData {"LevelEasy":1,"LevelMedium":11,"LevelHard":31,"currentLevelData":"","currentRank":1,"currentBoxOfRank":0,"Coins":600,"SkinIndex":0,"TrailIndex":-1,"Skins":[1,0,0,0,0,0,0,0,0,0],"Trails":[1,0,0,0,0,0,0,0]})");
    Ok("restart");
    Ok("wait 1");
    Ok("press Play");
    Ok("play 12");
    Ok("wait 3");
    Json state = Do("state");
    EXPECT_EQ(state["skin"], (Json{{"index", 0}, {"variant", -1}}));
    EXPECT_EQ(state["trail"], -1);

    // Pausing works only once the intro is over, hence the three seconds waited above.
    Ok("press PauseButton");
    Ok("press MenuButton");
    Ok("wait 0.5");
    Ok("press Skins");
    Ok("wait 0.5");
    EXPECT_FALSE(Do("press SkinItem1")["ok"]) << "a locked item does not respond";
    Ok("press ShopUnlockRandom");
    state = Do("state");
    // The pick is random, so its index is kept for the later comparisons; 0 was already owned.
    const int unlocked = state["profile"]["SkinIndex"];
    EXPECT_GE(unlocked, 1);
    EXPECT_EQ(state["profile"]["Coins"], 0);
    EXPECT_EQ(state["skin"]["index"], unlocked) << "the boxes of the level wear it at once";
    EXPECT_GE(state["skin"]["variant"].get<int>(), 0);
    Ok("wait 5.5");
    Ok("press ShopBack");
    Ok("wait 0.5");
    state = Do("state");
    EXPECT_EQ(state["screens"], Json::array({"InLevelDisplay", "MainMenu"}));
    EXPECT_EQ(state["skin"]["index"], unlocked);

    Ok("restart");
    Ok("wait 1");
    state = Do("state");
    EXPECT_EQ(state["profile"]["SkinIndex"], unlocked);
    EXPECT_EQ(state["skin"]["index"], unlocked);
    EXPECT_EQ(state["profile"]["Coins"], 0);
}
