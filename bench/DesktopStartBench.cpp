// How long the game takes to show its first frame, beside the least a windowed GL program needs:
// each run is a process of its own, timed from its start to its end. bare_ms: a bare GLFW program
// that opens a window, clears it and reads one frame back; window_ms: `pillar --frames 1` (the
// start-up up to the first frame drawn in the window); screenshot_ms: `pillar --screenshot` of
// one frame, PNG included. ratio is window_ms over bare_ms. The fastest of the runs counts (the
// machine is shared). Needs a display (xvfb-run -a), which the runs inherit.
#include "tests/engine/ScratchDirectory.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

extern char** environ;

namespace {
// The milliseconds from the program's start to its end; negative when it failed.
double TimedRun(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1.0;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_FirstFrame(benchmark::State& state) {
    const ScratchDirectory scratch;
    const std::string data = (scratch.Path() / "data").string();
    const std::string picture = (scratch.Path() / "first.png").string();
    double bare = std::numeric_limits<double>::max();
    double window = bare;
    double screenshot = bare;
    for (auto _ : state) {
        const double b = TimedRun({BARE_WINDOW_BINARY});
        const double w = TimedRun({PILLAR_BINARY, "--frames", "1", "--data-dir", data});
        const double s =
            TimedRun({PILLAR_BINARY, "--screenshot", picture, "--frames", "1", "--screen", "540x960", "--data-dir", data});
        if (b < 0.0 || w < 0.0 || s < 0.0) {
            state.SkipWithError("a run failed (run under xvfb-run -a)");
            return;
        }
        bare = std::min(bare, b);
        window = std::min(window, w);
        screenshot = std::min(screenshot, s);
    }
    state.counters["bare_ms"] = bare;
    state.counters["window_ms"] = window;
    state.counters["screenshot_ms"] = screenshot;
    state.counters["ratio"] = window / bare;
}
BENCHMARK(BM_FirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);
}  // namespace
