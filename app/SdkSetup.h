#pragma once
// Installs the SDKs the game talks to. On this machine they are the simulated services, set up
// from sdk.json in the data directory and the runner's options, writing their events to
// events.jsonl there (in memory only without a data directory). Build settings never reach the
// event log: they are written by name.
#include <filesystem>

class Scene;
struct SdkOptions;

void InstallSdk(Scene& scene, const std::filesystem::path& dataDir, const SdkOptions& options);
