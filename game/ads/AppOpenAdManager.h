#pragma once
// The app-open ad: shown full screen when the player brings the game back to the foreground,
// from the mobile ads SDK (not the ad mediation). At most one ad is kept; it is shown only while
// remote configuration allows app-open ads (AOA_OPEN), no interstitial or rewarded video of the
// ad manager is under way (isShowAds) and it is less than four hours old. New ads are loaded at
// the scene's start, after a dismissal, after a failure to present and when a return to the
// foreground finds the ad too old, or loaded "later" than the clock now reads (the phone's clock
// was set back: its age cannot be told, so it is taken as stale); a failed load is not retried. After an ad has been shown, the next return to the foreground shows nothing (and
// clears the flag); the one after can show the newly loaded ad. Everything it reports goes to the
// engine's log only; the ad unit is a build setting and is never logged.
//
// One live instance: a second manager destroys its own object when it is created.
#include "BuildSettings.h"
#include "engine/scene/Component.h"
#include "sdk/IMobileAds.h"

#include <memory>

class AppOpenAdManager final : public Component {
public:
    static constexpr const char* AD_UNIT_ID = BuildSettings::APP_OPEN_AD_UNIT;
    static constexpr double AD_LIFETIME_SECONDS = 4.0 * 3600.0;

    static AppOpenAdManager* Instance() { return _instance; }

    bool IsAdAvailable() const;
    // The loaded ad's age, from its load time to now, is at least 0 and under four hours.
    bool IsAdFresh() const;

    void LoadAd();
    void ShowAdIfAvailable();
    void OnAppStateChanged(MobileAds::AppState state);

    bool isShowingAd() const { return _isShowingAd; }
    bool hasAd() const { return static_cast<bool>(_ad); }
    double loadTime() const { return _loadTime; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const MobileAds::AdError& error);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(const MobileAds::AdValue& value);
    IMobileAds* Sdk() const;
    double UtcNow() const;

    inline static AppOpenAdManager* _instance = nullptr;

    std::shared_ptr<MobileAds::AppOpenAd> _ad;
    bool _isShowingAd = false;
    double _loadTime = 0.0;  // UTC seconds when _ad finished loading
};
