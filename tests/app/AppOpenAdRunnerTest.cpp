// App-open ads as a returning player meets them, through the runner: the game goes to the
// background and comes back (`focus`), the UTC clock moves on (`advanceclock`), and the ad shows
// in `screens` as AppOpenAd until AppOpenAdClose closes it.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "ads/AdManager.h"
#include "ads/AppOpenAdManager.h"
#include "app/HeadlessRunner.h"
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
        runner.reset();   // one game at a time: the event bus is shared
        runner = std::make_unique<HeadlessRunner>(options);
        Do("wait 2");   // start-up, remote values, the first ad loaded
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
    ASSERT_TRUE(ReturnShowsAd());
    CloseAd();
    ASSERT_TRUE(Manager().isShowingAd());
    AdManager::Instance()->isShowAds = true;
    EXPECT_FALSE(ReturnShowsAd());
    EXPECT_FALSE(Manager().isShowingAd());
    AdManager::Instance()->isShowAds = false;
    EXPECT_TRUE(ReturnShowsAd()) << "the flag was cleared: the next return shows the new ad";
}

struct AgeCase {
    const char* name;
    double seconds;
    bool shown;
};
void PrintTo(const AgeCase& c, std::ostream* out) { *out << c.name; }

class AppOpenAdAge : public AppOpenAds, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(AppOpenAdAge, AnAdIsShownOnlyUnderFourHoursOld) {
    const AgeCase c = GetParam();
    Launch(true);
    const double loaded = Manager().loadTime();
    ASSERT_TRUE(Do("advanceclock " + std::to_string(c.seconds))["ok"]);
    EXPECT_EQ(ReturnShowsAd(), c.shown);
    if (c.shown) return;
    // Too old: kept, not replaced, so later returns show nothing either.
    Do("wait 2");
    EXPECT_TRUE(Manager().hasAd());
    EXPECT_EQ(Manager().loadTime(), loaded);
    EXPECT_FALSE(ReturnShowsAd());
}

INSTANTIATE_TEST_SUITE_P(Ads, AppOpenAdAge,
                         ::testing::Values(AgeCase{"ThreeHoursFiftyNineMinutes", 3 * 3600 + 59 * 60, true},
                                           AgeCase{"FourHours", 4 * 3600, false}, AgeCase{"ADay", 24 * 3600, false}),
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
