/*
 * Drives the game's ads through callbacks from the ad mediation SDK. The start request subscribes
 * to the SDK's ready event, which sets up each format: its handlers are added first, then its
 * first load or view is asked for. A screen's show call stores its continuation and marks an
 * answer as due; the SDK's later displayed, failed, reward or hidden event consumes that state and
 * asks for the next ad. Load failures go through a delayed retry instead. The handlers capture
 * this object, so they must be removed before it goes away.
 */
#include "ads/AdManager.h"

#include "ads/AnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "sdk/SdkServices.h"
#include "ui/PopupAdsError.h"

#include <algorithm>
#include <utility>

namespace {
// Runs a stored continuation once: it is emptied before it runs, so a continuation that starts
// another showing may store a new one.
void RunOnce(std::function<void()>& stored) {
    std::function<void()> call = std::exchange(stored, nullptr);
    // An empty function is skipped, because calling one throws std::bad_function_call. That covers
    // callers that pass no continuation and a second event for a showing whose continuation has
    // already run.
    if (call) call();
}
}  // namespace

const char* AdManager::TypeAdsName(TypeAds type) {
    switch (type) {
        case TypeAds::Interstitial: return "Interstitial";
        case TypeAds::Reward: return "Reward";
        case TypeAds::Banner: return "Banner";
    }
    // Reached only by a value cast from outside the enumerators; it keeps the function returning a
    // valid text.
    return "Interstitial";
}

void AdManager::Awake() {
    // A duplicate returns without taking over _instance, and it has subscribed to nothing yet, so
    // its destruction leaves the first manager's state alone.
    if (_instance && _instance != this) {
        scene().Destroy(gameObject());
        return;
    }
    _instance = this;
}

void AdManager::OnDestroy() {
    Unsubscribe();
    // The comparison matters for a duplicate: destroying it must not clear the pointer to the
    // manager that stays.
    if (_instance == this) _instance = nullptr;
}

AdManager::~AdManager() {
    // Repeats the reset from OnDestroy, so Instance() does not return a dangling pointer if the
    // object is deleted without that call.
    if (_instance == this) _instance = nullptr;
}

SdkServices* AdManager::Sdk() const { return scene().GetService<SdkServices>(); }

// Looked up on every use rather than cached, so callers must handle null each time.
IAdMediation* AdManager::Mediation() const {
    const SdkServices* sdk = Sdk();
    return sdk ? sdk->adMediation() : nullptr;
}

AdMediationCallbacks* AdManager::Callbacks() const {
    IAdMediation* mediation = Mediation();
    return mediation ? &mediation->Callbacks() : nullptr;
}

void AdManager::Unsubscribe() {
    // _subscribed is read here before the next line clears it. A manager that never subscribed
    // does not look up the SDK at all, and a second call does nothing.
    AdMediationCallbacks* callbacks = _subscribed ? Callbacks() : nullptr;
    _subscribed = false;
    if (!callbacks) return;
    callbacks->OnSdkInitialized.RemoveOwner(this);
    // Goes through every event of both full-screen formats, including those with a handler in only
    // one of them, such as OnAdClicked. An event given a handler in the Initialize methods must
    // also be listed here, or its lambda would keep a pointer to a destroyed manager.
    for (FullScreenAdCallbacks* format : {&callbacks->Interstitial, &callbacks->Rewarded}) {
        format->OnAdLoaded.RemoveOwner(this);
        format->OnAdLoadFailed.RemoveOwner(this);
        format->OnAdDisplayFailed.RemoveOwner(this);
        format->OnAdDisplayed.RemoveOwner(this);
        format->OnAdClicked.RemoveOwner(this);
        format->OnAdHidden.RemoveOwner(this);
        format->OnAdReceivedReward.RemoveOwner(this);
        format->OnAdRevenuePaid.RemoveOwner(this);
    }
    for (ViewAdCallbacks* format : {&callbacks->Banner, &callbacks->MRec}) {
        format->OnAdLoaded.RemoveOwner(this);
        format->OnAdLoadFailed.RemoveOwner(this);
        format->OnAdRevenuePaid.RemoveOwner(this);
    }
}

void AdManager::RequestAdsAtStartGame() {
    IAdMediation* mediation = Mediation();
    if (!mediation) {
        Logs::Warn("ads: no ad mediation SDK; the game runs without ads");
        return;
    }
    _subscribed = true;
    // Added before InitializeSdk, so an SDK that reports ready inside that call is still heard.
    // The second argument is the owner that Unsubscribe later removes by.
    mediation->Callbacks().OnSdkInitialized.Add([this] { OnSdkInitialized(); }, this);
    mediation->SetSdkKey(AD_SDK_KEY);
    mediation->InitializeSdk();
}

void AdManager::OnSdkInitialized() {
    Logs::Info("ads: mediation SDK initialised");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeMrecAds();
}

void AdManager::InitializeInterstitialAds() {
    AdMediationCallbacks* callbacks = Callbacks();
    if (!callbacks) return;
    _subscribed = true;
    FullScreenAdCallbacks& format = callbacks->Interstitial;
    format.OnAdLoaded.Add([this](const std::string&, const AdInfo&) { OnInterstitialReady(); }, this);
    format.OnAdLoadFailed.Add([this](const std::string&, const AdError&) { OnInterstitialLoadFailed(); }, this);
    format.OnAdDisplayFailed.Add([this](const std::string&, const AdError&, const AdInfo&) { OnInterstitialDisplayFailed(); },
                                 this);
    format.OnAdDisplayed.Add([this](const std::string&, const AdInfo&) { OnInterstitialDisplayed(); }, this);
    format.OnAdHidden.Add([this](const std::string&, const AdInfo&) { OnInterstitialClosed(); }, this);
    format.OnAdRevenuePaid.Add([this](const std::string&, const AdInfo& ad) { OnAdRevenuePaid(ad); }, this);
    // Asked for last, so a load result that arrives inside the call finds its handlers in place.
    RequestInterstitial();
}

void AdManager::InitializeRewardedAds() {
    AdMediationCallbacks* callbacks = Callbacks();
    if (!callbacks) return;
    _subscribed = true;
    FullScreenAdCallbacks& format = callbacks->Rewarded;
    format.OnAdLoaded.Add([this](const std::string&, const AdInfo&) { OnRewardedReady(); }, this);
    format.OnAdLoadFailed.Add([this](const std::string&, const AdError&) { OnRewardedLoadFailed(); }, this);
    format.OnAdDisplayFailed.Add([this](const std::string&, const AdError&, const AdInfo&) { OnRewardedDisplayFailed(); }, this);
    format.OnAdDisplayed.Add([this](const std::string&, const AdInfo&) { OnRewardedDisplayed(); }, this);
    format.OnAdClicked.Add([](const std::string&, const AdInfo&) {}, this);
    format.OnAdHidden.Add([this](const std::string&, const AdInfo&) { OnRewardedClosed(); }, this);
    format.OnAdReceivedReward.Add([this](const std::string&, const AdReward&, const AdInfo&) { OnRewardReceived(); }, this);
    format.OnAdRevenuePaid.Add([this](const std::string&, const AdInfo& ad) { OnAdRevenuePaid(ad); }, this);
    RequestRewardVideo();
}

void AdManager::InitializeBannerAds() {
    IAdMediation* mediation = Mediation();
    if (!mediation) return;
    _subscribed = true;
    ViewAdCallbacks& format = mediation->Callbacks().Banner;
    format.OnAdLoaded.Add([this](const std::string&, const AdInfo&) { ShowBanner(); }, this);
    format.OnAdRevenuePaid.Add([this](const std::string&, const AdInfo& ad) { OnAdRevenuePaid(ad); }, this);
    // Created after the handlers are added, since the load event is what puts the banner on the
    // screen.
    mediation->CreateBanner(ID_BANNER, AdViewPosition::BottomCenter);
}

void AdManager::InitializeMrecAds() {
    IAdMediation* mediation = Mediation();
    if (!mediation) return;
    _subscribed = true;
    ViewAdCallbacks& format = mediation->Callbacks().MRec;
    format.OnAdLoadFailed.Add([this](const std::string&, const AdError&) { OnMrecLoadFailed(); }, this);
    format.OnAdLoaded.Add(
        [this](const std::string&, const AdInfo&) {
            _mrecLoaded = true;
            HideMREC();
        },
        this);
    format.OnAdRevenuePaid.Add([this](const std::string&, const AdInfo& ad) { OnAdRevenuePaid(ad); }, this);
    mediation->CreateMRec(ID_MREC, AdViewPosition::Centered);
}

void AdManager::RequestInterstitial() {
    if (IAdMediation* mediation = Mediation()) mediation->LoadInterstitial(ID_INTERSTITIAL);
}

void AdManager::RequestRewardVideo() {
    if (IAdMediation* mediation = Mediation()) mediation->LoadRewardedAd(ID_REWARD);
}

bool AdManager::HasInterstitial() const {
    const IAdMediation* mediation = Mediation();
    // A true result also means that Mediation() is not null, which ShowInterstitial relies on when
    // it calls the SDK without another check.
    return mediation && mediation->IsInterstitialReady(ID_INTERSTITIAL);
}

bool AdManager::HasReward() const {
    const IAdMediation* mediation = Mediation();
    return mediation && mediation->IsRewardedAdReady(ID_REWARD);
}

void AdManager::OnInterstitialReady() {
    Logs::Info("ads: interstitial loaded");
    // Ends the run of failures, so the next failed load waits 2 seconds again rather than
    // continuing the longer delays.
    countLoadInter = 0;
    isShowAds = false;
    SendAttributionEvent("af_inters_successfullyloaded");
}

void AdManager::OnRewardedReady() {
    countLoadReward = 0;
    isShowAds = false;
    SendAttributionEvent("af_rewarded_successfullyloaded");
}

void AdManager::OnInterstitialLoadFailed() {
    // Counted before the retry is scheduled, so the first failure passes 1 and waits 2 seconds.
    ++countLoadInter;
    isShowAds = false;
    ScheduleRetry("RequestInterstitial", countLoadInter, &AdManager::RequestInterstitial);
}

void AdManager::OnRewardedLoadFailed() {
    ++countLoadReward;
    isShowAds = false;
    ScheduleRetry("RequestRewardVideo", countLoadReward, &AdManager::RequestRewardVideo);
}

void AdManager::ScheduleRetry(const char* name, int failures, void (AdManager::*request)()) {
    // The clamp bounds both the shift and the wait: 3 failures give 1 << 3 = 8 seconds, 6 give 64,
    // and a seventh is held at exponent 6 and also gives 64.
    const int exponent = std::clamp(failures, 0, MAX_RETRY_EXPONENT);
    const auto delay = static_cast<float>(1 << exponent);
    // The member pointer lets both formats share this code; each passes its own name and request
    // method.
    Invoke(name, delay, [this, request] { (this->*request)(); });
}

void AdManager::OnInterstitialDisplayed() {
    // Taking the flag makes a repeated displayed event, or one with no showing waiting for it,
    // count for nothing in the reports.
    if (!std::exchange(_interstitialAnswerDue, false)) return;
    SendAttributionEvent("SHOW_IR_INTERSTITIAL_ADS");
    TrackShow(TypeAds::Interstitial, true);
}

void AdManager::OnInterstitialDisplayFailed() {
    Logs::Warn("ads: the interstitial failed to display; the game goes on");
    // Only an unanswered showing puts the time back. With a last show at 100 and a request at 200,
    // lastTimeShow is 200 while waiting and returns to 100 here. After a displayed event the flag
    // is already down, so the new time stands.
    if (std::exchange(_interstitialAnswerDue, false)) {
        // Never on the screen: it is no show, and the interval runs from the last one that was.
        lastTimeShow = _lastTimeShowBefore;
        TrackShow(TypeAds::Interstitial, false);
    }
    RequestInterstitial();
    // Outside the check above, so the waiting screen is released even when no answer was due.
    RunOnce(callBackInter);
}

void AdManager::OnRewardedDisplayed() {
    if (!std::exchange(_rewardedAnswerDue, false)) return;
    SendAttributionEvent("SHOW_IR_REWARD_ADS");
    TrackShow(TypeAds::Reward, true);
}

void AdManager::OnRewardedDisplayFailed() {
    Logs::Warn("ads: the rewarded video failed to display; no reward");
    if (std::exchange(_rewardedAnswerDue, false)) {
        // The player pressed for a video and none came: tell them, as when none is ready.
        ShowAdsErrorPopup();
        TrackShow(TypeAds::Reward, false);
    }
    // Dropped before the close continuation runs. That continuation may start another showing, and
    // clearing afterwards would erase the new showing's reward.
    callBackReward = nullptr;
    RequestRewardVideo();
    RunOnce(callBackRewardFail);
}

void AdManager::OnInterstitialClosed() {
    RunOnce(callBackInter);
    RequestInterstitial();
}

// Leaves callBackRewardFail stored, so a video that earns its reward still runs the close
// continuation when it is hidden.
void AdManager::OnRewardReceived() { RunOnce(callBackReward); }

void AdManager::OnRewardedClosed() {
    // Despite its name, this continuation runs on every close, whether or not the reward was
    // earned, so callers must not take it as proof of failure. callBackReward is left stored, so a
    // reward reported after the close still runs.
    RunOnce(callBackRewardFail);
    RequestRewardVideo();
}

void AdManager::OnMrecLoadFailed() {
    // Cleared first, so IsMrecLoaded answers false until the view created below reports a load.
    _mrecLoaded = false;
    if (IAdMediation* mediation = Mediation()) mediation->CreateMRec(ID_MREC, AdViewPosition::Centered);
}

void AdManager::ShowInterstitial(std::function<void()> _callback) {
    // Stored before any check, so the early exits and the SDK events all release the screen
    // through the same member.
    callBackInter = std::move(_callback);
    const AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (!analytics) Logs::Warn("ads: no analytics manager; the default interstitial interval is used");
    const double interval = analytics ? analytics->ADS_INTERVAL : AnalyticsManager::DEFAULT_ADS_INTERVAL;
    // The comparison is strict: with an interval of 30 and a last show at 100, a call at 129 is
    // refused and one at 130 goes on. lastTimeShow starts at 0, so the first interval counts from
    // the start of the game clock. A refusal here is not reported to analytics, unlike a missing
    // ad below.
    if (time().time - static_cast<double>(lastTimeShow) < interval) {
        RunOnce(callBackInter);
        return;
    }
    if (!HasInterstitial()) {
        RunOnce(callBackInter);
        TrackShow(TypeAds::Interstitial, false);
        return;
    }
    // Set before the show, so an SDK that answers inside the call finds this showing's state.
    _interstitialAnswerDue = true;
    _lastTimeShowBefore = lastTimeShow;
    lastTimeShow = static_cast<float>(time().time);
    Mediation()->ShowInterstitial(ID_INTERSTITIAL);
    isShowAds = true;
}

void AdManager::ShowRewardAd(std::function<void()> _callback, std::function<void()> _callbackFail) {
    // Leaves before anything is stored, so the callbacks of an earlier showing stay untouched and
    // the new ones are dropped.
    if (!HasReward()) {
        ShowAdsErrorPopup();
        TrackShow(TypeAds::Reward, false);
        return;
    }
    if (!_callback) Logs::Warn("ads: a rewarded video is shown without a reward");
    // Stored before the show, so an SDK that answers inside the call finds this showing's callbacks.
    callBackReward = std::move(_callback);
    // Both members are replaced together, which also discards a reward continuation left from an
    // earlier video that closed without earning it.
    callBackRewardFail = std::move(_callbackFail);
    _rewardedAnswerDue = true;
    Mediation()->ShowRewardedAd(ID_REWARD);
    isShowAds = true;
}

void AdManager::ShowAdsErrorPopup() {
    GameObject* object = scene().Find(ERROR_POPUP_NAME);
    // An object of that name without the PopupAdsError component is treated like a missing object.
    PopupAdsError* popup = object ? object->GetComponent<PopupAdsError>() : nullptr;
    if (!popup) {
        Logs::Warn("ads: no rewarded video is ready, and no active", ERROR_POPUP_NAME, "to say so");
        return;
    }
    popup->OnShow();
}

void AdManager::TrackShow(TypeAds type, bool shown) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (!analytics) {
        Logs::Warn("ads: no analytics manager; the ad is not reported");
        return;
    }
    if (shown) {
        analytics->TrackingAdsShow(type);
    } else {
        analytics->TrackingAdsNotShow(type);
    }
}

void AdManager::ShowBanner() {
    if (IAdMediation* mediation = Mediation()) mediation->ShowBanner(ID_BANNER);
}

void AdManager::HideBanner() {
    if (IAdMediation* mediation = Mediation()) mediation->HideBanner(ID_BANNER);
}

void AdManager::ShowMREC() {
    // Does not look at _mrecLoaded; a screen that needs to know whether something will appear asks
    // IsMrecLoaded itself.
    if (IAdMediation* mediation = Mediation()) mediation->ShowMRec(ID_MREC);
}

void AdManager::HideMREC() {
    if (IAdMediation* mediation = Mediation()) mediation->HideMRec(ID_MREC);
}

void AdManager::SendAttributionEvent(const std::string& _even) {
    const SdkServices* sdk = Sdk();
    // Without an attribution service the event is dropped silently.
    if (IAttribution* attribution = sdk ? sdk->attribution() : nullptr) {
        attribution->SendEvent(_even, {{"af_currency", CURRENCY}});
    }
}

// Shared by all four formats. Analytics and attribution are checked separately, so either one
// still gets the impression when the other is absent.
void AdManager::OnAdRevenuePaid(const AdInfo& ad) {
    const SdkServices* sdk = Sdk();
    if (!sdk) return;
    if (IAnalytics* analytics = sdk->analytics()) {
        // The platform name is copied into a string, and is empty when no mediation is available.
        const std::string platform(Mediation() ? Mediation()->PlatformName() : std::string_view());
        const std::vector<AnalyticsParameter> parameters = {
            {"ad_platform", platform},  {"ad_source", ad.NetworkName}, {"ad_unit_name", ad.AdUnitIdentifier},
            {"ad_format", ad.AdFormat}, {"value", ad.Revenue},         {"currency", std::string(CURRENCY)},
        };
        // The same parameters go out under two event names, so a change to the list above affects
        // both.
        analytics->LogEvent("ad_impression", parameters);
        analytics->LogEvent("ad_impression_abi", parameters);
    }
    if (IAttribution* attribution = sdk->attribution()) {
        AdRevenueRecord record;
        record.NetworkName = ad.NetworkName;
        record.MediationNetwork = std::string(Mediation() ? Mediation()->PlatformName() : std::string_view());
        record.Revenue = ad.Revenue;
        record.CurrencyCode = CURRENCY;
        record.AdditionalParameters = {{"ad_unit_name", ad.AdUnitIdentifier}, {"ad_format", ad.AdFormat}};
        attribution->LogAdRevenue(record);
    }
}
