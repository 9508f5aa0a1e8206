/*
 * Keeps one app-open ad loaded and shows it when the app returns to the foreground. Start requests
 * the first ad and subscribes to state changes; a change to Foreground leads to ShowAdIfAvailable,
 * which attaches the handlers and shows the ad. Dismissal or failure drops the ad and calls
 * LoadAd, closing the loop. _ad, _loadTime and _isShowingAd carry the state between these
 * callbacks.
 */
#include "ads/AppOpenAdManager.h"

#include "ads/AdManager.h"
#include "ads/AnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "sdk/SdkServices.h"

using namespace MobileAds;

void AppOpenAdManager::Awake() {
    if (_instance && _instance != this) {
        scene().Destroy(gameObject());
        return;
    }
    _instance = this;
}

void AppOpenAdManager::Start() {
    // A duplicate that Awake has handed over for destruction must neither load an ad nor
    // subscribe.
    if (_instance != this) return;
    LoadAd();
    if (IMobileAds* sdk = Sdk()) sdk->OnAppStateChanged.Add([this](AppState state) { OnAppStateChanged(state); }, this);
}

// The subscription captures a bare this, so it has to be removed before the component goes.
// Passing this as the owner in Start is what lets RemoveOwner find it.
void AppOpenAdManager::OnDestroy() {
    if (IMobileAds* sdk = Sdk()) sdk->OnAppStateChanged.RemoveOwner(this);
    if (_instance == this) _instance = nullptr;
    _ad.reset();
}

IMobileAds* AppOpenAdManager::Sdk() const {
    const SdkServices* sdk = scene().GetService<SdkServices>();
    return sdk ? sdk->mobileAds() : nullptr;
}

double AppOpenAdManager::UtcNow() const {
    const Application* application = scene().GetService<Application>();
    return application ? application->UtcNow() : 0.0;
}

// Answers whether the held ad may be shown at this moment, so the result can change without a new
// load, as when isShowAds or AOA_OPEN changes.
bool AppOpenAdManager::IsAdAvailable() const {
    if (!_ad) return false;
    const AdManager* ads = AdManager::Instance();
    const AnalyticsManager* analytics = AnalyticsManager::Instance();
    // Both managers are scene singletons; without them nothing says the ad may show.
    if (!ads || ads->isShowAds) return false;
    if (!analytics || !analytics->AOA_OPEN) return false;
    return IsAdFresh();
}

bool AppOpenAdManager::IsAdFresh() const {
    // The lifetime is 14400 seconds. An ad loaded at 1000 is fresh at 15399 and stale at 15400; if
    // the clock is set back to 900, the age is -100 and the ad counts as stale.
    const double age = UtcNow() - _loadTime;
    return age >= 0.0 && age < AD_LIFETIME_SECONDS;
}

void AppOpenAdManager::LoadAd() {
    // Only an ad that could be shown now stops the request. When a request succeeds, its ad
    // replaces whatever _ad holds.
    if (IsAdAvailable()) return;
    IMobileAds* sdk = Sdk();
    if (!sdk) {
        Logs::Warn("Failed to load the ad. (reason: no mobile ads SDK)");
        return;
    }
    const Ref<AppOpenAdManager> self = this;
    sdk->LoadAppOpenAd(AD_UNIT_ID, ScreenOrientation::Portrait, AdRequest{},
                       [self](std::shared_ptr<AppOpenAd> ad, const MobileAds::AdError* error) {
                           if (!self) return;
                           if (error || !ad) {
                               Logs::Warn("Failed to load the ad. (reason: " + (error ? error->message : std::string("no ad")) +
                                          ")");
                               return;
                           }
                           self->_ad = std::move(ad);
                           // The age counts from the ad's arrival, not from the request.
                           self->_loadTime = self->UtcNow();
                       });
}

void AppOpenAdManager::OnAppStateChanged(AppState state) {
    Logs::Info(std::string("App State is ") + AppStateName(state));
    if (state == AppState::Foreground && _instance) _instance->ShowAdIfAvailable();
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (_ad && !IsAdFresh()) {
        Logs::Info("The app open ad is stale; loading another");
        _ad.reset();
        LoadAd();
    }
    // Presentation sets _isShowingAd and this branch is the only place that clears it; the
    // dismissal handler leaves it set. The first return to the foreground after an ad therefore
    // ends here, even if the next ad has already loaded.
    if (!IsAdAvailable() || _isShowingAd) {
        _isShowingAd = false;
        return;
    }
    AppOpenAd& ad = *_ad;
    // The handlers are attached before Show so that no event it raises is missed. Show stays last
    // because a handler may reset _ad, after which the reference must not be used.
    ad.OnAdDidDismissFullScreenContent.Add([this] { HandleAdDidDismissFullScreenContent(); }, this);
    ad.OnAdFailedToPresentFullScreenContent.Add(
        [this](const MobileAds::AdError& error) { HandleAdFailedToPresentFullScreenContent(error); }, this);
    ad.OnAdDidPresentFullScreenContent.Add([this] { HandleAdDidPresentFullScreenContent(); }, this);
    ad.OnAdDidRecordImpression.Add([this] { HandleAdDidRecordImpression(); }, this);
    ad.OnPaidEvent.Add([this](const AdValue& value) { HandlePaidEvent(value); }, this);
    ad.Show();
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
    Logs::Info("Closed app open ad");
    // The ad must be dropped before LoadAd, which would otherwise find it still available and
    // return without a request. The same order holds after a failure to present.
    _ad.reset();
    LoadAd();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const MobileAds::AdError& error) {
    Logs::Warn("Failed to present the ad (reason: " + error.message + ")");
    _ad.reset();
    LoadAd();
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent() {
    Logs::Info("Displayed app open ad");
    _isShowingAd = true;
}

void AppOpenAdManager::HandleAdDidRecordImpression() { Logs::Info("Recorded ad impression"); }

void AppOpenAdManager::HandlePaidEvent(const AdValue& value) {
    Logs::Info("Received paid event. (currency: " + value.currencyCode + ", value: " + std::to_string(value.value));
}
