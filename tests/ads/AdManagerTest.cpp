/*
 * Drives the ad manager of a started AdsTestScene through a fake mediation SDK and checks what the
 * game, the SDK and the event log see of it. A test asks for an ad, raises by hand the callbacks
 * the SDK would answer with, then compares the recorded SDK calls, the reported events and the
 * continuations that ran. Time is the scene's own and moves in quarter-second frames, so delays
 * and intervals are compared as exact numbers. The scene's constructor has already run one second,
 * so a test begins at 1.0 s with the start-up calls and events still recorded; tests drain or
 * clear them before checking what follows.
 */
#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "tests/ads/AdsTestScene.h"

#include <string>
#include <vector>

namespace {
// The differences between neighbouring times, one fewer than the times given: {1, 3, 7} gives {2,
// 4}. No times or a single one give an empty list, because the loop starts at the second.
std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
}
}  // namespace

// The SDK calls are compared as a whole list, so their order counts too. The two load events are
// searched for instead, which leaves room for other start-up events around them.
TEST(AdManager, StartUpSetsUpEveryFormatAndKeepsBothFullScreenAdsLoaded) {
    AdsTestScene test;
    EXPECT_EQ(test.mediation->sdkKey, AdManager::AD_SDK_KEY);
    EXPECT_EQ(test.mediation->Take(),
              (std::vector<std::string>{"initialize", "load inter", "load rewarded", "create banner", "create mrec centred"}));
    EXPECT_TRUE(test.ads->HasInterstitial());
    EXPECT_TRUE(test.ads->HasReward());
    const auto events = test.TakeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "attribution af_inters_successfullyloaded:USD"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "attribution af_rewarded_successfullyloaded:USD"), events.end());
}

TEST(AdManager, FailedLoadsAreRetriedAfterDoublingDelaysUpToAMinuteAndASuccessStartsAgain) {
    // The two formats go through the same steps: `fill` points to the fake's switch that makes
    // loads succeed or fail, and `request` to the manager's method that asks for a load.
    struct Case {
        const char* format;
        bool FakeAdMediation::*fill;
        void (AdManager::*request)();
    };
    const Case cases[] = {
        {"load rewarded", &FakeAdMediation::fillRewarded, &AdManager::RequestRewardVideo},
        {"load inter", &FakeAdMediation::fillInterstitial, &AdManager::RequestInterstitial},
    };
    for (const Case& c : cases) {
        // Ads are not started by the scene, so the fill switch is off before the first request;
        // otherwise that request would load and there would be no retry to time.
        AdsTestScene test(AdsSetup{{}, FetchOutcome::Success, DependencyStatus::Available, false});
        test.mediation->*c.fill = false;
        test.ads->RequestAdsAtStartGame();
        // Seven delays add up to 190 s, and the extra second lets the last retry fall inside the
        // run. That makes eight requests and seven gaps; the second 64 shows the delay no longer
        // doubles.
        test.RunFor(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
        EXPECT_EQ(Gaps(test.mediation->TimesOf(c.format)), (std::vector<double>{2, 4, 8, 16, 32, 64, 64})) << c.format;

        test.mediation->*c.fill = true;  // the next retry, 64 s on, loads
        test.RunFor(64);
        test.mediation->*c.fill = false;
        // The earlier requests are dropped so the gaps count from the request below. It fails, and
        // its retries come 2 and 4 s later, not 64, because the load in between reset the delay.
        // The 7 s run ends before the following retry, due 8 s after the last.
        test.mediation->calls.clear();
        (test.ads->*c.request)();
        test.RunFor(2 + 4 + 1);
        EXPECT_EQ(Gaps(test.mediation->TimesOf(c.format)), (std::vector<double>{2, 4})) << c.format;
    }
}

// Requests run in ascending time within one scene, since the clock cannot go back. With 45.5 s,
// the request at 46 shows, the one at 76 is 30 s later and is refused, and the one at 91.5 shows:
// a wait of exactly the interval is enough.
TEST(AdManager, InterstitialsKeepTheRemoteIntervalAndTheFirstComesOnlyAfterIt) {
    struct Request {
        double at;
        bool shown;
    };
    struct Case {
        const char* remote;
        std::vector<Request> requests;
    };
    const Case cases[] = {
        // Default 60 s, counted from start-up.
        {"", {{1, false}, {59.5, false}, {61, true}, {91, false}, {121, true}}},
        {R"({"ADS_INTERVAL": 0})", {{1, true}, {1.5, true}, {2, true}}},
        {R"({"ADS_INTERVAL": 45.5})", {{30, false}, {46, true}, {76, false}, {91.5, true}}},
    };
    for (const Case& c : cases) {
        AdsTestScene test(AdsSetup{c.remote});
        test.TakeEvents();
        for (const Request& request : c.requests) {
            test.RunUntil(request.at);
            test.mediation->calls.clear();
            // Counts how often the caller's continuation ran. A refused request runs it at once, a
            // shown one when the ad closes, so both paths end at exactly one.
            int continued = 0;
            test.ads->ShowInterstitial([&] { ++continued; });
            // The display is confirmed by hand, and only if the SDK was really asked to show. The
            // reports and the start of the next interval depend on this callback, not on the
            // request.
            if (test.mediation->Count("show inter") == 1) {
                test.mediation->Callbacks().Interstitial.OnAdDisplayed.Raise(AdManager::ID_INTERSTITIAL, {});
            }
            // Taken before the ad is hidden, because closing it loads another, and that load's
            // event would get into the comparison.
            const std::vector<std::string> events = test.TakeEvents();
            if (request.shown) {
                EXPECT_EQ(test.mediation->Count("show inter"), 1) << c.remote << " at " << request.at;
                EXPECT_EQ(events, (std::vector<std::string>{"attribution SHOW_IR_INTERSTITIAL_ADS:USD",
                                                            "analytics Show_Ads:Interstitial"}));
                EXPECT_TRUE(test.ads->isShowAds);
                // The game must still be waiting while the ad is on the screen.
                EXPECT_EQ(continued, 0);
                test.mediation->Callbacks().Interstitial.OnAdHidden.Raise(AdManager::ID_INTERSTITIAL, {});
                EXPECT_EQ(test.mediation->Count("load inter"), 1) << "a new one is asked for on close";
                EXPECT_FALSE(test.ads->isShowAds) << "cleared by the load result";
                // Drops the events of the reload, so the next request in the list starts with an
                // empty log.
                test.TakeEvents();
            } else {
                EXPECT_EQ(test.mediation->Count("show inter"), 0) << c.remote << " at " << request.at;
                EXPECT_TRUE(events.empty()) << c.remote << " at " << request.at;
            }
            EXPECT_EQ(continued, 1);
        }
    }
}

TEST(AdManager, AnInterstitialThatIsNotReadyLetsTheGameGoOnAndIsReported) {
    // With an interval of zero the time since the last ad cannot be the reason for refusing;
    // readiness alone decides.
    AdsTestScene test(AdsSetup{R"({"ADS_INTERVAL": 0})"});
    test.mediation->interstitialReady = false;
    test.TakeEvents();
    int continued = 0;
    test.ads->ShowInterstitial([&] { ++continued; });
    test.ads->ShowInterstitial(nullptr);  // an empty continuation is allowed
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(test.TakeEvents(),
              (std::vector<std::string>{"analytics Not_Show_Ads:Interstitial", "analytics Not_Show_Ads:Interstitial"}));
}

TEST(AdManager, WithNoRewardedVideoTheErrorPopupOpensAndNothingIsGranted) {
    // Both values of the flag are tried because a refused request must leave it as it was, neither
    // setting nor clearing it.
    for (const bool showingBefore : {false, true}) {
        AdsTestScene test;
        test.mediation->rewardedReady = false;
        test.ads->isShowAds = showingBefore;
        test.TakeEvents();
        int rewards = 0;
        int closes = 0;
        test.ads->ShowRewardAd([&] { ++rewards; }, [&] { ++closes; });
        EXPECT_TRUE(test.PopupShowing());
        EXPECT_EQ(test.TakeEvents(), std::vector<std::string>{"analytics Not_Show_Ads:Reward"});
        EXPECT_EQ(test.ads->isShowAds, showingBefore);
        // Callbacks of a video that never started. Had the request kept its reward or close
        // action, one of these would run it.
        test.mediation->Callbacks().Rewarded.OnAdReceivedReward.Raise(AdManager::ID_REWARD, {}, {});
        test.mediation->Callbacks().Rewarded.OnAdHidden.Raise(AdManager::ID_REWARD, {});
        EXPECT_EQ(rewards + closes, 0) << "nothing was stored for a video that never showed";
        test.RunFor(2.0);
        EXPECT_FALSE(test.PopupShowing()) << "the panel hides itself";
    }
}

TEST(AdManager, WithoutTheErrorPopupAMissingVideoIsOnlyLogged) {
    AdsTestScene test;
    test.mediation->rewardedReady = false;
    // The popup's object goes away and a frame passes before the request. From here on
    // `test.popup` must not be used, so this test doesn't call PopupShowing.
    test.scene().Destroy(test.popup->gameObject());
    test.RunFor(0.25);
    // Capturing starts after that frame, so the single line expected below comes from the request
    // itself.
    LogCapture log;
    test.ads->ShowRewardAd([] { FAIL() << "granted"; }, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(AdManager::ERROR_POPUP_NAME), std::string::npos);
}

// The reward callback comes before the hidden one here. Without it, closing runs the close action
// alone, and in both cases another video is loaded.
TEST(AdManager, TheRewardRunsBeforeTheCloseAndAVideoClosedEarlyOnlyCloses) {
    struct Case {
        bool rewarded;
        std::vector<std::string> order;
    };
    for (const Case& c : {Case{true, {"reward", "close"}}, Case{false, {"close"}}}) {
        AdsTestScene test;
        std::vector<std::string> order;
        test.ads->ShowRewardAd([&] { order.push_back("reward"); }, [&] { order.push_back("close"); });
        EXPECT_TRUE(test.ads->isShowAds);
        FullScreenAdCallbacks& rewarded = test.mediation->Callbacks().Rewarded;
        if (c.rewarded) rewarded.OnAdReceivedReward.Raise(AdManager::ID_REWARD, {}, {});
        // Cleared after the show, so the count below covers just the load asked for on close.
        test.mediation->calls.clear();
        rewarded.OnAdHidden.Raise(AdManager::ID_REWARD, {});
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(test.mediation->Count("load rewarded"), 1);
        EXPECT_EQ(test.ads->lastTimeShow, 0.0f) << "videos do not count towards the interstitial interval";
    }
}

TEST(AdManager, AFullScreenAdThatFailsToDisplayNeverLeavesTheCallerWaitingNorRewardsIt) {
    AdsTestScene test(AdsSetup{R"({"ADS_INTERVAL": 0})"});
    LogCapture log;
    int continued = 0;
    test.ads->ShowInterstitial([&] { ++continued; });
    test.mediation->calls.clear();
    test.mediation->Callbacks().Interstitial.OnAdDisplayFailed.Raise(AdManager::ID_INTERSTITIAL, {-23, "failed"}, {});
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(test.mediation->Count("load inter"), 1);

    std::vector<std::string> order;
    test.ads->ShowRewardAd([&] { order.push_back("reward"); }, [&] { order.push_back("close"); });
    test.mediation->calls.clear();
    test.mediation->Callbacks().Rewarded.OnAdDisplayFailed.Raise(AdManager::ID_REWARD, {-23, "failed"}, {});
    // A reward arriving after the failed display. The failure has already run the close action,
    // and this must neither grant the reward nor close a second time.
    test.mediation->Callbacks().Rewarded.OnAdReceivedReward.Raise(AdManager::ID_REWARD, {}, {});
    EXPECT_EQ(order, std::vector<std::string>{"close"});
    EXPECT_EQ(test.mediation->Count("load rewarded"), 1);
}

TEST(AdManager, AFullScreenAdIsReportedShownOnlyOnceItIsOnTheScreen) {
    struct Case {
        const char* name;
        bool interstitial;
        bool displays;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"interstitial displayed", true, true, {"attribution SHOW_IR_INTERSTITIAL_ADS:USD", "analytics Show_Ads:Interstitial"}},
        {"interstitial failed", true, false, {"analytics Not_Show_Ads:Interstitial"}},
        {"video displayed", false, true, {"attribution SHOW_IR_REWARD_ADS:USD", "analytics Show_Ads:Reward"}},
        {"video failed", false, false, {"analytics Not_Show_Ads:Reward"}},
    };
    // Each case runs in a new scene, so an interval started by one cannot affect another.
    for (const Case& c : cases) {
        // A 30-second interval; the first interstitial is asked for 31 s after start-up.
        AdsTestScene test(AdsSetup{R"({"ADS_INTERVAL": 30})"});
        test.RunUntil(31.0);
        test.TakeEvents();
        // The callbacks and the ad unit are picked once, and the steps below then serve both
        // formats.
        FullScreenAdCallbacks& format = c.interstitial ? test.mediation->Callbacks().Interstitial
                                                       : test.mediation->Callbacks().Rewarded;
        const char* unit = c.interstitial ? AdManager::ID_INTERSTITIAL : AdManager::ID_REWARD;
        if (c.interstitial) {
            test.ads->ShowInterstitial(nullptr);
        } else {
            test.ads->ShowRewardAd([] {}, nullptr);
        }
        if (c.displays) {
            format.OnAdDisplayed.Raise(unit, {});
        } else {
            format.OnAdDisplayFailed.Raise(unit, {-23, "failed"}, {});
        }
        // After a failure this also checks that the stray answer does not start the interval: the
        // request at 32 s must still show.
        format.OnAdDisplayed.Raise(unit, {});  // a late or stray answer reports nothing more
        std::vector<std::string> events = test.TakeEvents();
        // A failed display asks for a new ad, whose load may be reported too; those events are not
        // what this test compares.
        std::erase_if(events, [](const std::string& e) { return e.find("successfullyloaded") != std::string::npos; });
        EXPECT_EQ(events, c.events) << c.name;
        // A video the player asked for and never saw is told as one that was not ready.
        EXPECT_EQ(test.PopupShowing(), !c.interstitial && !c.displays) << c.name;
        format.OnAdHidden.Raise(unit, {});
        test.TakeEvents();

        // Only an interstitial that was on the screen starts the interval.
        if (!c.interstitial) continue;
        // One second after the request at 31 s. A displayed interstitial started a 30 s interval
        // then, so this one is refused; after a failed one the count still runs from start-up, 32
        // s, and it shows.
        test.RunUntil(32.0);
        // Readiness is forced, so a refusal can come only from the interval.
        test.mediation->interstitialReady = true;
        test.mediation->calls.clear();
        test.ads->ShowInterstitial(nullptr);
        EXPECT_EQ(test.mediation->Count("show inter"), c.displays ? 0 : 1) << c.name;
    }
}

TEST(AdManager, TheBannerShowsAndTheMediumRectangleHidesOnEveryLoad) {
    AdsTestScene test;
    test.mediation->calls.clear();
    ViewAdCallbacks& mrec = test.mediation->Callbacks().MRec;
    ViewAdCallbacks& banner = test.mediation->Callbacks().Banner;
    for (int refresh = 0; refresh < 3; ++refresh) {
        test.ads->ShowMREC();  // a screen puts it up
        mrec.OnAdLoaded.Raise(AdManager::ID_MREC, {});
        banner.OnAdLoaded.Raise(AdManager::ID_BANNER, {});
    }
    // No frames run before the calls are compared, so the rectangle is created again at once,
    // without a retry delay.
    mrec.OnAdLoadFailed.Raise(AdManager::ID_MREC, {204, "no fill"});
    EXPECT_EQ(test.mediation->Take(),
              (std::vector<std::string>{"show mrec", "hide mrec", "show banner", "show mrec", "hide mrec", "show banner",
                                        "show mrec", "hide mrec", "show banner", "create mrec centred"}));
}

TEST(AdManager, EveryPaidImpressionIsReportedToAnalyticsAndAttribution) {
    AdsTestScene test;
    test.TakeEvents();
    test.mediation->Callbacks().Rewarded.OnAdRevenuePaid.Raise(AdManager::ID_REWARD,
                                                               FakeAdMediation::Ad(AdManager::ID_REWARD, "REWARDED", 0.0125));
    // The raw lines are read because TakeEvents leaves out the parameters of events that have more
    // than one.
    const auto lines = test.log->TakeRecent();
    ASSERT_EQ(lines.size(), 3u);
    const nlohmann::ordered_json impression = {{"ad_platform", "Fake Mediation"},
                                               {"ad_source", "Fake Network"},
                                               {"ad_unit_name", AdManager::ID_REWARD},
                                               {"ad_format", "REWARDED"},
                                               {"value", 0.0125},
                                               {"currency", "USD"}};
    EXPECT_EQ(lines[0]["name"], "ad_impression");
    // Comparing the dumped text checks the order of the keys as well as their values, since
    // ordered_json keeps them as inserted.
    EXPECT_EQ(lines[0]["parameters"].dump(), impression.dump());
    EXPECT_EQ(lines[1]["name"], "ad_impression_abi");
    EXPECT_EQ(lines[1]["parameters"].dump(), impression.dump());
    EXPECT_EQ(lines[2]["service"], "attribution");
    EXPECT_EQ(lines[2]["name"], "ad_revenue");
    const nlohmann::ordered_json record = {{"network", "Fake Network"},
                                           {"mediation", "Fake Mediation"},
                                           {"revenue", 0.0125},
                                           {"currency", "USD"},
                                           {"additional", {{"ad_unit_name", AdManager::ID_REWARD}, {"ad_format", "REWARDED"}}}};
    EXPECT_EQ(lines[2]["parameters"].dump(), record.dump());
}

TEST(AdManager, ASecondManagerRemovesItself) {
    AdsTestScene test;
    AdManager* second = test.scene().CreateObject("AdManager2").AddComponent<AdManager>();
    static_cast<void>(second);
    // One frame gives the second manager time to remove itself. Its pointer is not used after
    // this.
    test.RunFor(0.25);
    EXPECT_EQ(AdManager::Instance(), test.ads);
    EXPECT_EQ(test.scene().Find("AdManager2"), nullptr);
}
