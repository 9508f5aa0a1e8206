// The cost of building a level: one box object per occupied cell made from the box template
// and placed, then the pillar shown, so every box sets itself up (its behaviours sign up, its
// path is computed), and the frame after. For an 8 x 8 x 8 pillar (512 boxes) and a full
// 18 x 18 x 18 one (5,832 boxes): into an empty pillar, over a previous level (whose boxes are
// recycled in the same frame), and the later frame in which the previous level's objects go.
// BuildAndTearDown puts a level's whole life together for 125 to 5,832 boxes, with the cost per
// box beside it (per_box, in seconds): it should not grow with the level. BuildAndTearDownInGame
// times the same inside the whole game, the way a level start reaches it there.
#include <benchmark/benchmark.h>

#include "app/BoxTemplate.h"
#include "app/Game.h"
#include "app/RunnerCommands.h"
#include "engine/scene/Scene.h"
#include "levels/LevelData.h"
#include "play/CameraFit.h"
#include "play/GameConfigs.h"
#include "play/PillarGenerator.h"
#include "play/PillarLevel.h"
#include "tests/engine/ScratchDirectory.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace {
constexpr float FRAME = 1.0f / 60.0f;

// A side x side x side pillar full of boxes, directions cycling through the six.
LevelData FullPillar(int side) {
    std::vector<int> raw{side, side, side};
    const int cells = side * side * side;
    for (int i = 0; i < cells; ++i) raw.push_back(1 + (i * 7 + i / side) % 6);
    return LevelData(std::move(raw));
}

struct Bench {
    Scene scene;
    Template box = MakeBoxTemplate();
    PillarLevel* level = nullptr;
    PillarGenerator* generator = nullptr;
    Transform* container = nullptr;

    Bench() {
        GameObject& puzzle = scene.CreateObject("Puzzle");
        level = puzzle.AddComponent<PillarLevel>();
        GameConfigs* configs = puzzle.AddComponent<GameConfigs>();
        level->configs = configs;
        generator = puzzle.AddComponent<PillarGenerator>();
        GameObject& pillar = scene.CreateObject("Pillar");
        container = &scene.CreateObject("Boxes", &pillar.transform()).transform();
        generator->Init(&box, container, nullptr, nullptr);
        scene.Start();
    }
};

// Builds a level's boxes and shows them: their first frame.
void ShowLevel(Bench& bench, const LevelData& data) {
    bench.generator->GenerateLevel(data, bench.container);
    bench.container->gameObject().SetActive(true);
    bench.scene.Frame(FRAME);
}

// Runs frames until the boxes recycled by the last build are gone (0.1 s).
void LetOldBoxesGo(Bench& bench) {
    for (int i = 0; i < 10; ++i) bench.scene.Frame(FRAME);
}

// The first level of a run: an empty pillar gets its boxes.
void BuildIntoEmptyPillar(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const LevelData data = FullPillar(side);
    const LevelData empty(std::vector<int>{1, 1, 1, 0});
    Bench bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.generator->GenerateLevel(empty, bench.container);
        LetOldBoxesGo(bench);
        state.ResumeTiming();
        ShowLevel(bench, data);
    }
    state.counters["boxes"] = static_cast<double>(bench.level->BoxItems.size());
    state.SetLabel(std::to_string(side) + "^3 pillar, first level");
}
BENCHMARK(BuildIntoEmptyPillar)->Arg(8)->Arg(18)->Unit(benchmark::kMillisecond);

// The next level: the previous level's boxes are recycled (hidden, taken out of the data,
// their destruction scheduled) and shown again with the new ones until they go.
void BuildLevel(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const LevelData data = FullPillar(side);
    Bench bench;
    for (auto _ : state) {
        ShowLevel(bench, data);
        state.PauseTiming();
        LetOldBoxesGo(bench);
        state.ResumeTiming();
    }
    state.counters["boxes"] = static_cast<double>(bench.level->BoxItems.size());
    state.SetLabel(std::to_string(side) + "^3 pillar over the previous one");
}
BENCHMARK(BuildLevel)->Arg(8)->Arg(18)->Unit(benchmark::kMillisecond);

// The frame in which the previous level's boxes are destroyed, 0.1 s after a build.
void TearDownLevel(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const LevelData data = FullPillar(side);
    Bench bench;
    for (auto _ : state) {
        state.PauseTiming();
        bench.generator->GenerateLevel(data, bench.container);
        bench.container->gameObject().SetActive(true);
        for (int i = 0; i < 5; ++i) bench.scene.Frame(FRAME);
        state.ResumeTiming();
        bench.scene.Frame(0.05f);  // passes 0.1 s: the old boxes go now
        state.PauseTiming();
        for (int i = 0; i < 5; ++i) bench.scene.Frame(FRAME);
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(side) + "^3 pillar");
}
BENCHMARK(TearDownLevel)->Arg(8)->Arg(18)->Unit(benchmark::kMillisecond);

// A level's boxes built and shown (its first frame), then recycled when the next level starts and
// removed in the frame 0.1 s later: the two frames that cost, timed together.
void BuildAndTearDown(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const LevelData data = FullPillar(side);
    const LevelData empty(std::vector<int>{1, 1, 1, 0});
    Bench bench;
    for (auto _ : state) {
        ShowLevel(bench, data);
        state.PauseTiming();
        LetOldBoxesGo(bench);
        state.ResumeTiming();
        bench.generator->GenerateLevel(empty, bench.container);
        state.PauseTiming();
        for (int i = 0; i < 5; ++i) bench.scene.Frame(FRAME);
        state.ResumeTiming();
        bench.scene.Frame(0.05f);  // passes 0.1 s: the boxes go now
    }
    const double boxes = static_cast<double>(side * side * side);
    state.counters["boxes"] = boxes;
    state.counters["per_box"] =
        benchmark::Counter(boxes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(side) + "^3 pillar, built and torn down");
}
BENCHMARK(BuildAndTearDown)->Arg(5)->Arg(8)->Arg(12)->Arg(18)->Unit(benchmark::kMillisecond);

// A level line (depth|width|height|cells) of FullPillar(side).
std::string FullPillarLine(int side) {
    const LevelData data = FullPillar(side);
    std::string line = std::to_string(side) + "|" + std::to_string(side) + "|" + std::to_string(side) + "|";
    for (int i = 0; i < data.CellCount(); ++i) line += static_cast<char>('0' + data.CellCode(i));
    return line;
}

// The same two frames inside the whole game, where the scene also holds the screens, the
// managers, their tweens, routines and delayed calls: the pillar started as a level start does
// (the runner's buildline: the old level recycled, the new one built, its intro begun, the board
// saved) with the frame after it and the intro's frames that still make its boxes, and, once its
// intro is over, a one-box level started in its place with the frames until the big level's
// boxes are gone (a batch a frame from 0.1 s on). The total times those frames;
// longest_frame_ms is the longest single frame of the whole start, the intro's frames included
// (a level start's button press and its build count as one frame, as they are one in the game):
// the median over the iterations of each start's longest frame. longest_frame_cpu_ms is the same
// on the thread's own CPU clock, which a shared machine's load does not stretch. A restart of the
// big level over itself (its boxes sent away and made again in the same frames) is timed apart,
// outside the total: restart_longest_frame_cpu_ms.
void BuildAndTearDownInGame(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::string full = FullPillarLine(side);
    const std::string single = "1|1|1|1";
    ScratchDirectory data;
    GameOptions options;
    options.dataDir = data.Path();
    Game game(options);
    auto command = [&](std::string_view name, std::string_view args) {
        const auto answer = ExecuteGameCommand(game, name, {args});
        if (!answer || !answer->value("ok", false)) state.SkipWithError((std::string(name) + " failed").c_str());
        return answer && answer->value("ok", false);
    };
    double longest = 0.0;
    double longestCpu = 0.0;
    std::vector<double> longestOfEach;
    std::vector<double> longestCpuOfEach;
    std::vector<double> restartCpuOfEach;
    auto threadMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
    };
    auto timed = [&](const auto& step) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = threadMs();
        step();
        longestCpu = std::max(longestCpu, threadMs() - cpu);
        longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    auto frames = [&game, &timed](int count) {
        for (int i = 0; i < count; ++i) timed([&game] { game.Frame(FRAME); });
    };
    for (int i = 0; i < 60; ++i) game.Frame(FRAME);
    if (!command("press", "Play")) return;
    for (int i = 0; i < 30; ++i) game.Frame(FRAME);
    const PillarLevel* level = game.scene().FindObjectOfType<PillarLevel>();
    const PillarGenerator* generator = game.scene().FindObjectOfType<PillarGenerator>();
    const std::size_t batches = (static_cast<std::size_t>(side * side * side) + PillarGenerator::OLD_BOXES_PER_FRAME - 1) /
                                PillarGenerator::OLD_BOXES_PER_FRAME;
    const int oldBoxFrames =
        static_cast<int>(std::ceil(
            (PillarGenerator::OLD_BOX_LIFETIME + static_cast<float>(batches) * PillarGenerator::OLD_BOX_BATCH_SECONDS) / FRAME)) +
        1;
    bool ok = true;
    for (auto _ : state) {
        longest = 0.0;
        longestCpu = 0.0;
        timed([&] {
            ok = command("buildline", full);
            if (ok) game.Frame(FRAME);
        });
        if (!ok) break;
        // The frames that still make boxes of the level count toward the total; the rest of the
        // intro does not.
        for (int i = 0; i < 600 && generator && generator->BoxesToBuild() > 0; ++i) frames(1);
        state.PauseTiming();
        for (int i = 0; i < 600 && level && level->State != LevelStates::OnPlay; ++i) frames(1);
        const double startLongest = longest;
        const double startLongestCpu = longestCpu;
        longestCpu = 0.0;
        timed([&] {
            ok = command("buildline", full);
            if (ok) game.Frame(FRAME);
        });
        for (int i = 0; ok && i < 600 && level && level->State != LevelStates::OnPlay; ++i) frames(1);
        restartCpuOfEach.push_back(longestCpu);
        longest = startLongest;
        longestCpu = startLongestCpu;
        state.ResumeTiming();
        if (!ok) break;
        timed([&] {
            ok = command("buildline", single);
            if (ok) game.Frame(FRAME);
        });
        if (!ok) break;
        frames(oldBoxFrames);
        longestOfEach.push_back(longest);
        longestCpuOfEach.push_back(longestCpu);
    }
    std::sort(longestOfEach.begin(), longestOfEach.end());
    std::sort(longestCpuOfEach.begin(), longestCpuOfEach.end());
    const double boxes = static_cast<double>(side * side * side);
    state.counters["boxes"] = boxes;
    state.counters["per_box"] =
        benchmark::Counter(boxes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (!longestOfEach.empty()) state.counters["longest_frame_ms"] = longestOfEach[longestOfEach.size() / 2];
    if (!longestCpuOfEach.empty()) state.counters["longest_frame_cpu_ms"] = longestCpuOfEach[longestCpuOfEach.size() / 2];
    std::sort(restartCpuOfEach.begin(), restartCpuOfEach.end());
    if (!restartCpuOfEach.empty()) {
        state.counters["restart_longest_frame_cpu_ms"] = restartCpuOfEach[restartCpuOfEach.size() / 2];
    }
    state.SetLabel(std::to_string(side) + "^3 pillar in the game, built and torn down");
}
BENCHMARK(BuildAndTearDownInGame)->Arg(8)->Arg(18)->Arg(20)->Unit(benchmark::kMillisecond);
}  // namespace

// The camera's distance at a level start: every corner of every box of a full N x N x N pillar
// turned to the start tilt, then the least distance that keeps them in the play area.
void CameraFitDistance(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<int> cells(static_cast<std::size_t>(side * side * side), 1);
    const glm::quat tilt = glm::quat(glm::radians(glm::vec3(-24.0f, -48.0f, 24.0f)));
    const CameraFit fit{30.0f, 9.0f / 16.0f, {0.04f, 0.17f}};
    for (auto _ : state) {
        const std::vector<glm::vec3> corners = CameraFit::BoxCorners(side, side, side, cells, tilt);
        benchmark::DoNotOptimize(fit.Distance(corners));
    }
    state.counters["boxes"] = static_cast<double>(cells.size());
}
BENCHMARK(CameraFitDistance)->Arg(8)->Arg(12)->Arg(18)->Unit(benchmark::kMicrosecond);
