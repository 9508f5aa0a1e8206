/*
 * Sends the game's events to the analytics SDK and keeps two ad settings in step with remote
 * configuration. InitAnalytics starts a chain of callbacks: the dependency check leads to
 * FetchDataAsync, its answer to FetchComplete, a successful fetch to activation, and activation to
 * SetRemoteConfig, which writes AOA_OPEN and ADS_INTERVAL. A chain that stops early leaves both
 * fields as they were. The tracking methods stand apart from that chain and pass through LogEvent,
 * which looks the SDK up afresh for each event.
 */
#include "ads/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "sdk/SdkServices.h"

#include <cmath>
#include <ctime>

namespace {
// UTC, as "2024-05-01 12:30:00".
std::string UtcText(std::chrono::system_clock::time_point at) {
    // The finished text is 23 characters, so it fits the 32-byte buffer with its terminator.
    // strftime returns 0 when the text does not fit, which is why its length is tested before the
    // buffer is read.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm parts{};
    if (!gmtime_r(&seconds, &parts)) return "an unknown time";
    char text[32];
    const std::size_t length = std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S UTC", &parts);
    return length ? std::string(text, length) : std::string("an unknown time");
}
}  // namespace

// A duplicate leaves before the assignment, so the first instance stays registered.
void AnalyticsManager::Awake() {
    if (_instance && _instance != this) {
        scene().Destroy(gameObject());
        return;
    }
    _instance = this;
}

// The comparison matters for a duplicate: its own teardown must not clear the pointer to the
// instance that stays.
void AnalyticsManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// Repeats the test of OnDestroy so that _instance cannot outlive the object it points to, even if
// OnDestroy was not called. After a normal teardown it finds nothing to do.
AnalyticsManager::~AnalyticsManager() {
    if (_instance == this) _instance = nullptr;
}

// Null means either that the scene has no SdkServices or that the services carry no analytics, and
// callers treat both alike.
IAnalytics* AnalyticsManager::Analytics() const {
    const SdkServices* sdk = scene().GetService<SdkServices>();
    return sdk ? sdk->analytics() : nullptr;
}

IRemoteConfig* AnalyticsManager::Remote() const {
    const SdkServices* sdk = scene().GetService<SdkServices>();
    return sdk ? sdk->remoteConfig() : nullptr;
}

void AnalyticsManager::InitAnalytics() {
    IAnalytics* analytics = Analytics();
    if (!analytics) {
        Logs::Warn("analytics: no analytics SDK; nothing is sent and remote values keep their defaults");
        return;
    }
    // The answer may come after this component is gone, so the callback tests a Ref instead of
    // relying on a bare this.
    Ref<AnalyticsManager> self(this);
    analytics->CheckAndFixDependencies([self](DependencyStatus status) {
        if (!self) return;
        if (status != DependencyStatus::Available) {
            Logs::Error("analytics: the SDK cannot run here:", DependencyStatusName(status));
            return;
        }
        // The SDK is looked up again because the pointer from the outer call may no longer hold by
        // now. The fetch does not depend on this lookup and starts either way.
        if (IAnalytics* sdk = self->Analytics()) sdk->SetAnalyticsCollectionEnabled(true);
        self->FetchDataAsync();
    });
}

void AnalyticsManager::FetchDataAsync() {
    IRemoteConfig* remote = Remote();
    if (!remote) {
        Logs::Warn("analytics: no remote-configuration service; remote values keep their defaults");
        return;
    }
    Ref<AnalyticsManager> self(this);
    remote->FetchAsync(std::chrono::seconds(0), [self](RemoteTaskState state) {
        if (self) self->FetchComplete(state);
    });
}

// The task state only chooses a log line. What happens next is decided by the service's own record
// of its last fetch, so the second switch runs after a cancelled or faulted task too.
void AnalyticsManager::FetchComplete(RemoteTaskState state) {
    switch (state) {
        case RemoteTaskState::Cancelled: Logs::Warn("Fetch canceled."); break;
        case RemoteTaskState::Faulted: Logs::Warn("Fetch encountered an error."); break;
        case RemoteTaskState::Completed: Logs::Info("Fetch completed successfully!"); break;
    }
    IRemoteConfig* remote = Remote();
    if (!remote) return;
    const ConfigInfo info = remote->Info();
    switch (info.Status) {
        case LastFetchStatus::Success: {
            Ref<AnalyticsManager> self(this);
            const std::string fetchTime = UtcText(info.FetchTime);
            // Fetched values are read only once activation has answered. The callback ignores its
            // bool, so the fields are refreshed for either result, and it owns a copy of the time
            // text because info is gone when it runs.
            remote->ActivateAsync([self, fetchTime](bool) {
                if (!self) return;
                Log::Info("Remote data loaded and ready (last fetch time " + fetchTime + ").");
                self->SetRemoteConfig();
            });
            break;
        }
        case LastFetchStatus::Failure:
            if (info.FailureReason == FetchFailureReason::Throttled) {
                Log::Warn("Fetch throttled until " + UtcText(info.ThrottledEndTime));
            } else if (info.FailureReason == FetchFailureReason::Error) {
                Log::Warn("Fetch failed for unknown reason");
            }
            break;
        case LastFetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
    }
}

// The two keys are handled independently, so an unusable value for one does not keep the other
// from being applied. The Source test limits the warnings to values that came from the server; a
// key without a remote value stays silent.
void AnalyticsManager::SetRemoteConfig() {
    const IRemoteConfig* remote = Remote();
    if (!remote) return;
    const ConfigValue aoa = remote->GetValue(KEY_AOA_OPEN);
    // The condition tests whether a boolean is present, not what it is: a remote false enters this
    // branch and switches the field off.
    if (const std::optional<bool> value = aoa.BooleanValue()) {
        AOA_OPEN = *value;
    } else if (aoa.Source == ConfigValueSource::RemoteValue) {
        Logs::Warn("analytics: remote", KEY_AOA_OPEN, "is not a boolean; it stays", AOA_OPEN ? "true" : "false");
    }
    const ConfigValue interval = remote->GetValue(KEY_ADS_INTERVAL);
    const std::optional<double> seconds = interval.DoubleValue();
    // Both limits are accepted. With 60 in use, a remote 90 makes the interval 90, while -5 or
    // 100000 leaves it at 60. NaN fails both comparisons and is refused as well.
    if (seconds && *seconds >= 0.0 && *seconds <= MAX_ADS_INTERVAL) {
        ADS_INTERVAL = static_cast<float>(*seconds);
    } else if (interval.Source == ConfigValueSource::RemoteValue) {
        // The cast to int makes the limit read 86400 in the log, without the six decimals
        // std::to_string adds to a double.
        Logs::Warn("analytics: remote", KEY_ADS_INTERVAL, "is not a number of seconds from 0 to",
                   std::to_string(static_cast<int>(MAX_ADS_INTERVAL)) + "; it stays", ADS_INTERVAL);
    }
}

void AnalyticsManager::SetPropertieUser(const std::string& _key, const std::string& _value) {
    if (IAnalytics* analytics = Analytics()) analytics->SetUserProperty(_key, _value);
}

// Shared exit of the tracking methods. Without an SDK the event is dropped silently and not queued
// for later.
void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    if (IAnalytics* analytics = Analytics()) analytics->LogEvent(name, parameter, value);
}

void AnalyticsManager::TrackingLevelWin(const std::string& _level) { LogEvent(EventLevelWin, NameParamLevel, _level); }
void AnalyticsManager::TrackingLevelLose(const std::string& _level) { LogEvent(EventLevelLose, NameParamLevel, _level); }

void AnalyticsManager::TrackingAdsShow(AdManager::TypeAds _typeAd) {
    LogEvent(EventShowAd, NameParamADType, AdManager::TypeAdsName(_typeAd));
}

void AnalyticsManager::TrackingAdsNotShow(AdManager::TypeAds _typeAd) {
    LogEvent(EventNotShowAds, NameParamADType, AdManager::TypeAdsName(_typeAd));
}

// Skin "3" is sent as "Skin_3".
void AnalyticsManager::TrackingCurrentSkin(const std::string& _skin) { LogEvent(EventUseSkin, NameParamSkin, "Skin_" + _skin); }

void AnalyticsManager::TrackingAdsFail(AdManager::TypeAds _typeAd) {
    LogEvent(EventLoadAdFail, NameParamADType, AdManager::TypeAdsName(_typeAd));
}

void AnalyticsManager::TrackingRewardShowFail(AdManager::TypeAds _typeAd) {
    LogEvent(EventShowRewardFail, NameParamADType, AdManager::TypeAdsName(_typeAd));
}

void AnalyticsManager::TrackingAdsClick(AdManager::TypeAds _typeAd) {
    LogEvent(EventClickAd, NameParamADType, AdManager::TypeAdsName(_typeAd));
}

void AnalyticsManager::TrackingIAPClick(const std::string& _package) { LogEvent(EventIAPClick, NameParamPackage, _package); }
void AnalyticsManager::TrackingIAPBought(const std::string& _package) { LogEvent(EventIAPBought, NameParamPackage, _package); }
