#pragma once
// How the simulated ad, analytics and remote-configuration services behave on this machine. They
// come from "sdk.json" in the data directory, any value of which may be left out:
//
//   { "ads":       { "fill": 1.0, "latency": 1.0, "failDisplay": 0.0, "initSeconds": 0.5,
//                    "interstitialSeconds": 5, "rewardedSeconds": 5, "refreshSeconds": 30,
//                    "seed": 1 },
//     "analytics": { "dependencies": "Available", "latency": 0.2 },
//     "remote":    { "fetch": "success", "latency": 0.5, "throttleSeconds": 3600,
//                    "file": "remote.json" } }
//
//   fill          share of ad loads that get an ad, 0..1
//   latency       seconds before a load (or check, or fetch) answers, on the real clock
//   failDisplay   share of full-screen ads that fail to display, 0..1 (true means 1)
//   dependencies  what the analytics dependency check reports (a DependencyStatus name)
//   fetch         success, throttled, failure or pending
//   file          the remote values, a JSON object of key to value; relative to the data directory
//
// A missing file gives the defaults above. A file that is not a JSON object, or a value of the
// wrong type or range, gives a warning and the default for what could not be read; the file is
// never changed. A file the system would not let the game read (no permission, an I/O error, a
// folder in its place) gives the defaults too, and is reported to the unreadable files so the
// player is told. Runner options (SdkOptions) override the file.
#include "engine/store/UnreadableFiles.h"
#include "sdk/DependencyStatus.h"

#include <filesystem>
#include <optional>
#include <string_view>

enum class FetchOutcome { Success, Throttled, Failure, Pending };
const char* FetchOutcomeName(FetchOutcome outcome);
bool ParseFetchOutcome(std::string_view name, FetchOutcome& outcome);

struct SdkSettings {
    static constexpr const char* FILE_NAME = "sdk.json";
    // The settings and the remote values files are small; anything larger is not read.
    static constexpr std::size_t MAX_FILE_BYTES = 1u << 20;

    struct Ads {
        float fill = 1.0f;
        float latency = 1.0f;
        float failDisplay = 0.0f;
        float initSeconds = 0.5f;
        float interstitialSeconds = 5.0f;
        float rewardedSeconds = 5.0f;
        float refreshSeconds = 30.0f;
        int seed = 1;
    };
    struct Analytics {
        DependencyStatus dependencies = DependencyStatus::Available;
        float latency = 0.2f;
    };
    struct Remote {
        FetchOutcome fetch = FetchOutcome::Success;
        float latency = 0.5f;
        float throttleSeconds = 3600.0f;
        std::filesystem::path file = "remote.json";
    };

    Ads ads;
    Analytics analytics;
    Remote remote;

    // The settings in `dataDir`/sdk.json; a relative remote file is made relative to `dataDir`.
    // A file the system would not let be read is reported to `unreadable`, when given.
    static SdkSettings Load(const std::filesystem::path& dataDir, UnreadableFiles* unreadable = nullptr);
    // The settings in this text; `where` names it in warnings.
    static SdkSettings Parse(std::string_view text, std::string_view where);
};

// Overrides from the headless runner's options.
struct SdkOptions {
    std::optional<float> adsFill;
    std::optional<float> adsLatency;
    bool adsFailDisplay = false;
    std::optional<std::filesystem::path> remoteFile;
    std::optional<FetchOutcome> fetch;

    void ApplyTo(SdkSettings& settings) const;
};
