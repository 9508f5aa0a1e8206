// The simulated mobile ads SDK: which ad units it takes, an ad used up by its showing, and the
// application state it reports from the engine's focus and pause.
#include "BuildSettings.h"
#include "engine/EngineServices.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "sdk/FullScreenAdView.h"
#include "sdk/SimulatedMobileAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using namespace MobileAds;

// The accepted form is "ca-app-pub-", sixteen digits, a slash and ten digits. The rejected rows
// each break one part of it, and the first row makes sure that the unit the game is built with
// passes.
TEST(SimulatedMobileAds, TakesOnlyAdUnitsInItsOwnForm) {
    struct Case {
        std::string unit;
        bool valid;
    };
    const Case cases[] = {
        {BuildSettings::APP_OPEN_AD_UNIT, true},           {"ca-app-pub-1234567890123456/1234567890", true},
        {"ca-app-pub-1234567890123456/123456789", false},   // one digit short
        {"ca-app-pub-123456789012345a/1234567890", false},  // a letter
        {"ca-app-pub-1234567890123456-1234567890", false},  // no slash
        {"xx-app-pub-1234567890123456/1234567890", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SimulatedMobileAds::LooksLikeAdUnit(c.unit), c.valid) << c.unit;
}

// A running scene with the engine services and the simulated SDK in it, moved on by hand through
// Wait.
class MobileAdsScene : public ::testing::Test {
protected:
    MobileAdsScene() {
        InstallEngineServices(scene, EngineSetup{});
        SdkSettings::Ads settings;
        // Long enough for the tests to look both before the answer, at 0.05 seconds, and after it,
        // at 0.25.
        settings.latency = 0.1f;
        sdk = std::make_unique<SimulatedMobileAds>(scene, settings);
        scene.Start();
    }
    // Runs whole frames until the time is reached, so it can overshoot by up to a frame; the
    // checks keep more distance than that from the latency.
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) scene.Frame(1.0f / 60.0f);
    }
    Scene scene;
    // Declared after the scene and so destroyed before it, since the SDK was constructed with a
    // reference to that scene.
    std::unique_ptr<SimulatedMobileAds> sdk;
};

TEST_F(MobileAdsScene, AnInvalidUnitFailsAndAShownAdIsUsedUp) {
    std::string loadError;
    // The error pointer is null when a load succeeds, so loadError stays empty unless the unit is
    // refused.
    sdk->LoadAppOpenAd("not-a-unit", ScreenOrientation::Portrait, AdRequest{},
                       [&](std::shared_ptr<AppOpenAd>, const AdError* error) { loadError = error ? error->message : ""; });
    std::shared_ptr<AppOpenAd> ad;
    sdk->LoadAppOpenAd(BuildSettings::APP_OPEN_AD_UNIT, ScreenOrientation::Portrait, AdRequest{},
                       [&](std::shared_ptr<AppOpenAd> loaded, const AdError*) { ad = std::move(loaded); });
    Wait(0.05f);
    // The bad unit has been refused by now, while the good one is still waiting for its latency.
    EXPECT_EQ(loadError, "Invalid ad unit");
    EXPECT_FALSE(ad) << "a load answers after its latency";
    Wait(0.2f);
    ASSERT_TRUE(ad);

    std::vector<std::string> events;
    // The handlers are added before Show, so that the list holds the whole course of the ad, in
    // order.
    ad->OnAdDidPresentFullScreenContent.Add([&] { events.emplace_back("presented"); });
    ad->OnAdDidDismissFullScreenContent.Add([&] { events.emplace_back("dismissed"); });
    ad->OnAdFailedToPresentFullScreenContent.Add([&](const AdError& error) { events.push_back("failed: " + error.message); });
    ad->OnPaidEvent.Add([&](const AdValue& value) { events.push_back("paid " + value.currencyCode); });
    ad->Show();
    Wait(0.05f);
    // Fatal, because the next line uses the view, which is there to be closed only while an ad is
    // showing.
    ASSERT_TRUE(sdk->IsShowingAd());
    sdk->view()->Close();
    // The same ad object again: it must report a failure through its event and not open a second
    // time.
    ad->Show();
    Wait(0.05f);
    // Comparing the whole list checks the order as well as that each event came once: paid follows
    // presented, and a dismissal comes before the refused second showing.
    EXPECT_EQ(events, (std::vector<std::string>{"presented", "paid USD", "dismissed", "failed: The ad has already been shown"}));
}

// Five calls must give just two events, one for leaving and one for coming back, although focus
// and pause both change each way. No frame is run, so the state is reported within the calls
// themselves.
TEST_F(MobileAdsScene, TheAppStateChangesOnceForFocusAndPauseTogether) {
    std::vector<AppState> states;
    sdk->OnAppStateChanged.Add([&](AppState state) { states.push_back(state); });
    Application& application = *scene.GetService<Application>();
    application.SetFocus(false);
    application.SetPaused(true);  // a window minimised loses focus and is paused
    application.SetPaused(false);
    application.SetFocus(true);
    application.SetFocus(true);  // a repeat is no change
    EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}
}  // namespace
