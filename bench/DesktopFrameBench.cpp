// What one frame of the game costs the CPU on the desktop while a player turns the pillar: the
// whole scene's update (the app's scene: input, gestures, the pillar's rotation, managers,
// screens, tweens) plus the render submission (gathering the boxes and widgets, filling the
// buffers, issuing the draws), with the pillar of the largest shipped level or of a full
// 12 x 12 x 12 grid on screen. The level is started as a player starts it (PLAY on the main menu,
// then the level, its intro waited out) and every frame a finger drags across the screen, so the
// pillar turns and every box moves with it. Counters: draw calls and boxes per frame. Needs a
// display (xvfb-run -a).
//
// Under Xvfb the driver is Mesa's software renderer, which runs the vertex work inside the draw
// calls, so BM_Frame* count that too (the rasterising is waited for outside the timing). BM_Ours*
// time only our side of a frame, the part a phone's CPU runs whatever its GPU: the update, the
// scene and widget gathering, the instance and UI buffers. BM_UpdateOnly* is the update alone:
// the turn changes one transform there, and the boxes' world matrices are worked out when they
// are gathered, so BM_Ours* holds that cost.
//
#include "app/Game.h"
#include "app/RunnerCommands.h"
#include "bench/BenchWindow.h"
#include "bench/LargestShippedLevel.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "play/PillarLevel.h"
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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {
constexpr glm::ivec2 SCREEN{1080, 1920};
constexpr float FRAME = 1.0f / 60.0f;

// A level line (depth|width|height|cells) of a full side^3 grid, directions cycling.
std::string FullGridLine(int side) {
    std::string line = std::to_string(side) + "|" + std::to_string(side) + "|" + std::to_string(side) + "|";
    for (int i = 0; i < side * side * side; ++i) line += static_cast<char>('1' + i % 6);
    return line;
}

// The game as the desktop runs it, driven through the runner's commands as a player would: past
// the start-up, PLAY, the largest shipped level (its number unlocks turning), for the grid that
// grid started in its place, and the intro waited out until the level takes taps.
struct PlayingGame {
    PlayingGame(benchmark::State& state, int gridSide) {
        GameOptions options;
        options.dataDir = data.Path();
        options.screenWidth = SCREEN.x;
        options.screenHeight = SCREEN.y;
        game = std::make_unique<Game>(options);
        for (int i = 0; i < 60; ++i) game->Frame(FRAME);
        const std::string number = std::to_string(LargestShippedLevel().number);
        const std::string grid = gridSide > 0 ? FullGridLine(gridSide) : std::string();
        if (!Command(state, "press", {"Play"})) return;
        for (int i = 0; i < 30; ++i) game->Frame(FRAME);
        if (!Command(state, "play", {number})) return;
        if (!grid.empty() && !Command(state, "buildline", {grid})) return;
        level = game->scene().FindObjectOfType<PillarLevel>();
        for (int i = 0; i < 600 && level && level->State != LevelStates::OnPlay; ++i) game->Frame(FRAME);
        if (!level || level->State != LevelStates::OnPlay) {
            state.SkipWithError("the level did not become playable");
            return;
        }
        boxes = static_cast<int>(level->BoxItems.size());
        // The finger goes down below the pillar's middle, away from the buttons.
        ready = Command(state, "touch", {"0", "down", std::to_string(FINGER_LEFT), std::to_string(FINGER_Y)});
    }

    // The finger moves on by a step, sweeping left and right, and the frame runs.
    void TurnFrame() {
        x += step;
        if (x >= FINGER_RIGHT || x <= FINGER_LEFT) step = -step;
        Scene& scene = game->scene();
        const glm::vec2 point = scene.GetService<Screen>()->FromTopLeft({x, static_cast<float>(FINGER_Y)});
        scene.GetService<Input>()->QueueTouch(0, TouchAction::Move, point);
        game->Frame(FRAME);
    }

    bool Command(benchmark::State& state, std::string_view name, const std::vector<std::string_view>& args) {
        const std::optional<nlohmann::ordered_json> answer = ExecuteGameCommand(*game, name, args);
        if (answer && answer->value("ok", false)) return true;
        state.SkipWithError((std::string(name) + ": " + (answer ? answer->dump() : "no such command")).c_str());
        return false;
    }

    static constexpr int FINGER_LEFT = 240;
    static constexpr int FINGER_RIGHT = 840;
    static constexpr int FINGER_Y = 1300;
    ScratchDirectory data;
    std::unique_ptr<Game> game;
    PillarLevel* level = nullptr;
    int boxes = 0;
    bool ready = false;
    float x = FINGER_LEFT;
    float step = 12.0f;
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

void Frames(benchmark::State& state, int gridSide, bool render) {
    Display display;
    if (!display.Open(state)) return;
    PlayingGame playing(state, gridSide);
    if (!playing.ready) return;
    if (render) display.renderer->Install(playing.game->scene(), [] { return SCREEN; });
    playing.TurnFrame();
    glFinish();
    for (auto _ : state) {
        playing.TurnFrame();
        if (render) {
            state.PauseTiming();
            glFinish();
            state.ResumeTiming();
        }
    }
    state.counters["boxes"] = playing.boxes;
    if (render) {
        state.counters["drawCalls"] = display.renderer->stats().drawCalls;
        state.counters["uiQuads"] = display.renderer->stats().uiQuads;
    }
}

void OurSide(benchmark::State& state, int gridSide) {
    PlayingGame playing(state, gridSide);
    if (!playing.ready) return;
    Font font;
    if (!font.Load(ShippedFontAtlas())) {
        state.SkipWithError("no font");
        return;
    }
    DrawList drawList;
    UiCollector widgets;
    UiBatch batch;
    for (auto _ : state) {
        playing.TurnFrame();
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

constexpr int SHIPPED = 0;  // no grid: the largest shipped level itself

void BM_FrameLargestShippedLevel(benchmark::State& state) { Frames(state, SHIPPED, true); }
void BM_FrameFullGrid12(benchmark::State& state) { Frames(state, 12, true); }
// The same frames without the renderer: the update's share.
void BM_UpdateOnlyLargestShippedLevel(benchmark::State& state) { Frames(state, SHIPPED, false); }
void BM_UpdateOnlyFullGrid12(benchmark::State& state) { Frames(state, 12, false); }

void BM_OursLargestShippedLevel(benchmark::State& state) { OurSide(state, SHIPPED); }
void BM_OursFullGrid12(benchmark::State& state) { OurSide(state, 12); }

BENCHMARK(BM_OursLargestShippedLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OursFullGrid12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLargestShippedLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameFullGrid12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateOnlyLargestShippedLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateOnlyFullGrid12)->Unit(benchmark::kMicrosecond);
}  // namespace
