// The memory a screenshot run needs, by the number of frames it draws: `pillar --screenshot` run
// as a player would run it, with the largest shipped level on screen, for 1 and for 600 frames
// after the start-up, each in a process of its own; peak_1 and peak_600 are their peak resident
// sizes in MiB and ratio the second over the first (it should stay near 1: the offscreen loop
// waits for the driver, so memory does not grow with the frames drawn). Needs a display
// (xvfb-run -a), which the runs inherit.
#include "bench/LargestShippedLevel.h"
#include "tests/engine/ScratchDirectory.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {
struct Run {
    bool ok = false;
    double peakMiB = 0.0;
};

// One screenshot run of `frames` frames after the script; its peak resident size.
Run Screenshot(const ScratchDirectory& scratch, const std::string& script, int frames) {
    const std::string tag = std::to_string(frames);
    std::vector<std::string> args{PILLAR_BINARY,
                                  "--screenshot",
                                  (scratch.Path() / ("picture-" + tag + ".png")).string(),
                                  "--frames",
                                  tag,
                                  "--data-dir",
                                  (scratch.Path() / ("data-" + tag)).string(),
                                  script};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return {};
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return {ok, static_cast<double>(usage.ru_maxrss) / 1024.0};  // ru_maxrss is in KiB
}

void BM_ScreenshotPeakMemory(benchmark::State& state) {
    const ScratchDirectory scratch;
    const std::string script = (scratch.Path() / "play.txt").string();
    // Past the splash, out of the main menu, into the level; the frames then show it.
    ScratchDirectory::Write(script, "wait 1\npress Play\nplay " + std::to_string(LargestShippedLevel().number) + "\n");
    Run one;
    Run many;
    for (auto _ : state) {
        one = Screenshot(scratch, script, 1);
        many = Screenshot(scratch, script, 600);
    }
    if (!one.ok || !many.ok) {
        state.SkipWithError("a screenshot run failed (run under xvfb-run -a)");
        return;
    }
    state.counters["peak_1"] = one.peakMiB;
    state.counters["peak_600"] = many.peakMiB;
    state.counters["ratio"] = many.peakMiB / one.peakMiB;
    state.SetLabel("level " + std::to_string(LargestShippedLevel().number) + ", MiB");
}
BENCHMARK(BM_ScreenshotPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace
