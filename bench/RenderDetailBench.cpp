// What leaving out hidden boxes and drawing small boxes in a cheaper form save, on a phone's
// screen (1080 x 1920, 3 pixels a point): a full 12 x 12 x 12 pillar and level 80, each at its
// start view, its intro over. Each runs three ways, side by side in one run:
//   detail:0  every box drawn with the full mesh (as the game drew before either saving);
//   detail:1  boxes no view can see left out;
//   detail:2  left out, and boxes whose rounding covers few pixels in a cheaper form.
// The counters say what was drawn: triangles, meshes and boxes in a cheaper form. On this machine
// Mesa's software renderer shades the vertices on the submitting thread, so the submission's CPU
// time grows with the triangles too; the draw list's gathering is the game's own part. The GL
// benchmarks need a display (run under xvfb-run -a); without one they say so and are skipped.
#include "bench/BenchRenderer.h"

#include "app/HeadlessRunner.h"
#include "render/CameraView.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {
constexpr glm::ivec2 SCREEN{1080, 1920};

std::string FullGridLine(int side) {
    std::string line = std::to_string(side) + "|" + std::to_string(side) + "|" + std::to_string(side) + "|";
    for (int i = 0; i < side * side * side; ++i) line += static_cast<char>('1' + i % 6);
    return line;
}

// A game on the phone's screen in a level (grid 0) or a full grid of that side, its intro over.
class PillarOnPhone {
public:
    PillarOnPhone(int level, int grid) : _dir(std::filesystem::temp_directory_path() / "pillar-bench-detail") {
        std::filesystem::remove_all(_dir);
        RunnerOptions options;
        options.game.dataDir = _dir;
        options.game.screenWidth = SCREEN.x;
        options.game.screenHeight = SCREEN.y;
        options.game.pixelsPerPoint = 3.0f;
        _runner = std::make_unique<HeadlessRunner>(options);
        Do("wait 1");
        Do("press Play");
        Do("wait 1");
        Do("play " + std::to_string(level));
        if (grid > 0) Do("buildline " + FullGridLine(grid));
        Do("wait 8");
    }
    ~PillarOnPhone() {
        _runner.reset();
        std::filesystem::remove_all(_dir);
    }
    void Do(const std::string& line) {
        bool quit = false;
        _runner->Execute(line, quit);
    }
    const Scene& scene() { return _runner->game().scene(); }

private:
    std::filesystem::path _dir;
    std::unique_ptr<HeadlessRunner> _runner;
};

DrawDetail Detail(std::int64_t arg) {
    DrawDetail detail;
    detail.leaveOutHidden = arg >= 1;
    if (arg < 2) detail.midBevelPixels = detail.farBevelPixels = 0.0f;
    return detail;
}

struct Setup {
    BenchRenderer gl;
    Renderer* renderer = nullptr;
    std::unique_ptr<PillarOnPhone> game;
    RenderView view;

    bool Open(benchmark::State& state) {
        if (!gl.Open(state, SCREEN)) return false;
        renderer = gl.renderer.get();
        game = std::make_unique<PillarOnPhone>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        renderer->detail = Detail(state.range(2));
        view = CameraView::OfMain(game->scene(), SCREEN);
        return true;
    }
    void Count(benchmark::State& state) const {
        const RenderStats& stats = renderer->stats();
        state.counters["triangles"] = static_cast<double>(stats.triangles);
        state.counters["meshes"] = stats.meshInstances;
        state.counters["cheaper"] = stats.cheaperBoxes;
    }
};

// The game's own share of a frame: walking the scene into the draw list, each box's form chosen.
void BM_PhoneDrawListCollect(benchmark::State& state) {
    PillarOnPhone game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const RenderView view = CameraView::OfMain(game.scene(), SCREEN);
    DrawList list;
    list.SetDetail(view.pixelsPerUnit, view.perspective);
    list.SetDetail(Detail(state.range(2)));
    for (auto _ : state) {
        list.Collect(game.scene(), view.cameraPosition);
        benchmark::DoNotOptimize(list.instances().data());
    }
    state.counters["boxes"] = static_cast<double>(list.boxInstances());
    state.counters["cheaper"] = static_cast<double>(list.cheaperBoxes());
}

// What one frame costs the CPU: gathering the scene and issuing the draws, up to the last GL
// call. The rasterising (Mesa's software renderer here, a phone's GPU there) is waited for
// outside the timing.
void BM_PhoneFrameSubmission(benchmark::State& state) {
    Setup setup;
    if (!setup.Open(state)) return;
    setup.renderer->Render(setup.game->scene(), setup.view);
    glFinish();
    for (auto _ : state) {
        setup.renderer->Render(setup.game->scene(), setup.view);
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    setup.Count(state);
}

// The whole frame, rasterising included, for reference only: on this machine that is Mesa's
// software renderer, which pays for every triangle and pixel on the CPU.
void BM_PhoneFrameSoftwareRaster(benchmark::State& state) {
    Setup setup;
    if (!setup.Open(state)) return;
    for (auto _ : state) {
        setup.renderer->Render(setup.game->scene(), setup.view);
        glFinish();
    }
    setup.Count(state);
}

void Cases(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"level", "grid", "detail"});
    for (const std::int64_t grid : {12, 0}) {
        for (const std::int64_t detail : {0, 1, 2}) bench->Args({80, grid, detail});
    }
}
BENCHMARK(BM_PhoneDrawListCollect)->Apply(Cases)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhoneFrameSubmission)->Apply(Cases)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhoneFrameSoftwareRaster)->Apply(Cases)->Unit(benchmark::kMillisecond);
}  // namespace
