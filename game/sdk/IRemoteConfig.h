#pragma once
// The remote-configuration service: fetch values from the server, activate them, read them.
#include "sdk/ConfigValue.h"

#include <chrono>
#include <functional>
#include <string>

// How an asynchronous task ended.
enum class RemoteTaskState { Completed, Faulted, Cancelled };

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus Status = LastFetchStatus::Pending;
    FetchFailureReason FailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point ThrottledEndTime;  // set when throttled
    std::chrono::system_clock::time_point FetchTime;         // of the last successful fetch
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // Fetches unless values younger than `cacheExpiration` are at hand; `done` later.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(RemoteTaskState)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    // Makes the fetched values the active ones; `done(changed)` later.
    virtual void ActivateAsync(std::function<void(bool)> done) = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};
