#pragma once
// The headless runner: runs the game without a window and answers one JSON line per command.
//
//   pillar --headless [--data-dir DIR] [--levels FILE] [--screen WxH] [--scale S] [--seed N]
//          [--ads-fill 0..1] [--ads-latency S] [--ads-fail-display] [--remote FILE]
//          [--fetch success|throttled|failure|pending] [--crash-at N[:STEP]] [SCRIPT]
//
// --scale is the screen's pixels per point (1 unless told; a phone's is 2 or 3), as a phone's
// density or the page's devicePixelRatio gives it.
//
// The ad and remote-configuration options override the data directory's sdk.json (see
// sdk/SdkSettings.h): the share of ad loads that fill, their latency, every full-screen ad
// failing to display, the remote values file, and the outcome of the remote fetch.
//
// --crash-at is for crash tests: the store's N-th write of the run (counted from the first
// launch, restarts included) ends the process as kill -9 would, at STEP of that write: start
// (before anything is written, the default), written (the temporary file written, not flushed),
// flushed (the temporary file on disk, not renamed) or renamed (in place, the directory not
// flushed).
//
// Commands come from SCRIPT or standard input, one per line; blank lines and lines starting
// with '#' are skipped. Answers go to standard output, diagnostics to standard error. The exit
// status is 0 when every command answered ok, 1 when one did not, 2 for unusable options, 3 when
// another game holds the data folder (see DataFolderClaim.h).
#include "app/Game.h"
#include "engine/core/RecentRecord.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

struct RunnerOptions {
    GameOptions game;
    std::string script;  // empty: standard input
    // Called with every new game, at the first start and at each restart, before its first
    // frame (a platform adds its renderer here).
    std::function<void(Game&)> onLaunch;
};

// Parses the runner's options (after --headless). False with a message on unusable ones.
bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& options, std::string& error);
const char* RunnerUsage();
// Takes the mode option `name` (--headless, or --screenshot with its FILE when `value` is given)
// out of the arguments wherever it stands among the others (never as another option's value);
// false when it is not there. A --screenshot without a file leaves `value` empty.
bool TakeModeOption(std::vector<std::string>& args, std::string_view name, std::string* value = nullptr);

class HeadlessRunner {
public:
    static constexpr std::size_t MAX_KEPT_EVENTS = 10000;

    explicit HeadlessRunner(RunnerOptions options);
    ~HeadlessRunner();

    // Runs every command of the input; returns the exit status.
    int Run(std::istream& input, std::ostream& output);
    // Answers one command line; sets `quit` when the run should end. The answer comes once the
    // command's saves are on disk, so a kill after any answer loses nothing it reported.
    nlohmann::ordered_json Execute(std::string_view line, bool& quit);

    Game& game() { return *_game; }

private:
    void Launch();
    // Ends the game under way and starts one with these options (the runner's own for a restart).
    void LaunchWith(const GameOptions& options);
    nlohmann::ordered_json Replay(const std::string& path);
    nlohmann::ordered_json ExecuteCommand(std::string_view line, bool& quit);
    void RunFrames(int count, float dt);
    nlohmann::ordered_json State();

    RunnerOptions _options;
    std::unique_ptr<Game> _game;
    // Game events raised since the last `state` (the latest MAX_KEPT_EVENTS).
    RecentRecord<std::string> _events{MAX_KEPT_EVENTS, "runner: game events"};
};
