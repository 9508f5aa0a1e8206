// What one frame of the game costs the CPU on the desktop: the whole scene's update (the app's
// scene: managers, camera input, screens, tweens) plus the render submission (gathering the
// boxes and widgets, filling the buffers, issuing the draws), with the pillar of the largest
// shipped level or of a full 12 x 12 x 12 grid on screen. Counters: draw calls and boxes per
// frame. Needs a display (xvfb-run -a).
//
// Under Xvfb the driver is Mesa's software renderer, which runs the vertex work inside the draw
// calls, so BM_Frame* count that too (the rasterising is waited for outside the timing). BM_Ours*
// time only our side of a frame, the part a phone's CPU runs whatever its GPU: the update, the
// scene and widget gathering, the instance and UI buffers.
//
#include "app/Game.h"
#include "bench/BenchWindow.h"
#include "bench/LargestShippedLevel.h"
#include "engine/Camera.h"
#include "engine/UIEventSystem.h"
#include "play/PillarGenerator.h"
#include "play/PillarLevel.h"
#include "progression/GameManager.h"
#include "render/DrawList.h"
#include "render/Font.h"
#include "render/Renderer.h"
#include "render/SceneRenderer.h"
#include "render/UiBatch.h"
#include "render/UiCollector.h"
#include "tests/engine/ScratchDirectory.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace {
constexpr glm::ivec2 SCREEN{1080, 1920};
constexpr float FRAME = 1.0f / 60.0f;

LevelData FullGrid(int side) {
    std::vector<int> raw{side, side, side};
    for (int i = 0; i < side * side * side; ++i) raw.push_back(1 + i % 6);
    return LevelData(std::move(raw));
}

// The game as the desktop runs it, past the start-up and the main menu, with a level's boxes in
// the pillar, the camera placed and the pillar tilted as a level start does.
struct PlayingGame {
    explicit PlayingGame(const LevelData& level) {
        GameOptions options;
        options.dataDir = data.Path();
        options.screenWidth = SCREEN.x;
        options.screenHeight = SCREEN.y;
        game = std::make_unique<Game>(options);
        for (int i = 0; i < 60; ++i) game->Frame(FRAME);
        UIEventSystem::ClickByName(game->scene(), "Play");
        for (int i = 0; i < 30; ++i) game->Frame(FRAME);

        // The level built by the game's own builder from the box template, then shown.
        Scene& scene = game->scene();
        GameObject& context = *scene.Find(GameManager::PILLAR_CONTEXT_NAME, true);
        GameObject& container = *scene.Find("Boxes", true);
        context.GetComponent<PillarGenerator>()->GenerateLevel(level, &container.transform());
        PillarLevel& state = *context.GetComponent<PillarLevel>();
        state.State = LevelStates::OnPlay;
        boxes = static_cast<int>(state.BoxItems.size());
        const int side = std::max({level.Width, level.Height, level.Depth});
        const float distance = 30.0f + 30.0f * std::clamp((static_cast<float>(side) - 4.0f) / 14.0f, 0.0f, 1.0f);
        const glm::vec3 centre = container.transform().position();
        Camera::main(scene)->transform().SetPosition({centre.x, centre.y, -distance});
        container.transform().SetLocalEulerAngles({-24.0f, -48.0f, 24.0f});
        container.SetActive(true);
        game->Frame(FRAME);
    }

    ScratchDirectory data;
    std::unique_ptr<Game> game;
    int boxes = 0;
};

struct Display {
    std::unique_ptr<SceneRenderer> renderer;

    bool Open(benchmark::State& state) {
        if (!BenchWindow(state)) return false;
        renderer = SceneRenderer::Create();
        if (!renderer || !renderer->DrawOffscreen(SCREEN)) {
            state.SkipWithError("the renderer did not start");
            return false;
        }
        return true;
    }
};

void Frames(benchmark::State& state, const LevelData& level, bool render) {
    Display display;
    if (!display.Open(state)) return;
    PlayingGame playing(level);
    if (render) display.renderer->Install(playing.game->scene(), [] { return SCREEN; });
    playing.game->Frame(FRAME);
    glFinish();
    for (auto _ : state) {
        playing.game->Frame(FRAME);
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["boxes"] = playing.boxes;
    if (render) {
        state.counters["drawCalls"] = display.renderer->stats().drawCalls;
        state.counters["uiQuads"] = display.renderer->stats().uiQuads;
    }
}

void OurSide(benchmark::State& state, const LevelData& level) {
    PlayingGame playing(level);
    Font font;
    if (!font.Load(ShippedFontAtlas())) {
        state.SkipWithError("no font");
        return;
    }
    DrawList drawList;
    UiCollector widgets;
    UiBatch batch;
    for (auto _ : state) {
        playing.game->Frame(FRAME);
        const Scene& scene = playing.game->scene();
        drawList.Collect(scene, Camera::main(scene)->transform().position());
        widgets.Collect(scene, glm::vec2(SCREEN));
        batch.Build(widgets.items(), &font);
        benchmark::DoNotOptimize(batch.vertices().data());
    }
    state.counters["boxes"] = static_cast<double>(drawList.instances().size());
    state.counters["batches"] = static_cast<double>(drawList.batches().size());
    state.counters["uiQuads"] = static_cast<double>(batch.quadCount());
}

void BM_FrameLargestShippedLevel(benchmark::State& state) { Frames(state, LargestShippedLevel().data, true); }
void BM_FrameFullGrid12(benchmark::State& state) { Frames(state, FullGrid(12), true); }
// The same frames without the renderer: the update's share.
void BM_UpdateOnlyLargestShippedLevel(benchmark::State& state) { Frames(state, LargestShippedLevel().data, false); }
void BM_UpdateOnlyFullGrid12(benchmark::State& state) { Frames(state, FullGrid(12), false); }

void BM_OursLargestShippedLevel(benchmark::State& state) { OurSide(state, LargestShippedLevel().data); }
void BM_OursFullGrid12(benchmark::State& state) { OurSide(state, FullGrid(12)); }

BENCHMARK(BM_OursLargestShippedLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursFullGrid12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLargestShippedLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameFullGrid12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateOnlyLargestShippedLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateOnlyFullGrid12)->Unit(benchmark::kMicrosecond);
}  // namespace
