/*
 * Stands in for a remote-config server by queuing each fetch and activation on the scene's delayed
 * calls and answering through a callback. Values move one way: a successful fetch fills _fetched,
 * an activation copies that into _active, and GetValue reads _active alone. A caller therefore
 * sees new values only after both steps, in that order. _info records how the latest fetch ended
 * and also helps decide whether the next one is answered from the cache.
 */
#include "sdk/SimulatedRemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/UnreadableFiles.h"
#include "sdk/RemoteValues.h"


SimulatedRemoteConfig::SimulatedRemoteConfig(Scene& scene, SdkSettings::Remote settings)
    : _scene(scene), _settings(std::move(settings)), _startedAt(std::chrono::system_clock::now()) {}

// The queued lambdas capture this, so they must not outlive the object; the scene in turn must
// outlive it for this call.
SimulatedRemoteConfig::~SimulatedRemoteConfig() { _scene.delayedCalls().CancelTarget(this); }

std::chrono::system_clock::time_point SimulatedRemoteConfig::Now() const {
    const auto elapsed = std::chrono::duration<double>(_scene.time().unscaledTime);
    return _startedAt + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void SimulatedRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(RemoteTaskState)> done) {
    DelayedCalls::Options options;
    options.target = this;
    // Settled at the call, not when the delay ends. With a cacheExpiration of 0 an age of 0 s is
    // not below the limit, so the fetch is carried out. After a failed or pending fetch Status is
    // no longer Success, so the next one is carried out too.
    const bool fresh = _hasFetched && _info.Status == LastFetchStatus::Success && Now() - _info.FetchTime < cacheExpiration;
    // Values young enough are answered from the cache, without going to the server.
    _scene.delayedCalls().After(
        fresh ? 0.0f : _settings.latency,
        [this, fresh, done = std::move(done)] {
            const RemoteTaskState state = fresh ? RemoteTaskState::Completed : CompleteFetch();
            if (done) done(state);
        },
        options);
}

// Outcomes other than success leave _fetched and FetchTime alone, so values from an earlier
// success can still be activated.
RemoteTaskState SimulatedRemoteConfig::CompleteFetch() {
    switch (_settings.fetch) {
        case FetchOutcome::Success: {
            Values values;
            if (!ReadServerValues(values)) {
                _info.Status = LastFetchStatus::Failure;
                _info.FailureReason = FetchFailureReason::Error;
                return RemoteTaskState::Faulted;
            }
            _fetched = std::move(values);
            _hasFetched = true;
            _info.Status = LastFetchStatus::Success;
            _info.FailureReason = FetchFailureReason::Invalid;
            _info.FetchTime = Now();
            return RemoteTaskState::Completed;
        }
        case FetchOutcome::Throttled:
            _info.Status = LastFetchStatus::Failure;
            _info.FailureReason = FetchFailureReason::Throttled;
            _info.ThrottledEndTime = Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                 std::chrono::duration<double>(_settings.throttleSeconds));
            return RemoteTaskState::Faulted;
        case FetchOutcome::Failure:
            _info.Status = LastFetchStatus::Failure;
            _info.FailureReason = FetchFailureReason::Error;
            return RemoteTaskState::Faulted;
        case FetchOutcome::Pending: _info.Status = LastFetchStatus::Pending; return RemoteTaskState::Completed;
    }
    return RemoteTaskState::Faulted;
}

// True means the server answered, even with no keys; false means the file could not be read or
// parsed, which CompleteFetch turns into a failure.
bool SimulatedRemoteConfig::ReadServerValues(Values& values) const {
    if (_settings.file.empty()) return true;  // defines nothing
    UnreadableFiles* unreadable = _scene.GetService<UnreadableFiles>();
    std::error_code ec;
    // A missing file leaves ec clear, while a path that cannot be examined sets it; only the first
    // counts as an empty server.
    const bool there = std::filesystem::exists(_settings.file, ec);
    if (!there && !ec) return true;  // defines nothing
    std::string error = ec.message();
    if (ec && unreadable) unreadable->Report(UnreadableFiles::Kind::Settings, _settings.file.filename().string(), error);
    const std::optional<std::string> text = ec ? std::nullopt
                                               : UnreadableFiles::Read(unreadable, UnreadableFiles::Kind::Settings,
                                                                       _settings.file, SdkSettings::MAX_FILE_BYTES, error);
    if (!text) {
        Log::Warn("remote config: cannot read the remote values file " + _settings.file.string() + " (" + error + ")");
        return false;
    }
    std::optional<RemoteValues> read = ReadRemoteValues(*text, _settings.file.string());
    if (!read) return false;
    for (auto& [key, value] : *read) values[key] = std::move(value);
    return true;
}

void SimulatedRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    DelayedCalls::Options options;
    options.target = this;
    _scene.delayedCalls().After(
        0.0f,
        [this, done = std::move(done)] {
            // Compared before the copy, or it would always be false. _fetched is copied, not
            // moved, so a second activation with no fetch between reports no change. Keys missing
            // from the new set vanish from _active.
            const bool changed = _active != _fetched;
            _active = _fetched;
            if (done) done(changed);
        },
        options);
}

ConfigValue SimulatedRemoteConfig::GetValue(const std::string& key) const {
    const auto found = _active.find(key);
    if (found == _active.end()) return {};
    return {ConfigValueSource::RemoteValue, found->second};
}
