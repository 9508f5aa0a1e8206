/*
 * Plays the part of an ad mediation SDK: it loads, shows and pays for full-screen ads and
 * banner-like views without a network. Requests never answer inside the call; they go through
 * Later, a timer tied to this object, and come back as events. A full-screen slot moves from Empty
 * to Loading to Ready and back to Empty when shown, while a view slot reloads itself on a timer
 * and is drawn only when it is both shown and filled. One seeded generator decides fills,
 * networks, revenue and display failures, so the order of draws is part of the state. The key must
 * be set before InitializeSdk, and loads succeed only after its event.
 */
#include "sdk/SimulatedAdMediation.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "sdk/FullScreenAdView.h"
#include "sdk/SimulatedAdWidgets.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace {
constexpr const char* NETWORKS[] = {"Simulated Exchange", "Simulated Video Network", "Simulated Bidder"};

struct RevenueRange {
    float min;
    float max;
};

// The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
// SetSdkKey uses the result only to warn.
bool LooksLikeSdkKey(std::string_view key) {
    return key.size() == 86 && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}
}  // namespace

SimulatedAdMediation::SimulatedAdMediation(Scene& scene, SdkSettings::Ads settings)
    : _scene(scene), _settings(settings), _random(settings.seed) {}

// Pending calls capture this, so they have to be cancelled before the object goes; otherwise a
// timer would run on a destroyed mediation.
SimulatedAdMediation::~SimulatedAdMediation() { _scene.delayedCalls().CancelTarget(this); }

// Every delayed call of this class goes through here, because the target set below is what lets
// the destructor cancel it. A call scheduled directly on the scene without that target would
// outlive the object.
void SimulatedAdMediation::Later(float seconds, std::function<void()> call) {
    DelayedCalls::Options options;
    options.target = this;
    _scene.delayedCalls().After(seconds, std::move(call), options);
}

// The draw is taken even when the fill is 1 or more, so changing the fill share does not shift the
// numbers later draws get. With fill 0.8, a draw of 0.5 fills and 0.9 does not.
bool SimulatedAdMediation::DrawFill() {
    const float draw = _random.value();
    return _settings.fill >= 1.0f || draw < _settings.fill;
}

// Takes two draws, the network first and the revenue second; swapping them would change the ads a
// given seed produces. Both tables are indexed by the value of Format, so their entries must stay
// in the enum's order.
AdInfo SimulatedAdMediation::MakeAd(Format format, const std::string& adUnit) {
    static constexpr const char* FORMAT_NAMES[] = {"INTER", "REWARDED", "BANNER", "MREC"};
    // US dollars per impression: a few dollars per thousand for full-screen ads, cents for views.
    static constexpr RevenueRange REVENUE[] = {{0.004f, 0.02f}, {0.008f, 0.03f}, {0.0002f, 0.001f}, {0.0005f, 0.003f}};
    const auto index = static_cast<std::size_t>(format);
    AdInfo ad;
    ad.AdUnitIdentifier = adUnit;
    ad.AdFormat = FORMAT_NAMES[index];
    // The upper bound passed is the number of networks, 3, so it must be exclusive for the index
    // to stay within 0 to 2.
    ad.NetworkName = NETWORKS[_random.Range(0, static_cast<int>(std::size(NETWORKS)))];
    // Whole millionths of a dollar, as revenue reports give them.
    ad.Revenue = std::round(static_cast<double>(_random.Range(REVENUE[index].min, REVENUE[index].max)) * 1e6) / 1e6;
    return ad;
}

// Anything but Interstitial gets the rewarded callbacks, so this is only for the two full-screen
// formats.
FullScreenAdCallbacks& SimulatedAdMediation::FullScreenCallbacks(Format format) {
    return format == Format::Interstitial ? _callbacks.Interstitial : _callbacks.Rewarded;
}

ViewAdCallbacks& SimulatedAdMediation::ViewCallbacks(Format format) {
    return format == Format::Banner ? _callbacks.Banner : _callbacks.MRec;
}

// A key in an unexpected form is still stored and InitializeSdk accepts it; only an empty one
// keeps the SDK from starting.
void SimulatedAdMediation::SetSdkKey(std::string_view key) {
    if (!LooksLikeSdkKey(key)) Log::Warn("ad mediation: the SDK key is not in the expected form");
    _sdkKey = std::string(key);
}

// Two flags cover the two phases: _initializing stops a second call while the timer runs,
// _initialized one after it. Both are updated before the event is raised, so a listener may start
// loading ads straight away.
void SimulatedAdMediation::InitializeSdk() {
    if (_initializing || _initialized) {
        Log::Info("ad mediation: already initialised");
        return;
    }
    if (_sdkKey.empty()) {
        Log::Warn("ad mediation: no SDK key; the SDK does not start");
        return;
    }
    _initializing = true;
    Later(_settings.initSeconds, [this] {
        _initializing = false;
        _initialized = true;
        _callbacks.OnSdkInitialized.Raise();
    });
}

// Empty slots are left out, since RestoreState empties whatever is not listed. Only unit names are
// kept, not the ads' network or revenue, and the four words of the generator go with them.
nlohmann::json SimulatedAdMediation::SaveState() const {
    const auto units = [](const FullScreenSlots& slots, FullScreenSlot::State state) {
        nlohmann::json names = nlohmann::json::array();
        for (const auto& [unit, slot] : slots) {
            if (slot.state == state) names.push_back(unit);
        }
        return names;
    };
    const std::array<std::uint32_t, 4> random = _random.state();
    return nlohmann::json{{"random", random},
                          {"ready",
                           {{"interstitial", units(_interstitials, FullScreenSlot::State::Ready)},
                            {"rewarded", units(_rewarded, FullScreenSlot::State::Ready)}}},
                          {"loading",
                           {{"interstitial", units(_interstitials, FullScreenSlot::State::Loading)},
                            {"rewarded", units(_rewarded, FullScreenSlot::State::Loading)}}}};
}

// Rebuilds the full-screen slots and then the generator from what SaveState wrote. Missing or
// wrongly typed groups are skipped one by one, while a state that is not an object changes
// nothing. Views are not part of it.
void SimulatedAdMediation::RestoreState(const nlohmann::json& state) {
    if (!state.is_object()) return;
    const auto each = [&state](const char* group, const char* format, const auto& apply) {
        const auto found = state.find(group);
        if (found == state.end() || !found->is_object()) return;
        const auto names = found->find(format);
        if (names == found->end() || !names->is_array()) return;
        for (const nlohmann::json& name : *names) {
            if (name.is_string()) apply(name.get<std::string>());
        }
    };
    for (const Format format : {Format::Interstitial, Format::Rewarded}) {
        const char* key = format == Format::Interstitial ? "interstitial" : "rewarded";
        // Emptying comes first so that units absent from the state do not stay ready. An earlier
        // load still on its timer then finds its slot no longer Loading and raises nothing.
        for (auto& [unit, slot] : SlotsOf(format)) slot.state = FullScreenSlot::State::Empty;
        each("ready", key, [this, format](const std::string& unit) {
            FullScreenSlot& slot = SlotsOf(format)[unit];
            slot.state = FullScreenSlot::State::Ready;
            slot.ad = MakeAd(format, unit);
        });
        // The time already waited is not recorded, so a restored load waits the whole latency
        // again. A unit listed under both groups ends up Loading, as this pass runs second.
        each("loading", key, [this, format](const std::string& unit) {
            SlotsOf(format)[unit].state = FullScreenSlot::State::Loading;
            Later(_settings.latency, [this, format, unit] { AnswerFullScreenLoad(format, unit); });
        });
    }
    // The draws come last: making the ready ads above must not use up the recorded ones.
    const auto random = state.find("random");
    if (random != state.end() && random->is_array() && random->size() == 4) {
        std::array<std::uint32_t, 4> bits{};
        for (std::size_t i = 0; i < 4; ++i) {
            const nlohmann::json& word = (*random)[i];
            // Checked word by word before SetState, so a bad entry never leaves a half-restored
            // generator: 4294967296, one above the 32-bit limit, makes the whole set ignored.
            if (!word.is_number_unsigned() || word.get<std::uint64_t>() > 0xFFFFFFFFull) return;
            bits[i] = static_cast<std::uint32_t>(word.get<std::uint64_t>());
        }
        _random.SetState(bits);
    }
}

// Looks the unit up with find, so asking about an unknown one does not add a slot.
bool SimulatedAdMediation::IsReady(const FullScreenSlots& slots, const std::string& adUnit) {
    const auto found = slots.find(adUnit);
    return found != slots.end() && found->second.state == FullScreenSlot::State::Ready;
}

bool SimulatedAdMediation::IsShowingFullScreenAd() const { return _fullScreen && _fullScreen->showing(); }

// Before initialisation the request fails after the usual latency and leaves no slot behind.
// Afterwards, repeated loads of one unit are merged: two calls during Loading lead to a single
// answer, and a call on a Ready slot raises no event.
void SimulatedAdMediation::LoadFullScreen(Format format, const std::string& adUnit) {
    if (!_initialized) {
        Later(_settings.latency, [this, format, adUnit] {
            FullScreenCallbacks(format).OnAdLoadFailed.Raise(adUnit, {ERROR_NOT_INITIALIZED, "the SDK is not initialised"});
        });
        return;
    }
    FullScreenSlot& slot = SlotsOf(format)[adUnit];
    if (slot.state != FullScreenSlot::State::Empty) return;  // loading or ready already
    slot.state = FullScreenSlot::State::Loading;
    Later(_settings.latency, [this, format, adUnit] { AnswerFullScreenLoad(format, adUnit); });
}

// Runs when the latency is over. The slot may have been restored to another state since, so
// anything but Loading is left alone. The state is set before the event, letting a failure
// listener call LoadFullScreen again at once.
void SimulatedAdMediation::AnswerFullScreenLoad(Format format, const std::string& adUnit) {
    FullScreenSlot& slot = SlotsOf(format)[adUnit];
    if (slot.state != FullScreenSlot::State::Loading) return;
    if (DrawFill()) {
        slot.state = FullScreenSlot::State::Ready;
        slot.ad = MakeAd(format, adUnit);
        FullScreenCallbacks(format).OnAdLoaded.Raise(adUnit, slot.ad);
    } else {
        slot.state = FullScreenSlot::State::Empty;
        FullScreenCallbacks(format).OnAdLoadFailed.Raise(adUnit, {ERROR_NO_FILL, "no fill"});
    }
}

// Checks in order: not ready, another ad on screen, drawn failure. The first two leave the slot as
// it is, so an ad refused because another is showing stays ready for a later try.
void SimulatedAdMediation::ShowFullScreen(Format format, const std::string& adUnit) {
    FullScreenSlot& slot = SlotsOf(format)[adUnit];
    AdInfo ad = slot.ad;
    if (slot.state != FullScreenSlot::State::Ready) {
        // There is no loaded ad to describe, so the event carries the unit and format with an
        // empty network and zero revenue.
        ad = AdInfo{adUnit, format == Format::Interstitial ? "INTER" : "REWARDED", {}, 0.0};
        FailDisplay(format, adUnit, std::move(ad), ERROR_NOT_READY, "the ad is not ready");
        return;
    }
    if (IsShowingFullScreenAd()) {
        FailDisplay(format, adUnit, std::move(ad), ERROR_DISPLAY, "another ad is on screen");
        return;
    }
    slot.state = FullScreenSlot::State::Empty;  // a shown ad is used up, whatever happens next
    // A draw is taken only for a share strictly between 0 and 1. With 0.25, a draw of 0.1 fails
    // and 0.4 presents the ad; 0 and 1 settle it without moving the generator.
    if (_settings.failDisplay > 0.0f && (_settings.failDisplay >= 1.0f || _random.value() < _settings.failDisplay)) {
        FailDisplay(format, adUnit, std::move(ad), ERROR_DISPLAY, "the ad failed to display");
        return;
    }
    Present(format, adUnit, ad);
}

// The delay of zero makes the failure arrive after the show call has returned, so callers get it
// the same way as a successful display. The ad is passed by value because its slot may be refilled
// by then.
void SimulatedAdMediation::FailDisplay(Format format, const std::string& adUnit, AdInfo ad, int code, const char* message) {
    Later(0.0f, [this, format, adUnit, ad = std::move(ad), error = AdError{code, message}] {
        FullScreenCallbacks(format).OnAdDisplayFailed.Raise(adUnit, error, ad);
    });
}

// The view is built on first use and reused for both formats. The callbacks hold their own copies
// of the unit and ad, since they run long after the references passed in have ended and the slot
// may hold the next ad.
void SimulatedAdMediation::Present(Format format, const std::string& adUnit, const AdInfo& ad) {
    if (!_fullScreen) _fullScreen = &BuildFullScreenAdView(_scene);
    const bool rewarded = format == Format::Rewarded;
    FullScreenAdView::Showing showing;
    showing.title = rewarded ? "Rewarded video" : "Interstitial ad";
    showing.seconds = rewarded ? _settings.rewardedSeconds : _settings.interstitialSeconds;
    showing.rewarded = rewarded;
    if (rewarded) {
        showing.onWatched = [this, adUnit, ad] { _callbacks.Rewarded.OnAdReceivedReward.Raise(adUnit, {"reward", 1}, ad); };
    }
    // Hidden is raised however the ad was closed: the flag is ignored, and the reward comes solely
    // from onWatched above.
    showing.onClosed = [this, format, adUnit, ad](bool) { FullScreenCallbacks(format).OnAdHidden.Raise(adUnit, ad); };
    _fullScreen->Begin(std::move(showing));
    Later(0.0f, [this, format, adUnit, ad] {
        FullScreenCallbacks(format).OnAdDisplayed.Raise(adUnit, ad);
        FullScreenCallbacks(format).OnAdRevenuePaid.Raise(adUnit, ad);
    });
}

void SimulatedAdMediation::CreateBanner(const std::string& adUnit, AdViewPosition position) {
    CreateView(Format::Banner, adUnit, position);
}

void SimulatedAdMediation::CreateMRec(const std::string& adUnit, AdViewPosition position) {
    CreateView(Format::MRec, adUnit, position);
}

// Creating a unit again replaces its view and starts a fresh load cycle. The generation ends the
// old cycle: if the slot was at 3 it becomes 4, and a pending refresh holding 3 stops at its first
// check in LoadView.
void SimulatedAdMediation::CreateView(Format format, const std::string& adUnit, AdViewPosition position) {
    if (!_initialized) {
        Log::Warn("ad mediation: an ad view is created before the SDK is initialised; it stays empty");
        return;
    }
    ViewSlot& slot = ViewsOf(format)[adUnit];
    if (slot.view) _scene.Destroy(*slot.view);
    if (!_viewsCanvas) _viewsCanvas = &BuildAdViewsCanvas(_scene);
    // Read before the slot is reset, which would lose the count and let an old timer match again.
    const unsigned generation = slot.generation + 1;
    slot = ViewSlot{};
    slot.generation = generation;
    slot.position = position;
    slot.view = &BuildAdViewRect(_scene, *_viewsCanvas, format == Format::MRec, position);
    Later(_settings.latency, [this, format, adUnit, generation] { LoadView(format, adUnit, generation); });
}

// One step of an endless cycle: the first load comes after the latency, the following ones
// refreshSeconds apart. An unfilled refresh leaves the previous ad in place, while a filled one
// clears impressionPaid, so a view that stays visible pays once per new ad.
void SimulatedAdMediation::LoadView(Format format, const std::string& adUnit, unsigned generation) {
    ViewSlot& slot = ViewsOf(format)[adUnit];
    if (slot.generation != generation) return;  // created again meanwhile
    // The next refresh comes whatever this answer is, as a real SDK keeps trying.
    Later(_settings.refreshSeconds, [this, format, adUnit, generation] { LoadView(format, adUnit, generation); });
    if (DrawFill()) {
        slot.hasAd = true;
        slot.impressionPaid = false;
        slot.ad = MakeAd(format, adUnit);
        // A copy, because a listener that creates the view again overwrites the slot while the
        // event is still being raised.
        const AdInfo ad = slot.ad;
        ViewCallbacks(format).OnAdLoaded.Raise(adUnit, ad);
        // A listener may have created the view again; only the slot as it is now is drawn.
        RefreshView(format, ViewsOf(format)[adUnit]);
    } else {
        ViewCallbacks(format).OnAdLoadFailed.Raise(adUnit, {ERROR_NO_FILL, "no fill"});
    }
}

// The shown flag is kept even when no ad has arrived yet; LoadView then makes the view visible on
// its first fill.
void SimulatedAdMediation::SetViewShown(Format format, const std::string& adUnit, bool shown) {
    ViewSlots& slots = ViewsOf(format);
    const auto found = slots.find(adUnit);
    if (found == slots.end()) {
        Log::Info("ad mediation: show or hide of an ad view that was never created; ignored");
        return;
    }
    found->second.shown = shown;
    RefreshView(format, found->second);
}

// Called when the shown flag or the ad changes. Revenue is paid the first time an ad is visible:
// an ad loaded while hidden pays on being shown, and hiding and showing it again pays nothing
// more.
void SimulatedAdMediation::RefreshView(Format format, ViewSlot& slot) {
    const bool visible = slot.shown && slot.hasAd;
    if (slot.view) slot.view->SetActive(visible);
    if (!visible || slot.impressionPaid) return;
    slot.impressionPaid = true;
    const std::string adUnit = slot.ad.AdUnitIdentifier;
    const AdInfo ad = slot.ad;
    Later(0.0f, [this, format, adUnit, ad] { ViewCallbacks(format).OnAdRevenuePaid.Raise(adUnit, ad); });
}

bool SimulatedAdMediation::AnyVisible(const ViewSlots& slots) {
    return std::any_of(slots.begin(), slots.end(), [](const auto& entry) { return entry.second.shown && entry.second.hasAd; });
}
