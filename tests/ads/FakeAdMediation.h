/*
 * Stands in for the mediation SDK by turning each request into an entry in a call list and, for
 * loads, a ready flag and a raised callback. Loads set the flag and then report through the
 * callback set that listeners subscribe to. Shows only clear the flag and raise nothing, so a test
 * plays the rest of an ad's life by raising events through Callbacks(). The helpers at the end
 * query or drain the call list.
 */
#pragma once
// An ad mediation SDK whose answers a test decides: it notes every call with the game time, and
// answers a load at once (filled or not, by format) when asked to, or leaves it to the test.
#include "engine/time/Time.h"
#include "sdk/IAdMediation.h"

#include <algorithm>
#include <string>
#include <vector>

class FakeAdMediation final : public IAdMediation {
public:
    struct Call {
        std::string what;
        double time;
    };

    // The clock is kept by reference, so it must outlive this object; each call is stamped with
    // the time at that moment.
    explicit FakeAdMediation(const TimeState& clock) : _clock(clock) {}

    // Loads answer inside the call when set; each format fills as its flag says.
    bool answerLoads = true;
    bool fillInterstitial = true;
    bool fillRewarded = true;
    // With answerLoads off, loads leave both ready flags alone and the test sets them itself.
    bool interstitialReady = false;
    bool rewardedReady = false;
    std::vector<Call> calls;

    std::string_view PlatformName() const override { return "Fake Mediation"; }
    void SetSdkKey(std::string_view key) override { sdkKey = std::string(key); }
    void InitializeSdk() override {
        Note("initialize");
        // Raised before the call returns, so a listener has to be subscribed beforehand to hear
        // it.
        _callbacks.OnSdkInitialized.Raise();
    }
    bool IsInitialized() const override { return true; }

    void LoadInterstitial(const std::string& adUnit) override {
        Note("load inter");
        // The request is already noted, so it counts even when left unanswered.
        if (!answerLoads) return;
        // Set before the callback, so a handler that asks at once whether an ad is ready gets the
        // new answer. A load without fill also drops an ad that was ready.
        interstitialReady = fillInterstitial;
        if (fillInterstitial) {
            _callbacks.Interstitial.OnAdLoaded.Raise(adUnit, Ad(adUnit, "INTER"));
        } else {
            _callbacks.Interstitial.OnAdLoadFailed.Raise(adUnit, {204, "no fill"});
        }
    }
    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    void ShowInterstitial(const std::string&) override {
        Note("show inter");
        // Showing uses the ad up: the format is not ready again until another load fills or the
        // test sets the flag.
        interstitialReady = false;
    }
    void LoadRewardedAd(const std::string& adUnit) override {
        Note("load rewarded");
        if (!answerLoads) return;
        rewardedReady = fillRewarded;
        if (fillRewarded) {
            _callbacks.Rewarded.OnAdLoaded.Raise(adUnit, Ad(adUnit, "REWARDED"));
        } else {
            _callbacks.Rewarded.OnAdLoadFailed.Raise(adUnit, {204, "no fill"});
        }
    }
    bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
    void ShowRewardedAd(const std::string&) override {
        Note("show rewarded");
        rewardedReady = false;
    }
    void CreateBanner(const std::string&, AdViewPosition) override { Note("create banner"); }
    void ShowBanner(const std::string&) override { Note("show banner"); }
    void HideBanner(const std::string&) override { Note("hide banner"); }
    void CreateMRec(const std::string&, AdViewPosition position) override {
        // Centred creation gets its own name, and names are matched whole, so Count("create mrec")
        // does not include it.
        Note(position == AdViewPosition::Centered ? "create mrec centred" : "create mrec");
    }
    void ShowMRec(const std::string&) override { Note("show mrec"); }
    void HideMRec(const std::string&) override { Note("hide mrec"); }

    AdMediationCallbacks& Callbacks() override { return _callbacks; }

    // Static and public, so a test can build the same ad details for the callbacks it raises
    // itself.
    static AdInfo Ad(const std::string& adUnit, const std::string& format, double revenue = 0.0125) {
        return AdInfo{adUnit, format, "Fake Network", revenue};
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.what == what; }));
    }
    // Times come in call order, so the gap between two requests is the difference of neighbours.
    std::vector<double> TimesOf(const std::string& what) const {
        std::vector<double> times;
        for (const Call& call : calls) {
            if (call.what == what) times.push_back(call.time);
        }
        return times;
    }
    // Empties the list, so Count and TimesOf afterwards see only later calls.
    std::vector<std::string> Take() {
        std::vector<std::string> names;
        for (const Call& call : calls) names.push_back(call.what);
        calls.clear();
        return names;
    }

    std::string sdkKey;

private:
    void Note(const char* what) { calls.push_back({what, _clock.time}); }

    const TimeState& _clock;
    AdMediationCallbacks _callbacks;
};
