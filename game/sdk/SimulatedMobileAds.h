#pragma once
// The mobile ads SDK on this machine, driven by the same SdkSettings::Ads as the simulated
// mediation (fill, latency, failDisplay, seed):
// - A load answers after `latency` seconds on the real clock with an ad for a share `fill` of
//   the loads, else with the error "No fill". An ad unit that is not in the SDK's own form
//   ("ca-app-pub-", 16 digits, "/", 10 digits) fails at once with "Invalid ad unit".
// - Showing an ad draws it full screen ("AppOpenAd", closed by "AppOpenAdClose", which is there
//   from the start): presented, impression and paid events come on the next frame, dismissed
//   when it is closed. An ad shown a second time, while another app-open ad is on screen, or
//   for a share `failDisplay` of the showings fails to present instead (next frame).
// - The application state follows the engine's Application: foreground while it has focus and
//   is not paused. Each change is raised once.
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "sdk/IMobileAds.h"
#include "sdk/SdkSettings.h"

#include <functional>
#include <memory>
#include <string_view>

class FullScreenAdView;
class Scene;

class SimulatedMobileAds final : public IMobileAds {
public:
    static constexpr const char* VIEW_NAME = "AppOpenAd";
    static constexpr const char* CLOSE_NAME = "AppOpenAdClose";

    SimulatedMobileAds(Scene& scene, SdkSettings::Ads settings);
    ~SimulatedMobileAds() override;
    SimulatedMobileAds(const SimulatedMobileAds&) = delete;
    SimulatedMobileAds& operator=(const SimulatedMobileAds&) = delete;

    void LoadAppOpenAd(const std::string& adUnitId, MobileAds::ScreenOrientation orientation, const MobileAds::AdRequest& request,
                       LoadCallback onLoaded) override;

    MobileAds::AppState appState() const { return _state; }
    bool IsShowingAd() const;
    FullScreenAdView* view() const { return _view.get(); }

    static bool LooksLikeAdUnit(std::string_view adUnitId);

private:
    class Ad;
    friend class Ad;
    void Present(Ad& ad);
    void FollowApplication();
    void Later(float seconds, std::function<void()> call);

    Scene& _scene;
    SdkSettings::Ads _settings;
    RandomGenerator _random;
    Ref<FullScreenAdView> _view;
    MobileAds::AppState _state = MobileAds::AppState::Foreground;
    std::shared_ptr<SimulatedMobileAds*> _self;  // cleared when the SDK ends; its ads hold it weakly
};
