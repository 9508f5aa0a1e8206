// The renderer's cost per frame on the CPU for a full 12 x 12 x 12 pillar: gathering the scene,
// filling the instance buffer and issuing the draws. The GL benchmarks need a display (run under
// xvfb-run -a); without one they say so and are skipped. The frame benchmarks run twice, without
// (ground:0) and with (ground:1) the room the game draws around the pillar: the background
// gradient and the soft shadow on its patch of lit ground.
#include "tests/render/PillarScene.h"

#include "bench/BenchRenderer.h"
#include "engine/graphics/GroundShadow.h"
#include "render/DrawList.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr glm::ivec3 FULL_GRID{12, 12, 12};
constexpr glm::ivec2 SCREEN{540, 960};

const Material SKIN{{0.96f, 0.46f, 0.22f, 1.0f}, 0.55f, 0.0f, glm::vec3(0.0f), false};

std::vector<UiDrawItem> InLevelUi() {
    std::vector<UiDrawItem> items;
    UiDrawItem panel;
    panel.position = {20, 850};
    panel.size = {500, 90};
    panel.cornerRadius = 24;
    panel.color = {0.08f, 0.1f, 0.16f, 0.85f};
    items.push_back(panel);
    for (const char* text : {"Level 12", "Moves 40", "07", "08"}) {
        UiDrawItem label;
        label.shape = UiShape::Text;
        label.position = {40, 860};
        label.size = {200, 60};
        label.text = text;
        label.fontSize = 36;
        items.push_back(label);
    }
    return items;
}

struct Pillar {
    explicit Pillar(bool ground = false) {
        BuildPillar(scene, FULL_GRID, SKIN);
        if (ground) {
            // As the game lays them: a wide patch of light ground and the shadow on it, under the foot.
            const float below = -0.5f * static_cast<float>(FULL_GRID.y) * 1.8f;
            GameObject& patch = scene.CreateObject("PillarGround");
            patch.transform().SetPosition({0.0f, below, 0.0f});
            GroundShadow& light = *patch.AddComponent<GroundShadow>();
            light.radius = 22.0f;
            light.color = {0.42f, 0.5f, 0.68f, 0.15f};
            GameObject& shadow = scene.CreateObject("PillarShadow");
            shadow.transform().SetPosition({0.0f, below, 0.0f});
            GroundShadow& dark = *shadow.AddComponent<GroundShadow>();
            dark.radius = 10.0f;
            dark.color = {0.02f, 0.03f, 0.05f, 0.6f};
        }
        scene.Start();
    }
    Scene scene;
};

// The front view, with the game's background gradient when there is ground.
RenderView View(bool ground) {
    RenderView view = FrontView(SCREEN);
    if (ground) {
        view.backgroundTop = {0.23f, 0.27f, 0.37f, 1.0f};
        view.backgroundBottom = {0.09f, 0.10f, 0.15f, 1.0f};
    }
    return view;
}

void Count(benchmark::State& state, const RenderStats& stats) {
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["boxes"] = stats.meshInstances;
}

// The scene walk and instance fill alone, no GL.
void BM_DrawListCollect(benchmark::State& state) {
    Pillar pillar;
    DrawList list;
    const RenderView view = FrontView(SCREEN);
    for (auto _ : state) {
        list.Collect(pillar.scene, view.cameraPosition);
        benchmark::DoNotOptimize(list.instances().data());
    }
    state.counters["boxes"] = static_cast<double>(list.instances().size());
    state.counters["batches"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BM_DrawListCollect)->Unit(benchmark::kMicrosecond);

// What one frame costs the CPU: Render up to the last GL call. The GPU's (here, Mesa's software
// rasteriser's) work is waited for outside the timing.
void BM_RenderSubmission(benchmark::State& state) {
    BenchRenderer gl;
    if (!gl.Open(state, SCREEN)) return;
    const bool ground = state.range(0) != 0;
    Pillar pillar(ground);
    const RenderView view = View(ground);
    const std::vector<UiDrawItem> ui = InLevelUi();
    gl.renderer->Render(pillar.scene, view, ui);
    glFinish();
    for (auto _ : state) {
        gl.renderer->Render(pillar.scene, view, ui);
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    Count(state, gl.renderer->stats());
}
BENCHMARK(BM_RenderSubmission)->ArgName("ground")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A whole frame including the rasterising, for reference only: on this machine that is Mesa's
// software renderer, not a phone's GPU.
void BM_RenderFrameSoftwareRaster(benchmark::State& state) {
    BenchRenderer gl;
    if (!gl.Open(state, SCREEN)) return;
    const bool ground = state.range(0) != 0;
    Pillar pillar(ground);
    const RenderView view = View(ground);
    const std::vector<UiDrawItem> ui = InLevelUi();
    for (auto _ : state) {
        gl.renderer->Render(pillar.scene, view, ui);
        glFinish();
    }
    Count(state, gl.renderer->stats());
}
BENCHMARK(BM_RenderFrameSoftwareRaster)->ArgName("ground")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}  // namespace
