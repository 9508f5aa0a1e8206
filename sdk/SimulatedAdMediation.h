#pragma once
// The ad mediation SDK on this machine, a small model of a real one, driven by SdkSettings::Ads.
//
// - InitializeSdk answers OnSdkInitialized after initSeconds. Without an SDK key it never does.
// - A load answers after `latency` seconds: with an ad (OnAdLoaded) for a share `fill` of the
//   loads, else with "no fill" (OnAdLoadFailed). A load while one is under way or an ad is ready
//   is ignored. Loads before initialisation fail.
// - Showing a ready interstitial or rewarded ad uses it up: the ad is drawn full screen by
//   FullScreenAdView (OnAdDisplayed, then OnAdRevenuePaid), a rewarded ad raises
//   OnAdReceivedReward when watched to the end, and closing it raises OnAdHidden. Showing an ad
//   that is not ready, while another is on screen, or for a share `failDisplay` of the showings,
//   raises OnAdDisplayFailed instead.
// - A banner or medium rectangle loads when it is created and again every refreshSeconds; each
//   answer raises OnAdLoaded or OnAdLoadFailed. It is drawn while shown and holding an ad, and
//   each ad it loaded pays its revenue the first time it is on screen.
// Every callback is raised on the main thread from the scene's delayed calls on the real clock
// (the next frame at the earliest), never inside the call that caused it, except that closing a
// full-screen ad raises OnAdHidden at once. Revenue values are small and plausible, drawn from a
// generator seeded by `seed`, so runs repeat.
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "sdk/IAdMediation.h"
#include "sdk/SdkSettings.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

class FullScreenAdView;
class Scene;

class SimulatedAdMediation final : public IAdMediation {
public:
    static constexpr const char* PLATFORM_NAME = "Simulated Mediation";
    static constexpr int ERROR_NO_FILL = 204;
    static constexpr int ERROR_NOT_INITIALIZED = -5601;
    static constexpr int ERROR_NOT_READY = -24;
    static constexpr int ERROR_DISPLAY = -23;

    SimulatedAdMediation(Scene& scene, SdkSettings::Ads settings);
    ~SimulatedAdMediation() override;
    SimulatedAdMediation(const SimulatedAdMediation&) = delete;
    SimulatedAdMediation& operator=(const SimulatedAdMediation&) = delete;

    std::string_view PlatformName() const override { return PLATFORM_NAME; }
    void SetSdkKey(std::string_view key) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }

    void LoadInterstitial(const std::string& adUnit) override { LoadFullScreen(Format::Interstitial, adUnit); }
    bool IsInterstitialReady(const std::string& adUnit) const override { return IsReady(_interstitials, adUnit); }
    void ShowInterstitial(const std::string& adUnit) override { ShowFullScreen(Format::Interstitial, adUnit); }
    void LoadRewardedAd(const std::string& adUnit) override { LoadFullScreen(Format::Rewarded, adUnit); }
    bool IsRewardedAdReady(const std::string& adUnit) const override { return IsReady(_rewarded, adUnit); }
    void ShowRewardedAd(const std::string& adUnit) override { ShowFullScreen(Format::Rewarded, adUnit); }

    void CreateBanner(const std::string& adUnit, AdViewPosition position) override;
    void ShowBanner(const std::string& adUnit) override { SetViewShown(Format::Banner, adUnit, true); }
    void HideBanner(const std::string& adUnit) override { SetViewShown(Format::Banner, adUnit, false); }
    void CreateMRec(const std::string& adUnit, AdViewPosition position) override;
    void ShowMRec(const std::string& adUnit) override { SetViewShown(Format::MRec, adUnit, true); }
    void HideMRec(const std::string& adUnit) override { SetViewShown(Format::MRec, adUnit, false); }

    AdMediationCallbacks& Callbacks() override { return _callbacks; }

    // What is on screen.
    bool IsShowingFullScreenAd() const;
    bool IsBannerVisible() const { return AnyVisible(_banners); }
    bool IsMRecVisible() const { return AnyVisible(_mrecs); }
    FullScreenAdView* fullScreenView() const { return _fullScreen.get(); }

    // What decides the full-screen ads from now on: the draws still to come and which units are
    // ready or loading. A recorded level keeps it from its start, and its replay puts it back,
    // so the videos it offers are ready when they were. A load under way starts again in full.
    nlohmann::json SaveState() const;
    void RestoreState(const nlohmann::json& state);
    const SdkSettings::Ads& settings() const { return _settings; }

private:
    enum class Format { Interstitial, Rewarded, Banner, MRec };
    struct FullScreenSlot {
        enum class State { Empty, Loading, Ready };
        State state = State::Empty;
        AdInfo ad;
    };
    struct ViewSlot {
        AdViewPosition position = AdViewPosition::BottomCenter;
        bool shown = false;
        bool hasAd = false;
        bool impressionPaid = false;
        unsigned generation = 0;  // a new creation drops the answers meant for the old one
        AdInfo ad;
        Ref<GameObject> view;
    };
    using FullScreenSlots = std::map<std::string, FullScreenSlot>;
    using ViewSlots = std::map<std::string, ViewSlot>;

    static bool IsReady(const FullScreenSlots& slots, const std::string& adUnit);
    static bool AnyVisible(const ViewSlots& slots);
    FullScreenSlots& SlotsOf(Format format) { return format == Format::Interstitial ? _interstitials : _rewarded; }
    ViewSlots& ViewsOf(Format format) { return format == Format::Banner ? _banners : _mrecs; }
    FullScreenAdCallbacks& FullScreenCallbacks(Format format);
    ViewAdCallbacks& ViewCallbacks(Format format);

    void Later(float seconds, std::function<void()> call);
    bool DrawFill();
    AdInfo MakeAd(Format format, const std::string& adUnit);

    void LoadFullScreen(Format format, const std::string& adUnit);
    void AnswerFullScreenLoad(Format format, const std::string& adUnit);
    void ShowFullScreen(Format format, const std::string& adUnit);
    void FailDisplay(Format format, const std::string& adUnit, AdInfo ad, int code, const char* message);
    void Present(Format format, const std::string& adUnit, const AdInfo& ad);

    void CreateView(Format format, const std::string& adUnit, AdViewPosition position);
    void LoadView(Format format, const std::string& adUnit, unsigned generation);
    void SetViewShown(Format format, const std::string& adUnit, bool shown);
    void RefreshView(Format format, ViewSlot& slot);

    Scene& _scene;
    SdkSettings::Ads _settings;
    RandomGenerator _random;
    AdMediationCallbacks _callbacks;
    std::string _sdkKey;
    bool _initializing = false;
    bool _initialized = false;
    FullScreenSlots _interstitials;
    FullScreenSlots _rewarded;
    ViewSlots _banners;
    ViewSlots _mrecs;
    Ref<FullScreenAdView> _fullScreen;
    Ref<GameObject> _viewsCanvas;
};
