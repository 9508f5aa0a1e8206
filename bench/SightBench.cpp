// What a look at the pillar costs, as the hint asks at run time: which boxes show from the start
// view of the largest shipped level, and the quarter-turn search from a view where no free box
// shows. Figures only; nothing here judges a time.
#include <benchmark/benchmark.h>

#include "bench/LargestShippedLevel.h"
#include "levels/LevelGenerator.h"
#include "play/LevelStartView.h"
#include "play/PillarSight.h"

#include <span>
#include <vector>

namespace {
struct Board {
    LevelData data;
    std::vector<int> cells;
    PillarSight sight;
    PillarView view;
};

Board Largest() {
    Board board;
    board.data = LargestShippedLevel().data;
    const std::span<const int> raw(*board.data.RawData);
    board.cells.assign(raw.begin() + 3, raw.end());
    board.cells.resize(static_cast<std::size_t>(board.data.CellCount()), 0);
    board.sight.Load(board.data.Width, board.data.Height, board.data.Depth, board.cells);
    board.view = LevelStartView::PhoneView(board.data.Width, board.data.Height, board.data.Depth, board.cells);
    return board;
}

// A full cube of 12 cells a side (1,728 boxes), the largest the generator makes.
Board FullCube() {
    constexpr int SIDE = LevelGenerator::MAX_SIDE;
    Board board;
    LevelRandom random(12);
    LevelShape shape;
    shape.Width = shape.Height = shape.Depth = SIDE;
    shape.Filled.assign(SIDE * SIDE * SIDE, 1);
    board.cells = LevelGenerator::AssignArrows(shape, {}, random);
    board.sight.Load(SIDE, SIDE, SIDE, board.cells);
    board.view = LevelStartView::PhoneView(SIDE, SIDE, SIDE, board.cells);
    return board;
}

void BM_LookAtFullCube(benchmark::State& state) {
    const Board board = FullCube();
    for (auto _ : state) benchmark::DoNotOptimize(board.sight.Look(board.view).showing.size());
    state.counters["boxes"] = board.sight.BoxCount();
    state.counters["visible"] = static_cast<double>(board.sight.Look(board.view).visible.size());
    state.counters["showing"] = static_cast<double>(board.sight.Showing(board.view).size());
}
BENCHMARK(BM_LookAtFullCube)->Unit(benchmark::kMicrosecond);

void BM_LookAtLargestLevel(benchmark::State& state) {
    const Board board = Largest();
    for (auto _ : state) benchmark::DoNotOptimize(board.sight.Look(board.view).showing.size());
    state.counters["boxes"] = board.sight.BoxCount();
    state.counters["visible"] = static_cast<double>(board.sight.Look(board.view).visible.size());
}
BENCHMARK(BM_LookAtLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_ShowingOnLargestLevel(benchmark::State& state) {
    const Board board = Largest();
    for (auto _ : state) benchmark::DoNotOptimize(board.sight.Showing(board.view).size());
}
BENCHMARK(BM_ShowingOnLargestLevel)->Unit(benchmark::kMicrosecond);

// The worst search: the boxes whose way shows from the start view gone, then searched from
// the view the turns found, with those gone too, until a search finds nothing near.
void BM_NearestShowingOnLargestLevel(benchmark::State& state) {
    Board board = Largest();
    for (const int cell : board.sight.Showing(board.view)) board.sight.Remove(cell);
    int turns = 0;
    for (auto _ : state) {
        const PillarTurnPlan plan = board.sight.NearestShowing(board.view);
        turns = static_cast<int>(plan.turns.size());
        benchmark::DoNotOptimize(plan.found);
    }
    state.counters["turns"] = turns;
}
BENCHMARK(BM_NearestShowingOnLargestLevel)->Unit(benchmark::kMicrosecond);
}  // namespace
