/*
 * Runs the simulated ad mediation inside a started scene and checks which callbacks it raises, and
 * when. MediationScene turns callbacks into short strings in a journal; a test makes a request,
 * advances the scene by a stretch of time and takes what was recorded since. Initialize has to
 * come before a load that should succeed, and a load has to be answered before a show can display
 * its ad. Settings supplies short fixed timings, and the waits in the tests are chosen to land
 * just before or just after them.
 */
#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEventSystem.h"
#include "sdk/SimulatedAdMediation.h"

#include <string>
#include <vector>

namespace {
// The interstitial, rewarded and banner tests share this id, so journal entries are told apart by
// the name given to Record.
constexpr const char* UNIT = "0011223344556677";

// A started scene with the simulated mediation, which records what its callbacks say.
class MediationScene {
public:
    // The handlers are attached before the scene starts, so what is raised from the first frame on
    // is recorded.
    explicit MediationScene(SdkSettings::Ads settings) {
        InstallEngineServices(scene, {});
        mediation = &scene.AddService<SimulatedAdMediation>(scene, settings);
        AdMediationCallbacks& callbacks = mediation->Callbacks();
        Record(callbacks.Interstitial, "inter");
        Record(callbacks.Rewarded, "rewarded");
        Record(callbacks.Banner, "banner");
        Record(callbacks.MRec, "mrec");
        callbacks.OnSdkInitialized.Add([this] { journal.push_back("initialized"); });
        scene.Start();
    }

    // The key has to be set before InitializeSdk, which does not start without one. The wait runs
    // 0.05 s past initSeconds, 0.3 s in all with the settings used here, and clearing the journal
    // drops the "initialized" entry so that tests begin with an empty one.
    void Initialize() {
        mediation->SetSdkKey(std::string(86, 'k'));
        mediation->InitializeSdk();
        RunFor(mediation->settings().initSeconds + 0.05);
        journal.clear();
    }
    // Runs whole frames until the unscaled clock reaches the end, so 0.1 s takes six frames at 60
    // per second. The 1e-9 keeps a rounding error in the sum from costing one frame more.
    void RunFor(double seconds) {
        const double end = scene.time().unscaledTime + seconds;
        while (scene.time().unscaledTime + 1e-9 < end) scene.Frame(1.0f / 60.0f);
    }
    UIClickResult PressClose() { return UIEventSystem::ClickByName(scene, "AdClose"); }
    // The exchange leaves the journal empty, so a call returns just the entries added since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    Scene scene;
    SimulatedAdMediation* mediation = nullptr;
    std::vector<std::string> journal;

private:
    // The handlers hold this and their own copy of name, so a MediationScene must stay at one
    // address once it is built.
    void Record(FullScreenAdCallbacks& format, std::string name) {
        format.OnAdLoaded.Add([this, name](const std::string&, const AdInfo&) { journal.push_back(name + " loaded"); });
        format.OnAdLoadFailed.Add([this, name](const std::string&, const AdError&) { journal.push_back(name + " load failed"); });
        format.OnAdDisplayFailed.Add(
            [this, name](const std::string&, const AdError&, const AdInfo&) { journal.push_back(name + " display failed"); });
        format.OnAdDisplayed.Add([this, name](const std::string&, const AdInfo&) { journal.push_back(name + " displayed"); });
        format.OnAdHidden.Add([this, name](const std::string&, const AdInfo&) { journal.push_back(name + " hidden"); });
        format.OnAdReceivedReward.Add(
            [this, name](const std::string&, const AdReward&, const AdInfo&) { journal.push_back(name + " reward"); });
        format.OnAdRevenuePaid.Add([this, name](const std::string&, const AdInfo& ad) {
            // Checking the range in the handler covers each full-screen payment in whichever test
            // it happens.
            EXPECT_GT(ad.Revenue, 0.0);
            EXPECT_LT(ad.Revenue, 0.05);
            journal.push_back(name + " revenue");
        });
    }
    void Record(ViewAdCallbacks& format, std::string name) {
        format.OnAdLoaded.Add([this, name](const std::string&, const AdInfo&) { journal.push_back(name + " loaded"); });
        format.OnAdLoadFailed.Add([this, name](const std::string&, const AdError&) { journal.push_back(name + " load failed"); });
        format.OnAdRevenuePaid.Add([this, name](const std::string&, const AdInfo&) { journal.push_back(name + " revenue"); });
    }
};

// With the default arguments loads are filled and displays succeed. Tests that need a loaded ad
// wait 0.55 s, just over the 0.5 s latency.
SdkSettings::Ads Settings(float fill = 1.0f, float failDisplay = 0.0f) {
    SdkSettings::Ads ads;
    ads.fill = fill;
    ads.failDisplay = failDisplay;
    ads.latency = 0.5f;
    ads.initSeconds = 0.25f;
    ads.interstitialSeconds = 3.0f;
    ads.rewardedSeconds = 4.0f;
    ads.refreshSeconds = 10.0f;
    return ads;
}

int Count(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}
}  // namespace

TEST(SimulatedAdMediation, LoadsAnswerAfterTheirLatencyAsTheFillRateSays) {
    struct Case {
        float fill;
        int loaded;  // of 100; -1: some of each
    };
    for (const Case c : {Case{1.0f, 100}, Case{0.0f, 0}, Case{0.5f, -1}}) {
        MediationScene ads(Settings(c.fill));
        ads.Initialize();
        int loaded = 0;
        for (int i = 0; i < 100; ++i) {
            ads.mediation->LoadRewardedAd(UNIT);
            ads.mediation->LoadRewardedAd(UNIT);  // a second load while one is under way is ignored
            // Taking the journal before any frame has run proves that neither call answers from
            // inside itself.
            EXPECT_TRUE(ads.Take().empty()) << "answered before its latency";
            ads.RunFor(0.55);
            const auto journal = ads.Take();
            // One entry for two requests shows that the second load was dropped and not queued.
            ASSERT_EQ(journal.size(), 1u) << c.fill;
            if (journal[0] == "rewarded loaded") {
                ++loaded;
                // Without this the next round would begin with an ad still held. Closing it and
                // discarding its entries leaves both the mediation and the journal ready for
                // another load.
                ads.mediation->ShowRewardedAd(UNIT);  // uses the ad up
                ads.RunFor(0.1);
                ads.PressClose();
                ads.Take();
            }
        }
        if (c.loaded >= 0) {
            EXPECT_EQ(loaded, c.loaded) << c.fill;
        } else {
            // At a rate of 0.5, 100 independent loads average 50 with a standard deviation of 5,
            // so both limits lie six deviations away and chance will hardly ever cross them.
            EXPECT_GT(loaded, 20);
            EXPECT_LT(loaded, 80);
        }
    }
}

TEST(SimulatedAdMediation, NothingLoadsBeforeTheSdkIsInitialised) {
    MediationScene ads(Settings());
    ads.mediation->LoadInterstitial(UNIT);
    ads.RunFor(0.6);
    EXPECT_EQ(ads.Take(), std::vector<std::string>{"inter load failed"});
    LogCapture log;
    ads.mediation->InitializeSdk();  // without a key the SDK does not start
    // Half a second is twice initSeconds, so a start that was under way would have left
    // "initialized" in the journal by now.
    ads.RunFor(0.5);
    EXPECT_TRUE(ads.Take().empty());
    EXPECT_FALSE(ads.mediation->IsInitialized());
}

TEST(SimulatedAdMediation, AnInterstitialCanBeClosedOnlyWhenItsCountdownEnds) {
    MediationScene ads(Settings());
    ads.Initialize();
    ads.mediation->LoadInterstitial(UNIT);
    ads.RunFor(0.55);
    ASSERT_TRUE(ads.mediation->IsInterstitialReady(UNIT));
    ads.Take();

    ads.mediation->ShowInterstitial(UNIT);
    // The ad stops being ready within the show call itself, before any frame has run.
    EXPECT_FALSE(ads.mediation->IsInterstitialReady(UNIT));
    ads.RunFor(0.1);
    EXPECT_EQ(ads.Take(), (std::vector<std::string>{"inter displayed", "inter revenue"}));
    EXPECT_TRUE(ads.mediation->IsShowingFullScreenAd());
    EXPECT_EQ(ads.PressClose(), UIClickResult::Inactive);
    // Together with the 0.1 s already run this makes 3.1 s, just past the 3 s countdown.
    ads.RunFor(3.0);
    EXPECT_EQ(ads.PressClose(), UIClickResult::Clicked);
    // No frame runs after the click, so the hidden callback is raised while the press is being
    // handled.
    EXPECT_EQ(ads.Take(), std::vector<std::string>{"inter hidden"});
    EXPECT_FALSE(ads.mediation->IsShowingFullScreenAd());
}

TEST(SimulatedAdMediation, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    struct Case {
        double watchSeconds;
        std::vector<std::string> afterClose;
    };
    // The video lasts 4 s: 1.0 s falls short and earns nothing, while 4.1 s passes the end. The
    // reward has to be reported before the ad is hidden, because the journals are compared in
    // order.
    const Case cases[] = {
        {1.0, {"rewarded displayed", "rewarded revenue", "rewarded hidden"}},
        {4.1, {"rewarded displayed", "rewarded revenue", "rewarded reward", "rewarded hidden"}},
    };
    for (const Case& c : cases) {
        MediationScene ads(Settings());
        ads.Initialize();
        ads.mediation->LoadRewardedAd(UNIT);
        ads.RunFor(0.55);
        ads.Take();
        ads.mediation->ShowRewardedAd(UNIT);
        ads.RunFor(c.watchSeconds);
        // Unlike the interstitial's, this close button takes a press during the countdown too;
        // leaving early costs the reward and nothing else.
        EXPECT_EQ(ads.PressClose(), UIClickResult::Clicked);  // "Skip" before the end
        EXPECT_EQ(ads.Take(), c.afterClose) << c.watchSeconds;
    }
}

TEST(SimulatedAdMediation, AFullScreenAdThatCannotBeShownFailsToDisplay) {
    struct Case {
        const char* what;
        float failDisplay;
        bool load;
    };
    for (const Case c : {Case{"not ready", 0.0f, false}, Case{"display failure", 1.0f, true}}) {
        // Fill stays at 1 so that the load in the second row succeeds and the display setting
        // alone decides the outcome.
        MediationScene ads(Settings(1.0f, c.failDisplay));
        ads.Initialize();
        if (c.load) ads.mediation->LoadInterstitial(UNIT);
        ads.RunFor(0.55);
        ads.Take();
        ads.mediation->ShowInterstitial(UNIT);
        EXPECT_TRUE(ads.Take().empty()) << "answered inside the call";
        ads.RunFor(0.05);
        EXPECT_EQ(ads.Take(), std::vector<std::string>{"inter display failed"}) << c.what;
        EXPECT_FALSE(ads.mediation->IsShowingFullScreenAd());
        // In the second row an ad had been loaded, so this shows that a failed display uses it up
        // as well.
        EXPECT_FALSE(ads.mediation->IsInterstitialReady(UNIT)) << c.what;
    }
}

TEST(SimulatedAdMediation, ViewsRefreshByThemselvesAndPayWhenFirstOnScreen) {
    MediationScene ads(Settings());
    ads.Initialize();
    ads.mediation->CreateBanner(UNIT, AdViewPosition::BottomCenter);
    ads.RunFor(0.55);
    // Creating the banner starts its first load; no separate load call is made.
    EXPECT_EQ(ads.Take(), std::vector<std::string>{"banner loaded"});
    EXPECT_FALSE(ads.mediation->IsBannerVisible());  // created hidden

    ads.mediation->ShowBanner(UNIT);
    // Hiding and showing again with no frame between must not count as a second impression of the
    // same ad.
    ads.mediation->HideBanner(UNIT);
    ads.mediation->ShowBanner(UNIT);
    ads.RunFor(0.1);
    EXPECT_TRUE(ads.mediation->IsBannerVisible());
    EXPECT_EQ(ads.Take(), std::vector<std::string>{"banner revenue"});  // one impression per ad
    ASSERT_NE(ads.scene.Find("AdBanner"), nullptr);

    // Twenty seconds at a refresh of ten bring two new ads, and each pays once because the banner
    // stays on screen.
    ads.RunFor(20.0);
    const auto refreshed = ads.Take();
    EXPECT_EQ(Count(refreshed, "banner loaded"), 2);
    EXPECT_EQ(Count(refreshed, "banner revenue"), 2);

    ads.mediation->HideBanner(UNIT);
    EXPECT_FALSE(ads.mediation->IsBannerVisible());
    EXPECT_EQ(ads.scene.Find("AdBanner"), nullptr);  // the drawn rectangle is gone with it
}
