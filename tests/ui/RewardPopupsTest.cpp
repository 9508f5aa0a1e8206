// The rank-up, gold-box and rating popups over the app's screens, opened as the navigation opens
// them: on the bus events, with the simulated ads.
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/device/Application.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "progression/GameEvents.h"
#include "tests/ui/LevelEndTestScene.h"
#include "ui/RatingPopup.h"
#include "ui/UIController.h"

#include <string>
#include <vector>

namespace {
// The popups open on bus events only when the navigation is built, so these tests turn it on. The
// other settings keep their defaults.
LevelEndSetup WithNavigation(float fill = 1.0f) {
    LevelEndSetup setup;
    setup.fill = fill;
    setup.navigation = true;
    return setup;
}
}  // namespace

TEST(GoldBoxPopup, PaysTwentyFiveOnCloseOrFiftyForTheVideoOncePerShowing) {
    struct Case {
        const char* what;
        std::vector<std::string> presses;
        bool watch;  // the video runs to its end and is closed after the presses
        int coins;
    };
    // The video pays 50 in place of the 25, not on top of it. In the last case the close under the
    // ad pays 25 and ends the showing, so the reward that arrives afterwards adds nothing.
    const Case cases[] = {
        {"close", {"GoldBoxClose"}, false, 25},
        {"close twice", {"GoldBoxClose", "GoldBoxClose"}, false, 25},
        {"video", {"GoldBoxReward"}, true, 50},
        {"video, then close under the ad", {"GoldBoxReward", "GoldBoxClose"}, true, 25},
    };
    for (const Case& c : cases) {
        LevelEndTestScene test(WithNavigation());
        test.Raise(GameEvents::OnTouchBoxSpecial);
        // Without the popup the remaining checks mean nothing. ASSERT leaves the whole test, so
        // later cases are not run either.
        ASSERT_TRUE(test.Active("PopupGoldBox")) << c.what;
        EXPECT_FALSE(test.game->pillarShown) << c.what;
        for (const std::string& press : c.presses) test.Press(press);
        if (c.watch) {
            // The last case delivers its reward to a popup that has already closed; what is logged
            // during the ad is held here and not checked.
            LogCapture quiet;
            EXPECT_TRUE(test.WatchAndCloseAd()) << c.what;
        }
        test.RunFor(0.5);
        EXPECT_EQ(test.Coins(), c.coins) << c.what;
        EXPECT_FALSE(test.Active("PopupGoldBox")) << c.what;
        EXPECT_TRUE(test.game->pillarShown) << c.what;
        EXPECT_FALSE(test.mediation->IsMRecVisible()) << c.what;
    }
}

TEST(GoldBoxPopup, WithNoVideoTheErrorPanelShowsAndThePopupStillClosesForTwentyFive) {
    LevelEndTestScene test(WithNavigation(0.0f));
    test.Raise(GameEvents::OnTouchBoxSpecial);
    EXPECT_EQ(test.Press("GoldBoxReward"), UIClickResult::Clicked);
    EXPECT_TRUE(test.ErrorPopupShowing());
    // The error panel is still up after 1.5 seconds and gone by 2.1, so it closes by itself in
    // between.
    test.RunFor(1.5);
    EXPECT_TRUE(test.ErrorPopupShowing());
    test.RunFor(0.6);
    EXPECT_FALSE(test.ErrorPopupShowing());
    EXPECT_TRUE(test.Active("PopupGoldBox"));
    EXPECT_EQ(test.Coins(), 0);
    EXPECT_EQ(test.Press("GoldBoxClose"), UIClickResult::Clicked);
    // No frame runs after the press: the coins are paid with the click, before the popup has
    // finished closing.
    EXPECT_EQ(test.Coins(), 25);
}

TEST(RewardPopups, AWinWhileAPopupIsOpenWaitsForItToClose) {
    struct Case {
        const char* what;
        bool rankUp;
        bool goldBox;
        std::vector<std::string> closes;  // in order; the win screen opens after the last
        bool watch;                       // the gold box's video pays instead of the last close
        int coins;
    };
    // The win is raised as a bare event rather than through Open, so no 200 is banked and the
    // coins are the gold box's alone: 25 for a close, 50 for the video, 0 for the rank-up.
    const Case cases[] = {
        {"gold box closed", false, true, {"GoldBoxClose"}, false, 25},
        {"gold box video", false, true, {"GoldBoxReward"}, true, 50},
        {"rank-up closed", true, false, {"RankUpClose"}, false, 0},
        {"both open: the gold box holds it", true, true, {"RankUpClose", "GoldBoxClose"}, false, 25},
    };
    for (const Case& c : cases) {
        LevelEndTestScene test(WithNavigation());
        // The rank-up opens first here, and the gold box still holds the win when both are up.
        if (c.rankUp) test.Raise(GameEvents::OnRankUp);
        if (c.goldBox) test.Raise(GameEvents::OnTouchBoxSpecial);
        test.RunFor(1.1);  // the rank-up's close button is up
        test.Raise(GameEvents::Win);
        EXPECT_FALSE(test.Active("UIWin")) << c.what;
        for (std::size_t i = 0; i < c.closes.size(); ++i) {
            EXPECT_EQ(test.Press(c.closes[i]), UIClickResult::Clicked) << c.what << ": " << c.closes[i];
            // Closing a popup that does not hold the win must not bring the win screen out. After
            // the last close the check waits for the frames below.
            if (i + 1 < c.closes.size()) {
                EXPECT_FALSE(test.Active("UIWin")) << c.what << ": " << c.closes[i];
            }
        }
        if (c.watch) {
            EXPECT_TRUE(test.WatchAndCloseAd()) << c.what;
        }
        test.RunFor(0.5);
        EXPECT_TRUE(test.Active("UIWin")) << c.what;
        EXPECT_EQ(test.Coins(), c.coins) << c.what;
        // A closing popup takes the medium rectangle away and the win screen brings it up. It is
        // visible here only if the hiding comes before the showing.
        EXPECT_TRUE(test.mediation->IsMRecVisible()) << c.what << ": the win screen shows it";
    }
}

TEST(RankUpPopup, TheCloseButtonComesWithTheMediumRectangleAfterOneSecond) {
    LevelEndTestScene test(WithNavigation());
    // The rank is set before the event because the popup's text is read from it when shown.
    GameManager::Instance()->playerData->currentRank = 7;
    // The second showing proves that the delay starts again and that the close button is hidden
    // again.
    for (int showing = 0; showing < 2; ++showing) {
        test.Raise(GameEvents::OnRankUp);
        EXPECT_EQ(test.scene().Find("RankUpRank")->GetComponent<Text>()->text, "You reached rank 7");
        EXPECT_FALSE(test.game->pillarShown);
        EXPECT_TRUE(test.mediation->IsBannerVisible());
        // Raise has already run 0.1 seconds, so this makes 0.9, just short of the second. The 0.2
        // below makes it 1.1, just past it.
        test.RunFor(0.8);
        EXPECT_EQ(test.Press("RankUpClose"), UIClickResult::Inactive) << "showing " << showing;
        EXPECT_FALSE(test.mediation->IsMRecVisible());
        test.RunFor(0.2);
        EXPECT_TRUE(test.mediation->IsMRecVisible());
        EXPECT_EQ(test.Press("RankUpClose"), UIClickResult::Clicked) << "showing " << showing;
        EXPECT_FALSE(test.Active("PopupRankUp"));
        EXPECT_TRUE(test.game->pillarShown);
        EXPECT_FALSE(test.mediation->IsMRecVisible());
    }
}

TEST(GoldBoxPopup, ClosedBeforeItsSecondItLeavesNoMediumRectangleOverThePlay) {
    LevelEndTestScene test(WithNavigation());
    test.Raise(GameEvents::OnTouchBoxSpecial);
    test.Press("GoldBoxClose");
    // The popup was closed after 0.1 seconds. This wait passes the one second mark, where a
    // delayed showing that was not cancelled would put the rectangle over the game.
    test.RunFor(1.5);
    EXPECT_FALSE(test.mediation->IsMRecVisible());
}

TEST(RatingPopup, AStarStoresRatedAndFourOrMoreOpenTheStoreListingOnce) {
    struct Case {
        std::vector<int> stars;  // pressed in order; only the first counts
        int lit;
        int opened;
    };
    // The stars lit match the first press, and a first press of 4 or 5 opens the listing. For {4,
    // 5} that gives 4 lit and one opening; for {1, 5} it gives 1 lit and none, so the later 5 does
    // not count.
    const Case cases[] = {{{3}, 3, 0}, {{4}, 4, 1}, {{5}, 5, 1}, {{4, 5}, 4, 1}, {{1, 5}, 1, 0}};
    for (const Case& c : cases) {
        LevelEndTestScene test(WithNavigation());
        test.scene().Find("UIController")->GetComponent<UIController>()->ShowRate();
        test.RunFor(0.4);
        EXPECT_FALSE(test.game->pillarShown);
        for (const int star : c.stars) {
            // Later stars still report a click although they change nothing.
            EXPECT_EQ(test.Press("RatingStar" + std::to_string(star)), UIClickResult::Clicked) << c.stars[0];
        }
        int lit = 0;
        // Each star has its own lit object, and Active finds only those switched on, so the sum is
        // the number of stars lit.
        for (int i = 1; i <= 5; ++i) lit += test.Active(("RatingStar" + std::to_string(i) + "Lit").c_str()) ? 1 : 0;
        EXPECT_EQ(lit, c.lit) << c.stars[0];
        EXPECT_EQ(test.scene().GetService<KeyValueStore>()->GetString(RatingPopup::KEY_RATED), "Rated");
        const auto& opened = test.scene().GetService<Application>()->openedUrls();
        EXPECT_EQ(static_cast<int>(opened.size()), c.opened) << c.stars[0];
        // rfind with position 0 can match only at the start, so this is a prefix test.
        for (const std::string& url : opened) EXPECT_EQ(url.rfind("https://", 0), 0u);
        // The popup stays up for 0.4 seconds after the star and is gone by 0.6, so it closes
        // itself after a short pause.
        test.RunFor(0.4);
        EXPECT_TRUE(test.Active("PopupRating"));
        test.RunFor(0.2);
        EXPECT_FALSE(test.Active("PopupRating")) << c.stars[0];
        EXPECT_TRUE(test.game->pillarShown) << c.stars[0];
    }
}

TEST(RatingPopup, OpensOnceARunAfterAWonLevelTenOrLaterUntilRated) {
    struct Case {
        const char* what;
        std::vector<int> wins;    // levels won, each followed by the next level ready
        bool rated;               // "Rated" stored before
        std::vector<bool> shown;  // after each win
    };
    // Each case builds its own scene, which counts as a new run. The win on level 10 is followed
    // by level 11 and shows nothing, yet it does not use up the run's one showing: the win on 11
    // still brings the popup.
    const Case cases[] = {
        {"level 9", {9}, false, {false}},
        {"level 10: not over level 11's pinch hint", {10}, false, {false}},
        {"level 10, then level 11", {10, 11}, false, {false, true}},
        {"once a run", {12, 13}, false, {true, false}},
        {"rated before", {15}, true, {false}},
    };
    for (const Case& c : cases) {
        LevelEndTestScene test(WithNavigation());
        if (c.rated) test.scene().GetService<KeyValueStore>()->SetString(RatingPopup::KEY_RATED, "Rated");
        for (std::size_t i = 0; i < c.wins.size(); ++i) {
            test.game->level = c.wins[i];
            test.Raise(GameEvents::Win);
            EXPECT_FALSE(test.Active("PopupRating")) << c.what << ": over the win screen";
            // The win screen is put away by hand and the next level announced, as that event is
            // what may open the popup.
            test.scene().Find("UIWin")->SetActive(false);
            GameEvents::LoadedLevel.Raise(c.wins[i] + 1);
            test.RunFor(0.4);
            EXPECT_EQ(test.Active("PopupRating"), c.shown[i]) << c.what << ", win " << i;
            // An open popup would fail the check over the next win screen, so it is closed before
            // the loop goes on.
            if (test.Active("PopupRating")) test.Press("RatingClose");
        }
    }
}
