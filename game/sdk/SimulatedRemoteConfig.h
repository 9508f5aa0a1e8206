#pragma once
// The remote-configuration service on this machine. The "server" is a local JSON file of remote
// values, an object of key to value (true, 45.5, "text"); a missing file is a server that
// defines no keys. A fetch answers after the configured latency (real clock) with the
// configured outcome:
//   success    the file is read: task Completed, status Success (a file that is not a JSON
//              object makes it a failure, with a warning)
//   throttled  task Faulted, status Failure, reason Throttled, ending throttleSeconds from now
//   failure    task Faulted, status Failure, reason Error
//   pending    task Completed, status Pending (an earlier fetch is still under way)
// Activation makes the last fetched values the active ones, on the next frame.
#include "sdk/IRemoteConfig.h"
#include "sdk/SdkSettings.h"

#include <map>
#include <string>

class Scene;

class SimulatedRemoteConfig final : public IRemoteConfig {
public:
    SimulatedRemoteConfig(Scene& scene, SdkSettings::Remote settings);
    ~SimulatedRemoteConfig() override;
    SimulatedRemoteConfig(const SimulatedRemoteConfig&) = delete;
    SimulatedRemoteConfig& operator=(const SimulatedRemoteConfig&) = delete;

    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(RemoteTaskState)> done) override;
    ConfigInfo Info() const override { return _info; }
    void ActivateAsync(std::function<void(bool)> done) override;
    ConfigValue GetValue(const std::string& key) const override;

    // The wall-clock time the run's real clock stands for now.
    std::chrono::system_clock::time_point Now() const;

private:
    using Values = std::map<std::string, std::string>;
    RemoteTaskState CompleteFetch();
    bool ReadServerValues(Values& values) const;

    Scene& _scene;
    SdkSettings::Remote _settings;
    std::chrono::system_clock::time_point _startedAt;
    ConfigInfo _info;
    bool _hasFetched = false;
    Values _fetched;
    Values _active;
};
