#pragma once
// The ad mediation SDK as the game uses it: initialisation, interstitials and rewarded videos
// (load, ready test, show), banners and medium rectangles (create at a position, show, hide),
// and their callbacks. A phone build fills it with the real SDK; this machine uses
// SimulatedAdMediation. Every call and callback is on the main thread.
#include "sdk/AdMediationCallbacks.h"

#include <string>
#include <string_view>

enum class AdViewPosition { TopCenter, Centered, BottomCenter };

// The standard view sizes in points (320 x 50 and 300 x 250), which they keep on every screen.
// The ad views' own canvas has three units a point (the sizes below in units); a screen that lays
// itself out around them converts the points into its own canvas's units.
struct AdViewSize {
    static constexpr float BANNER_WIDTH_POINTS = 320.0f;
    static constexpr float BANNER_HEIGHT_POINTS = 50.0f;
    static constexpr float MREC_WIDTH_POINTS = 300.0f;
    static constexpr float MREC_HEIGHT_POINTS = 250.0f;
    static constexpr float UNITS_PER_POINT = 3.0f;
    static constexpr float BANNER_WIDTH = BANNER_WIDTH_POINTS * UNITS_PER_POINT;
    static constexpr float BANNER_HEIGHT = BANNER_HEIGHT_POINTS * UNITS_PER_POINT;
    static constexpr float MREC_WIDTH = MREC_WIDTH_POINTS * UNITS_PER_POINT;
    static constexpr float MREC_HEIGHT = MREC_HEIGHT_POINTS * UNITS_PER_POINT;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // The mediation platform's name, as revenue reports carry it.
    virtual std::string_view PlatformName() const = 0;

    virtual void SetSdkKey(std::string_view key) = 0;
    // Starts the SDK; Callbacks().OnSdkInitialized is raised once when it is ready.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;

    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnit) = 0;

    // A banner or medium rectangle is created once; the SDK loads and refreshes it by itself.
    virtual void CreateBanner(const std::string& adUnit, AdViewPosition position) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void CreateMRec(const std::string& adUnit, AdViewPosition position) = 0;
    virtual void ShowMRec(const std::string& adUnit) = 0;
    virtual void HideMRec(const std::string& adUnit) = 0;

    virtual AdMediationCallbacks& Callbacks() = 0;
};
