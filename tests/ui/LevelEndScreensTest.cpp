/*
 * Opens the win and lose screens in a simulated app, presses their buttons by name and checks
 * coins, calls to the game controller, button cues and ads. Each scene is a fresh
 * LevelEndTestScene, whose Open banks the win's coins, shows the screen and runs half a second.
 * Presses act at once, while ads and closing screens need frames, so the tests run time before
 * reading the outcome. The later tests take the ads away, remove the error popup or block the
 * interstitial, and check that the player can still move on.
 */
#include <gtest/gtest.h>

#include "ads/AdManager.h"
#include "engine/LogCapture.h"
#include "engine/ui/Text.h"
#include "tests/ui/LevelEndTestScene.h"

#include <string>
#include <vector>

TEST(WinScreen, PaysTheLevelAndMovesOnWithAnInterstitialFromLevelFive) {
    struct Case {
        const char* what;
        int level;
        std::vector<std::string> presses;
        bool interstitial;  // asked for, and on view until closed
        int coins;
        int nexts;
        int restarts;
        int cues;
    };
    // Next asks for an interstitial at level 5 but not at 3, while retry asks for one at level 3
    // already. The 200 coins are banked by Open, and the video adds another 200 and moves on as
    // Next does. Where two buttons are pressed, the first decides: a second press neither acts nor
    // sounds.
    const Case cases[] = {
        {"next on level 3", 3, {"WinNext"}, false, 200, 1, 0, 1},
        {"next on level 5", 5, {"WinNext"}, true, 200, 1, 0, 1},
        {"next twice on level 5", 5, {"WinNext", "WinNext"}, true, 200, 1, 0, 1},
        {"next twice on level 3", 3, {"WinNext", "WinNext"}, false, 200, 1, 0, 1},
        {"retry", 3, {"WinRetry"}, true, 200, 0, 1, 1},
        {"retry then next", 8, {"WinRetry", "WinNext"}, true, 200, 0, 1, 1},
        {"video", 2, {"WinReward"}, true, 400, 1, 0, 1},
    };
    for (const Case& c : cases) {
        LevelEndTestScene test;
        test.Open("UIWin", c.level);
        EXPECT_TRUE(test.mediation->IsMRecVisible()) << c.what;
        for (const std::string& press : c.presses) test.Press(press);
        EXPECT_EQ(test.mediation->IsShowingFullScreenAd(), c.interstitial) << c.what;
        // The video's extra 200 may come only once the ad is closed, so at this point just the
        // banked win counts.
        if (c.interstitial) {
            EXPECT_EQ(test.Coins(), 200) << c.what << ": paid more before the ad closed";
        }
        // The result is not checked because the cases without an ad return false here. The wait
        // inside is 3.1 seconds, enough for the 2 second interstitial as well as the 3 second
        // video.
        test.WatchAndCloseAd();
        test.RunFor(0.5);
        EXPECT_EQ(test.Coins(), c.coins) << c.what;
        EXPECT_EQ(test.game->nexts, c.nexts) << c.what;
        EXPECT_EQ(test.game->level, c.level + c.nexts) << c.what;
        EXPECT_EQ(test.game->restarts, c.restarts) << c.what;
        EXPECT_EQ(test.buttonCues, c.cues) << c.what;
        EXPECT_FALSE(test.Active("UIWin")) << c.what;
        EXPECT_FALSE(test.mediation->IsMRecVisible()) << c.what << ": the level goes on under the medium rectangle";
        EXPECT_TRUE(test.mediation->IsBannerVisible()) << c.what;
    }
}

TEST(WinScreen, AShowingStartsWithItsButtonsFree) {
    LevelEndTestScene test;
    test.Open("UIWin", 3);
    test.Press("WinNext");
    // The same screen object is shown a second time, so a lock kept from the first press would
    // swallow the next one. Levels 3 and 4 bring no interstitial, and two wins bank 400.
    test.Open("UIWin", 4);
    EXPECT_EQ(test.Press("WinNext"), UIClickResult::Clicked);
    EXPECT_EQ(test.Coins(), 400);
    EXPECT_EQ(test.game->nexts, 2);
}

TEST(WinScreen, AVideoRewardThatComesAfterTheScreenClosedPaysNothingMore) {
    LevelEndTestScene test;
    test.Open("UIWin", 3);
    test.Press("WinReward");
    test.Press("WinNext");  // reached under the ad, as no finger could
    // The capture starts after both presses, so the one line counted below comes from the reward
    // that arrives late.
    LogCapture log;
    test.WatchAndCloseAd();
    EXPECT_EQ(test.Coins(), 200);
    EXPECT_EQ(test.game->nexts, 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(LoseScreen, TheVideoContinuesWithTenMovesAndRetryReplaysOnce) {
    struct Case {
        const char* what;
        std::vector<std::string> presses;
        std::vector<int> revives;
        int restarts;
        int cues;
    };
    // The second retry still sounds the button but does not restart again, hence 2 cues and 1
    // restart.
    const Case cases[] = {
        {"video", {"LoseReward"}, {10}, 0, 1},
        {"retry", {"LoseRetry"}, {}, 1, 1},
        {"retry twice", {"LoseRetry", "LoseRetry"}, {}, 1, 2},
    };
    for (const Case& c : cases) {
        LevelEndTestScene test;
        test.Open("UILose", 7);
        EXPECT_EQ(test.scene().Find("LoseMoves")->GetComponent<Text>()->text, "+10 MOVES");
        for (const std::string& press : c.presses) test.Press(press);
        // Every case here has an ad to close: the video, or the interstitial that retry brings.
        EXPECT_TRUE(test.WatchAndCloseAd()) << c.what;
        test.RunFor(0.5);
        // Comparing the whole list checks both the number of calls and the moves given: {10} is
        // one revive with ten moves, {} is none.
        EXPECT_EQ(test.game->revives, c.revives) << c.what;
        EXPECT_EQ(test.game->restarts, c.restarts) << c.what;
        EXPECT_EQ(test.game->nexts, 0) << c.what;
        EXPECT_EQ(test.buttonCues, c.cues) << c.what;
        EXPECT_EQ(test.Coins(), 0) << c.what;
        EXPECT_FALSE(test.Active("UILose")) << c.what;
        EXPECT_FALSE(test.mediation->IsMRecVisible()) << c.what;
    }
}

TEST(LevelEndScreens, WithNoVideoTheErrorPopupShowsAndTheScreenStaysUsable) {
    struct Case {
        const char* screen;
        const char* reward;
        const char* other;
    };
    for (const Case c : {Case{"UIWin", "WinReward", "WinNext"}, Case{"UILose", "LoseReward", "LoseRetry"}}) {
        // A fill of 0 leaves the simulated network with no ad to show, neither video nor
        // interstitial.
        LevelEndTestScene test(LevelEndSetup{0.0f});
        test.Open(c.screen, 6);
        // A video that could not be shown must leave this flag as it was, whatever its value.
        const bool showingBefore = AdManager::Instance()->isShowAds;
        test.Press(c.reward);
        EXPECT_TRUE(test.ErrorPopupShowing()) << c.screen;
        EXPECT_EQ(AdManager::Instance()->isShowAds, showingBefore);
        test.RunFor(2.5);
        EXPECT_FALSE(test.ErrorPopupShowing()) << c.screen;
        EXPECT_EQ(test.Coins(), std::string(c.screen) == "UIWin" ? 200 : 0);  // only the banked win, 200
        EXPECT_TRUE(test.game->revives.empty());
        EXPECT_TRUE(test.Active(c.screen));
        EXPECT_EQ(test.Press(c.other), UIClickResult::Clicked) << c.screen;  // no interstitial either: at once
        EXPECT_FALSE(test.Active(c.screen));
        // Next counts in nexts and retry in restarts, so the sum must be 1 for either screen.
        EXPECT_EQ(test.game->nexts + test.game->restarts, 1) << c.screen;
    }
}

TEST(LevelEndScreens, WithoutTheErrorPopupTheMissIsLoggedAndTheScreenStaysUsable) {
    LevelEndTestScene test(LevelEndSetup{0.0f});
    // The popup goes before the screen opens, so the missing video has nothing to show and its
    // name must turn up in the log instead.
    test.scene().Destroy(*test.scene().Find(AdManager::ERROR_POPUP_NAME));
    test.Open("UIWin", 3);
    LogCapture log;
    EXPECT_EQ(test.Press("WinReward"), UIClickResult::Clicked);
    EXPECT_TRUE(log.Contains(AdManager::ERROR_POPUP_NAME));
    EXPECT_EQ(test.Press("WinNext"), UIClickResult::Clicked);
    EXPECT_EQ(test.Coins(), 200);
}

TEST(LevelEndScreens, AnInterstitialThatFailsToDisplayStillMovesOn) {
    LevelEndTestScene test;
    test.Open("UIWin", 9);
    LogCapture log;
    // Another full-screen ad on view makes the interstitial fail to display.
    AdManager::Instance()->ShowRewardAd([] {}, nullptr);
    test.RunFor(0.1);
    test.Press("WinNext");
    // The video is still on view here, since it lasts 3 seconds and nobody closes it. The move to
    // the next level therefore comes from the failed interstitial and not from an ad being closed.
    test.RunFor(0.1);
    EXPECT_EQ(test.Coins(), 200);
    EXPECT_EQ(test.game->nexts, 1);
}
