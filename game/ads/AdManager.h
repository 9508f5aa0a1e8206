#pragma once
// The game's one wrapper around the ad mediation SDK. It starts the SDK, keeps an interstitial
// and a rewarded video loaded (retrying failed loads after 2, 4, 8, 16, 32, 64, 64, ... seconds
// until one succeeds), creates the banner (bottom centre, shown each time it loads) and the
// medium rectangle (centred, hidden each time it loads: screens show it), shows interstitials
// no more often than the remote interval allows, runs the rewarded flow with the caller's
// callbacks, and reports every paid impression to analytics and attribution.
//
// One live instance, reached as AdManager::Instance(); a second one destroys its own object.
// Screens call it directly. The SDKs come from the scene's SdkServices; without them every
// request answers "no ad" (continuations still run).
//
// Decisions where an ad goes wrong:
// - an interstitial that fails to display runs the stored continuation, so the screen that
//   asked never stays blocked, and a new interstitial is requested;
// - a rewarded video that fails to display grants nothing; the ad-error popup tells the player,
//   as when no video is ready, its close callback runs and a new video is requested;
// - with no active object "PopupErrorAds" to tell the player that no video is ready, the miss
//   is logged and the caller's screen stays as it is;
// - each continuation runs at most once per showing;
// - a full-screen ad is reported as shown, to attribution ("SHOW_IR_INTERSTITIAL_ADS",
//   "SHOW_IR_REWARD_ADS") and to analytics ("Show_Ads"), when the SDK says it is on the screen,
//   and only as not shown ("Not_Show_Ads") when it fails to display; only an interstitial that
//   displays starts the interval before the next one.
#include "engine/scene/Component.h"

#include "BuildSettings.h"

#include <functional>
#include <string>

struct AdMediationCallbacks;
class IAdMediation;
class SdkServices;
struct AdError;
struct AdInfo;
struct AdReward;

class AdManager : public Component {
public:
    enum class TypeAds { Interstitial = 0, Reward = 1, Banner = 2 };
    // "Interstitial", "Reward", "Banner": the analytics parameter texts.
    static const char* TypeAdsName(TypeAds type);

    static constexpr const char* ID_BANNER = BuildSettings::AD_UNIT_BANNER;
    static constexpr const char* ID_INTERSTITIAL = BuildSettings::AD_UNIT_INTERSTITIAL;
    static constexpr const char* ID_REWARD = BuildSettings::AD_UNIT_REWARD;
    static constexpr const char* ID_MREC = BuildSettings::AD_UNIT_MREC;
    static constexpr const char* AD_SDK_KEY = BuildSettings::AD_SDK_KEY;

    static constexpr const char* ERROR_POPUP_NAME = "PopupErrorAds";
    static constexpr int MAX_RETRY_EXPONENT = 6;  // retries wait at most 2^6 = 64 s
    static constexpr const char* CURRENCY = "USD";

    static AdManager* Instance() { return _instance; }

    // True from the moment a full-screen ad is shown until the next load result of either format.
    bool isShowAds = false;
    // Game-clock time of the last interstitial shown (set when it is asked to show, put back if
    // it fails to display).
    float lastTimeShow = 0.0f;

    // Starts the SDK; the four formats are set up when it reports that it is ready.
    void RequestAdsAtStartGame();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMrecAds();

    void RequestInterstitial();
    void RequestRewardVideo();
    bool HasInterstitial() const;
    bool HasReward() const;

    // Shows an interstitial when the interval has passed and one is ready; `_callback` (may be
    // empty) runs when it closes, or at once when none is shown.
    void ShowInterstitial(std::function<void()> _callback);
    // Shows a rewarded video: `_callback` runs when the reward is earned, `_callbackFail` (may be
    // empty) when the video closes. With no video ready, the ad-error popup opens instead and
    // neither runs.
    void ShowRewardAd(std::function<void()> _callback, std::function<void()> _callbackFail);

    void ShowBanner();
    void HideBanner();
    void ShowMREC();
    void HideMREC();
    // Whether a medium rectangle is loaded, so showing it puts one on the screen; the screens
    // that keep it a place close up while none is.
    bool IsMrecLoaded() const { return _mrecLoaded; }

    // Sends `_even` to attribution with "af_currency" → "USD".
    void SendAttributionEvent(const std::string& _even);

    void Awake() override;
    void OnDestroy() override;
    ~AdManager() override;

private:
    SdkServices* Sdk() const;
    IAdMediation* Mediation() const;
    AdMediationCallbacks* Callbacks() const;

    void OnSdkInitialized();
    void OnInterstitialReady();
    void OnInterstitialLoadFailed();
    void OnInterstitialDisplayed();
    void OnInterstitialDisplayFailed();
    void OnRewardedDisplayed();
    void OnInterstitialClosed();
    void OnRewardedReady();
    void OnRewardedLoadFailed();
    void OnRewardedDisplayFailed();
    void OnRewardedClosed();
    void OnRewardReceived();
    void OnMrecLoadFailed();
    void OnAdRevenuePaid(const AdInfo& ad);
    void ScheduleRetry(const char* name, int failures, void (AdManager::*request)());
    void ShowAdsErrorPopup();
    void TrackShow(TypeAds type, bool shown);
    void Unsubscribe();

    inline static AdManager* _instance = nullptr;

    int countLoadInter = 0;
    int countLoadReward = 0;
    std::function<void()> callBackReward;
    std::function<void()> callBackRewardFail;
    std::function<void()> callBackInter;
    bool _subscribed = false;
    // A showing asked of the SDK that has not said yet whether it displayed.
    bool _interstitialAnswerDue = false;
    bool _rewardedAnswerDue = false;
    float _lastTimeShowBefore = 0.0f;  // lastTimeShow before the showing still to answer
    bool _mrecLoaded = false;
};
