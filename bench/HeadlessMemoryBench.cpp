// The heap a long headless run holds, level by level: the runner plays 1,000 levels of a levels
// file of its own, each a column of four boxes pointing up, as a script does (a touch at the top
// box's point, `state` after each step,
// NEXT on the win screen, the popups closed on the way). heap_KiB_at_L is the heap in use
// (malloc's own count, mapped blocks included; not the resident size) once level L has started; growth_B_per_level is
// the slope from level 100 to level 1,000, which should be about 0: nothing is kept per level
// beyond what the next `state` reports. No interstitial runs (a remote interval of a day).
#include "app/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "tests/engine/ScratchDirectory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <string>

namespace {
constexpr int LEVELS = 1000;
constexpr int FIRST_MEASURED = 100;
constexpr int COLUMN = 4;  // boxes in a level, one above the other

// In use from the heap's arenas and in blocks of their own (large ones are mapped apart).
double HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

class LongRun {
public:
    explicit LongRun(const ScratchDirectory& scratch) : _runner(Options(scratch)) {}

    nlohmann::json Do(const std::string& line) {
        bool quit = false;
        return _runner.Execute(line, quit);
    }

    // Plays until the level after `level` has started.
    bool FinishLevel(int level) {
        for (int step = 0; step < 400; ++step) {
            const nlohmann::json state = Do("state");
            if (state["level"].get<int>() > level) return true;
            const nlohmann::json& buttons = state["buttons"];
            const auto shown = [&buttons](const char* name) {
                return std::find(buttons.begin(), buttons.end(), name) != buttons.end();
            };
            const char* press = nullptr;
            for (const char* name : {"RankUpClose", "GoldBoxClose", "RatingClose", "AdClose", "WinNext"}) {
                if (shown(name)) {
                    press = name;
                    break;
                }
            }
            if (press) {
                Do(std::string("press ") + press);
            } else if (state["state"] == "OnPlay" && state["remain"].get<int>() > 0) {
                // The top box is free; in a 1 x 1 column the cell index is the height.
                const std::string cells = state["cells"].get<std::string>();
                const std::size_t top = cells.find_last_not_of('0');
                if (top != std::string::npos) Touch(static_cast<int>(top));
            }
            Do("wait 0.25");
        }
        return false;
    }

private:
    static RunnerOptions Options(const ScratchDirectory& scratch) {
        std::string levels;
        const std::string column = "1|1|" + std::to_string(COLUMN) + "|" + std::string(COLUMN, '2') + "\n";
        for (int i = 0; i < LEVELS + 1; ++i) levels += column;
        ScratchDirectory::Write(scratch.Path() / "levels.txt", levels);
        ScratchDirectory::Write(scratch.Path() / "remote.json", R"({"ADS_INTERVAL": 86400})");
        RunnerOptions options;
        options.game.dataDir = scratch.Path() / "data";
        options.game.levelsFile = scratch.Path() / "levels.txt";
        options.game.sdk.remoteFile = scratch.Path() / "remote.json";
        return options;
    }

    // A finger down and up where the box at this height is drawn.
    void Touch(int y) {
        const nlohmann::json point = Do("point 0 " + std::to_string(y) + " 0");
        if (!point["ok"].get<bool>()) return;
        const std::string at = " " + point["x"].dump() + " " + point["y"].dump();
        Do("touch 0 down" + at);
        Do("frames 1");
        Do("touch 0 up" + at);
    }

    HeadlessRunner _runner;
};

void BM_HeapOverAThousandLevels(benchmark::State& state) {
    const Log::Sink previous = Log::SetSink([](LogLevel, std::string_view) {});
    std::array<double, LEVELS / FIRST_MEASURED + 1> heap{};
    int played = 0;
    for (auto _ : state) {
        const ScratchDirectory scratch;
        LongRun run(scratch);
        run.Do("wait 3");
        run.Do("press Play");
        heap[0] = HeapBytes();
        for (played = 1; played <= LEVELS; ++played) {
            if (!run.FinishLevel(played)) break;
            if (played % FIRST_MEASURED == 0) heap[played / FIRST_MEASURED] = HeapBytes();
        }
        --played;
    }
    Log::SetSink(previous);
    if (played < LEVELS) {
        state.SkipWithError(("the run stopped at level " + std::to_string(played + 1)).c_str());
        return;
    }
    state.counters["heap_KiB_at_1"] = heap[0] / 1024.0;
    for (std::size_t i = 1; i < heap.size(); ++i) {
        state.counters["heap_KiB_at_" + std::to_string(i * FIRST_MEASURED)] = heap[i] / 1024.0;
    }
    state.counters["growth_B_per_level"] = (heap.back() - heap[1]) / (LEVELS - FIRST_MEASURED);
}
BENCHMARK(BM_HeapOverAThousandLevels)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace
