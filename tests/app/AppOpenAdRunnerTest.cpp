// App-open ads as a returning player meets them, through the runner: the game goes to the
// background and comes back (`focus`), the UTC clock moves on (`advanceclock`), and the ad shows
// in `screens` as AppOpenAd until AppOpenAdClose closes it.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "ads/AdManager.h"
#include "ads/AppOpenAdManager.h"
#include "app/HeadlessRunner.h"
#include "engine/device/Application.h"
#include "engine/LogCapture.h"
#include "engine/ScratchDirectory.h"

#include <algorithm>
#include <string>

namespace {
using Json = nlohmann::json;

class AppOpenAds : public ::testing::Test {
protected:
    void Launch(bool allowed, float fill = 1.0f, bool failDisplay = false) {
        ScratchDirectory::Write(dir.Path() / "remote.json", allowed ? R"({"AOA_OPEN": true})" : R"({"AOA_OPEN": false})");
        RunnerOptions options;
        options.game.dataDir = dir.Path();
        options.game.sdk.adsFill = fill;
        options.game.sdk.adsFailDisplay = failDisplay;
        options.game.sdk.adsLatency = 0.5f;
        runner.reset();  // one game at a time: the event bus is shared
        runner = std::make_unique<HeadlessRunner>(options);
        // Only advanceclock moves the UTC clock, so an age can sit exactly on a bound.
        runner->game().scene().GetService<Application>()->HoldClock();
        Do("wait 2");  // start-up, remote values, the first ad loaded
    }
    Json Do(const std::string& line) {
        bool quit = false;
        return Json::parse(runner->Execute(line, quit).dump());
    }
    // Away and back; true when the app-open ad is then on screen.
    bool ReturnShowsAd() {
        EXPECT_TRUE(Do("focus 0")["ok"]);
        EXPECT_TRUE(Do("focus 1")["ok"]);
        Do("frames 2");
        const Json screens = Do("state")["screens"];
        return std::find(screens.begin(), screens.end(), "AppOpenAd") != screens.end();
    }
    // Closes the ad on screen and waits for the next one to load.
    void CloseAd() {
        EXPECT_TRUE(Do("press AppOpenAdClose")["ok"]);
        Do("wait 1");
    }
    AppOpenAdManager& Manager() { return *AppOpenAdManager::Instance(); }

    ScratchDirectory dir;
    std::unique_ptr<HeadlessRunner> runner;
};

TEST_F(AppOpenAds, NotAllowedByRemoteConfigurationNothingShows) {
    Launch(false);
    EXPECT_TRUE(Manager().hasAd()) << "the ad is loaded all the same";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ReturnShowsAd()) << "return " << i;
}

TEST_F(AppOpenAds, ThreeReturnsInARowShowSkipShow) {
    Launch(true);
    EXPECT_TRUE(ReturnShowsAd());
    CloseAd();
    EXPECT_TRUE(Manager().hasAd()) << "a new ad loads after the dismissal";
    EXPECT_FALSE(ReturnShowsAd()) << "the return after a shown ad shows nothing";
    EXPECT_FALSE(Manager().isShowingAd());
    EXPECT_TRUE(ReturnShowsAd());
}

TEST_F(AppOpenAds, AVideoOfTheAdManagerUnderWayShowsNothingAndClearsTheFlag) {
    Launch(true);
    // A return that would show the ad, but for the ad manager's video under way.
    ASSERT_FALSE(Manager().isShowingAd());
    AdManager::Instance()->isShowAds = true;
    EXPECT_FALSE(ReturnShowsAd()) << "a video of the ad manager is under way";
    AdManager::Instance()->isShowAds = false;
    ASSERT_TRUE(ReturnShowsAd()) << "the same ad shows once the video is over";
    CloseAd();

    // After a shown ad: the return under the video shows nothing and clears the flag, so the
    // next one shows the new ad.
    ASSERT_TRUE(Manager().isShowingAd());
    AdManager::Instance()->isShowAds = true;
    EXPECT_FALSE(ReturnShowsAd());
    EXPECT_FALSE(Manager().isShowingAd());
    AdManager::Instance()->isShowAds = false;
    EXPECT_TRUE(ReturnShowsAd()) << "the flag was cleared: the next return shows the new ad";
}

struct AgeCase {
    const char* name;
    const char* clock;  // how far advanceclock moves the clock after the ad loaded, in seconds
    bool shown;
};
void PrintTo(const AgeCase& c, std::ostream* out) { *out << c.name; }

class AppOpenAdAge : public AppOpenAds, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AppOpenAdAge, AnAdIsShownOnlyFromItsLoadToFourHoursLater) {
    const AgeCase c = GetParam();
    Launch(true);
    const double loaded = Manager().loadTime();
    ASSERT_TRUE(Do(std::string("advanceclock ") + c.clock)["ok"]);
    EXPECT_EQ(ReturnShowsAd(), c.shown);
    if (c.shown) return;
    // Stale (too old, or loaded "after" a clock set back): dropped, and another is loaded,
    // which the next return shows.
    Do("wait 2");
    ASSERT_TRUE(Manager().hasAd());
    EXPECT_NE(Manager().loadTime(), loaded) << "a new ad";
    EXPECT_TRUE(ReturnShowsAd());
}

INSTANTIATE_TEST_SUITE_P(Ads, AppOpenAdAge,
                         ::testing::Values(AgeCase{"AtItsLoad", "0", true}, AgeCase{"ThreeHoursFiftyNineMinutes", "14340", true},
                                           AgeCase{"JustUnderFourHours", "14399.99", true}, AgeCase{"FourHours", "14400", false},
                                           AgeCase{"ADay", "86400", false}, AgeCase{"ClockSetBackAMoment", "-0.01", false},
                                           AgeCase{"ClockSetBackADay", "-86400", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AppOpenAds, GoingToTheBackgroundOnlyLogsTheState) {
    LogCapture log;
    const bool verbose = Log::Verbose();
    Log::SetVerbose(true);
    Launch(true);
    ASSERT_TRUE(Do("focus 0")["ok"]);
    Do("frames 2");
    EXPECT_TRUE(log.Contains("App State is Background"));
    const Json screens = Do("state")["screens"];
    EXPECT_EQ(std::find(screens.begin(), screens.end(), "AppOpenAd"), screens.end());
    // Coming back shows the ad, and everything about it goes to the log, never the ad unit.
    ASSERT_TRUE(Do("focus 1")["ok"]);
    Do("frames 2");
    CloseAd();
    Log::SetVerbose(verbose);
    for (const char* line : {"App State is Foreground", "Displayed app open ad", "Recorded ad impression",
                             "Received paid event. (currency: USD, value: ", "Closed app open ad"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
    EXPECT_FALSE(log.Contains(BuildSettings::APP_OPEN_AD_UNIT));
}

TEST_F(AppOpenAds, FailuresAreLoggedAndOnlyAFailedPresentationLoadsAgain) {
    {
        LogCapture log;
        Launch(true, 0.0f);
        EXPECT_TRUE(log.Contains("Failed to load the ad. (reason: No fill)"));
        EXPECT_FALSE(Manager().hasAd());
        EXPECT_FALSE(ReturnShowsAd());
    }
    runner.reset();
    LogCapture log;
    Launch(true, 1.0f, true);
    ASSERT_TRUE(Manager().hasAd());
    EXPECT_FALSE(ReturnShowsAd());
    EXPECT_TRUE(log.Contains("Failed to present the ad (reason: The ad failed to present)"));
    Do("wait 1");
    EXPECT_TRUE(Manager().hasAd()) << "a new ad is loaded after the failure";
}
}  // namespace
