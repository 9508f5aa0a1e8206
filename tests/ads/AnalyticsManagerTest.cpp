/*
 * Checks what the analytics manager sends and which remote values it takes over, with the
 * simulated SDK of AdsTestScene behind it. The scene's constructor already starts analytics and
 * runs the remote fetch, so the setup passed in decides the outcome, and the tests look at the
 * manager's fields, the log lines and the recorded events afterwards. A log capture therefore has
 * to exist before the scene does, or the start-up lines are missed.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "tests/ads/AdsTestScene.h"

#include <functional>
#include <string>

// Exactly one event per call, and its parameters must equal the expected object, so an extra
// parameter fails as well. The value is usually the argument or the ad type's name; the skin is
// the exception, "3" being sent as "Skin_3".
TEST(AnalyticsManager, EachTrackingOperationSendsOneEventWithOneTextParameter) {
    using Type = AdManager::TypeAds;
    struct Case {
        std::function<void(AnalyticsManager&)> track;
        const char* name;
        const char* parameter;
        const char* value;
    };
    const Case cases[] = {
        {[](AnalyticsManager& a) { a.TrackingLevelWin("12"); }, "Level_Win", "Level", "12"},
        {[](AnalyticsManager& a) { a.TrackingLevelLose("7"); }, "Level_Lose", "Level", "7"},
        {[](AnalyticsManager& a) { a.TrackingAdsShow(Type::Interstitial); }, "Show_Ads", "Ads_Type", "Interstitial"},
        {[](AnalyticsManager& a) { a.TrackingAdsNotShow(Type::Reward); }, "Not_Show_Ads", "Ads_Type", "Reward"},
        {[](AnalyticsManager& a) { a.TrackingCurrentSkin("3"); }, "CurrentSkin", "Skin", "Skin_3"},
        {[](AnalyticsManager& a) { a.TrackingAdsFail(Type::Banner); }, "Load_Ads_Fail", "Ads_Type", "Banner"},
        {[](AnalyticsManager& a) { a.TrackingRewardShowFail(Type::Reward); }, "Show_Reward_Ads_Fail", "Ads_Type", "Reward"},
        {[](AnalyticsManager& a) { a.TrackingAdsClick(Type::Interstitial); }, "Click_Ads", "Ads_Type", "Interstitial"},
        {[](AnalyticsManager& a) { a.TrackingIAPClick("coins_small"); }, "IAP_Click", "Package", "coins_small"},
        {[](AnalyticsManager& a) { a.TrackingIAPBought("coins_small"); }, "IAP_Bought", "Package", "coins_small"},
    };
    // Ads are not started, so no load events can mix with the tracked ones; what start-up itself
    // sent is dropped on the next line.
    AdsTestScene test(AdsSetup{{}, FetchOutcome::Success, DependencyStatus::Available, false});
    test.log->TakeRecent();
    for (const Case& c : cases) {
        c.track(*test.analytics);
        const auto lines = test.log->TakeRecent();
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0]["service"], "analytics");
        EXPECT_EQ(lines[0]["name"], c.name);
        EXPECT_EQ(lines[0]["parameters"], nlohmann::ordered_json({{c.parameter, c.value}})) << c.name;
    }
    // A user property is kept by the SDK and not sent as one of the events above, so it is read
    // back from the simulated SDK.
    test.analytics->SetPropertieUser("band", "easy");
    EXPECT_EQ(test.sdkAnalytics->userProperties().at("band"), "easy");
}

// 60 s and false are the defaults that must survive a failed fetch or an unusable value. Values
// are judged one by one: in the too-long case the interval is an array of more than 6000
// characters and is left out, while AOA_OPEN from the same file still takes effect.
TEST(AnalyticsManager, RemoteValuesTakeEffectOnlyAfterASuccessfulFetch) {
    struct Case {
        const char* what;
        AdsSetup setup;
        bool aoaOpen;
        float interval;
        const char* logged;
    };
    // The unsuccessful fetches use these same values, so defaults in their results show that the
    // values were there and were not applied.
    const char* values = R"({"AOA_OPEN": true, "ADS_INTERVAL": 45.5})";
    const Case cases[] = {
        {"no remote values", {}, false, 60.0f, "Remote data loaded and ready (last fetch time "},
        {"both values", {values}, true, 45.5f, "Remote data loaded and ready (last fetch time "},
        {"interval zero", {R"({"ADS_INTERVAL": 0})"}, false, 0.0f, "Fetch completed successfully!"},
        {"wrong types", {R"({"AOA_OPEN": "maybe", "ADS_INTERVAL": "soon"})"}, false, 60.0f, "is not a boolean"},
        {"a negative interval", {R"({"ADS_INTERVAL": -5})"}, false, 60.0f, "from 0 to 86400; it stays"},
        {"an interval past a day", {R"({"ADS_INTERVAL": 1e300})"}, false, 60.0f, "from 0 to 86400; it stays"},
        {"a value too long to hold",
         {R"({"AOA_OPEN": true, "ADS_INTERVAL": [")" + std::string(3000, 'a') + R"(", ")" + std::string(3000, 'b') + R"("]})"},
         true,
         60.0f,
         "bytes, more than 4096; it is not fetched"},
        {"throttled", {values, FetchOutcome::Throttled}, false, 60.0f, "Fetch throttled until "},
        {"failure", {values, FetchOutcome::Failure}, false, 60.0f, "Fetch failed for unknown reason"},
        {"pending", {values, FetchOutcome::Pending}, false, 60.0f, "Latest Fetch call still pending."},
        {"SDK unavailable", {values, FetchOutcome::Success, DependencyStatus::UnavailableMissing}, false, 60.0f, "UnavailableMissing"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        AdsTestScene test(c.setup);
        EXPECT_EQ(test.analytics->AOA_OPEN, c.aoaOpen) << c.what;
        // Exact comparison works because 45.5, 60 and 0 have exact float representations.
        EXPECT_EQ(test.analytics->ADS_INTERVAL, c.interval) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
    }
}

TEST(AnalyticsManager, AnUnavailableSdkSendsNothing) {
    LogCapture log;
    AdsTestScene test(AdsSetup{{}, FetchOutcome::Success, DependencyStatus::UnavailableUpdateRequired});
    EXPECT_FALSE(test.sdkAnalytics->collectionEnabled());
    EXPECT_FALSE(log.Contains("Fetch")) << "no fetch without the SDK";
    test.log->TakeRecent();
    test.analytics->TrackingLevelWin("3");
    // Attribution events may still be in the log, as ads were started; only the analytics service
    // must be silent.
    for (const auto& line : test.log->TakeRecent()) EXPECT_NE(line["service"], "analytics");
}
