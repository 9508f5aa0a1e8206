/*
 * Simulates loading and showing app-open ads and reports when the application goes to the
 * background or returns. A load hands the caller an Ad; its Show leads back into Present, which
 * either schedules a failure or starts the full-screen view and schedules the display events.
 * Lifetimes are loose on both sides: ads and application listeners reach the SDK through a weak
 * pointer to _self, and events reach an ad through a weak pointer to it.
 */
#include "sdk/SimulatedMobileAds.h"

#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "sdk/FullScreenAdView.h"
#include "sdk/SimulatedAdWidgets.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

using namespace MobileAds;

const char* MobileAds::AppStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

namespace {
constexpr float APP_OPEN_SECONDS = 5.0f;
constexpr const char* AD_UNIT_PREFIX = "ca-app-pub-";

bool Digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}
}  // namespace

// One loaded ad. It may outlive the SDK (a manager holding it at the end of the run); showing it
// then fails to present.
class SimulatedMobileAds::Ad final : public AppOpenAd, public std::enable_shared_from_this<SimulatedMobileAds::Ad> {
public:
    Ad(std::weak_ptr<SimulatedMobileAds*> sdk, AdValue value) : _sdk(std::move(sdk)), _value(std::move(value)) {}

    // Both tests are needed: the lock fails once the SDK is gone, and the inner pointer is already
    // null while its destructor runs.
    void Show() override {
        const std::shared_ptr<SimulatedMobileAds*> sdk = _sdk.lock();
        if (!sdk || !*sdk) return;
        (*sdk)->Present(*this);
    }

    // Set by Present on the first attempt, even a failed one, so each ad gets a single try.
    bool shown = false;
    const AdValue& value() const { return _value; }

private:
    std::weak_ptr<SimulatedMobileAds*> _sdk;
    AdValue _value;
};

// The offset on the seed keeps these draws from repeating the sequence of a generator seeded with
// the plain value. The starting state is read without raising an event, so listeners hear only of
// later changes.
SimulatedMobileAds::SimulatedMobileAds(Scene& scene, SdkSettings::Ads settings)
    : _scene(scene), _settings(settings), _random(settings.seed + 7), _self(std::make_shared<SimulatedMobileAds*>(this)) {
    if (Application* application = _scene.GetService<Application>()) {
        // The application may outlive the SDK: its listeners reach the SDK only while it is there.
        const auto follow = [self = std::weak_ptr<SimulatedMobileAds*>(_self)](bool) {
            if (const auto sdk = self.lock(); sdk && *sdk) (*sdk)->FollowApplication();
        };
        application->focusChanged.Add(follow);
        application->pauseChanged.Add(follow);
        _state = application->isFocused() && !application->isPaused() ? AppState::Foreground : AppState::Background;
    }
}

// Clearing the pointer cuts off ads and application listeners, and the cancel stops timers that
// captured this.
SimulatedMobileAds::~SimulatedMobileAds() {
    *_self = nullptr;
    _scene.delayedCalls().CancelTarget(this);
}

// The length of 38 is 11 for the prefix, 16 digits, the slash at index 27 and 10 digits from index
// 28. It is tested first, so the fixed positions after it are within the text.
bool SimulatedMobileAds::LooksLikeAdUnit(std::string_view adUnitId) {
    if (adUnitId.size() != 38 || adUnitId.substr(0, 11) != AD_UNIT_PREFIX) return false;
    return Digits(adUnitId.substr(11, 16)) && adUnitId[27] == '/' && Digits(adUnitId.substr(28));
}

void SimulatedMobileAds::Later(float seconds, std::function<void()> call) {
    DelayedCalls::Options options;
    options.target = this;
    _scene.delayedCalls().After(seconds, std::move(call), options);
}

void SimulatedMobileAds::LoadAppOpenAd(const std::string& adUnitId, ScreenOrientation /*orientation*/,
                                       const AdRequest& /*request*/, LoadCallback onLoaded) {
    if (!onLoaded) return;
    if (!LooksLikeAdUnit(adUnitId)) {
        Later(0.0f, [onLoaded] {
            const MobileAds::AdError error{"Invalid ad unit"};
            onLoaded(nullptr, &error);
        });
        return;
    }
    // Fill and revenue are drawn when the load is requested, not when it answers, so results
    // depend on the order of the calls alone. The revenue draw, 4000 to 20000 millionths, is taken
    // even for an unfilled load.
    const bool filled = _settings.fill >= 1.0f || _random.value() < _settings.fill;
    // A few dollars per thousand impressions, in millionths of a dollar.
    const auto micros = static_cast<long long>(std::lround(_random.Range(0.004f, 0.02f) * 1e6f));
    Later(_settings.latency, [this, filled, micros, onLoaded] {
        if (!filled) {
            const MobileAds::AdError error{"No fill"};
            onLoaded(nullptr, &error);
            return;
        }
        onLoaded(std::make_shared<Ad>(_self, AdValue{"USD", micros}), nullptr);
    });
}

bool SimulatedMobileAds::IsShowingAd() const { return _view && _view->showing(); }

void SimulatedMobileAds::Present(Ad& ad) {
    // Drawn before the other checks, so with a share between 0 and 1 a second showing of a used ad
    // takes a draw too.
    const bool failing = _settings.failDisplay > 0.0f && (_settings.failDisplay >= 1.0f || _random.value() < _settings.failDisplay);
    const char* problem = ad.shown        ? "The ad has already been shown"
                          : IsShowingAd() ? "Another ad is on screen"
                          : failing       ? "The ad failed to present"
                                          : nullptr;
    ad.shown = true;  // used up, whatever happens next
    // The events reach the ad for as long as someone holds it.
    const std::weak_ptr<Ad> weak = ad.weak_from_this();
    if (problem) {
        // Capturing the bare message pointer is enough, as the messages are string literals and
        // last for the whole run.
        Later(0.0f, [weak, problem] {
            if (const auto target = weak.lock()) target->OnAdFailedToPresentFullScreenContent.Raise(MobileAds::AdError{problem});
        });
        return;
    }
    if (!_view) _view = &BuildFullScreenAdView(_scene, VIEW_NAME, CLOSE_NAME);
    FullScreenAdView::Showing showing;
    showing.title = "App open ad";
    showing.seconds = APP_OPEN_SECONDS;
    showing.skippable = true;
    showing.onClosed = [weak](bool) {
        if (const auto target = weak.lock()) target->OnAdDidDismissFullScreenContent.Raise();
    };
    _view->Begin(std::move(showing));
    // The ad may be released before this runs. If it is still held, the local pointer keeps it
    // alive through the three events, even when a listener lets go of it.
    Later(0.0f, [weak] {
        const auto target = weak.lock();
        if (!target) return;
        target->OnAdDidPresentFullScreenContent.Raise();
        target->OnAdDidRecordImpression.Raise();
        target->OnPaidEvent.Raise(target->value());
    });
}

// Focus and pause signals both land here, and leaving the application can send the two in a row:
// the first changes the state, the second finds it equal and raises nothing. The new state is
// stored before the event, so listeners that ask appState get it.
void SimulatedMobileAds::FollowApplication() {
    const Application* application = _scene.GetService<Application>();
    if (!application) return;
    const AppState state = application->isFocused() && !application->isPaused() ? AppState::Foreground : AppState::Background;
    if (state == _state) return;
    _state = state;
    OnAppStateChanged.Raise(state);
}
