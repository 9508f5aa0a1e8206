// What the headless runner pays to know what each frame draws: the draw list gathered as the
// renderer gathers it (every box's instance, sorted), against a whole headless frame of the same
// level. Level 1 holds 6 boxes, level 80 (the largest shipped) 480.
#include <benchmark/benchmark.h>

#include "app/HeadlessRunner.h"
#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "render/FrameDrawList.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A run in level N, its intro over, saving into a directory of its own.
class LevelRun {
public:
    explicit LevelRun(int level) : _dir(std::filesystem::temp_directory_path() / ("pillar-bench-" + std::to_string(level))) {
        std::filesystem::remove_all(_dir);
        RunnerOptions options;
        options.game.dataDir = _dir;
        _runner = std::make_unique<HeadlessRunner>(options);
        for (const std::string& line :
             {std::string("wait 1"), std::string("press Play"), "play " + std::to_string(level), std::string("wait 4")}) {
            Do(line);
        }
    }
    ~LevelRun() {
        _runner.reset();
        std::filesystem::remove_all(_dir);
    }
    void Do(const std::string& line) {
        bool quit = false;
        _runner->Execute(line, quit);
    }
    Scene& scene() { return _runner->game().scene(); }

private:
    std::filesystem::path _dir;
    std::unique_ptr<HeadlessRunner> _runner;
};

void BM_GatherDrawList(benchmark::State& state) {
    LevelRun run(static_cast<int>(state.range(0)));
    FrameDrawList& frame = *run.scene().GetService<FrameDrawList>();
    const Screen& screen = *run.scene().GetService<Screen>();
    for (auto _ : state) {
        frame.Gather(run.scene(), glm::ivec2(screen.width(), screen.height()));
        benchmark::DoNotOptimize(frame.drawList().boxInstances());
    }
    state.counters["boxes"] = static_cast<double>(frame.drawList().boxInstances());
}
BENCHMARK(BM_GatherDrawList)->ArgName("level")->Arg(1)->Arg(80)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrame(benchmark::State& state) {
    LevelRun run(static_cast<int>(state.range(0)));
    for (auto _ : state) run.Do("frames 1");
}
BENCHMARK(BM_HeadlessFrame)->ArgName("level")->Arg(1)->Arg(80)->Unit(benchmark::kMicrosecond);

// The same frame without (ground:0) and with (ground:1) the pillar's shadow placed and gathered.
void BM_HeadlessFrameGround(benchmark::State& state) {
    LevelRun run(static_cast<int>(state.range(0)));
    const bool ground = state.range(1) != 0;
    for (const char* name : {"PillarShadow", "PillarGround"}) {
        GameObject* object = run.scene().Find(name);
        if (!object) {
            state.SkipWithError("the scene has no pillar shadow");
            return;
        }
        object->SetActive(ground);
    }
    for (auto _ : state) run.Do("frames 1");
}
BENCHMARK(BM_HeadlessFrameGround)
    ->ArgNames({"level", "ground"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({80, 0})
    ->Args({80, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
