// Level data figures: checking a full 18 x 18 x 18 grid, parsing a level line, generating levels.
// Figures only; nothing here judges a time.
#include <benchmark/benchmark.h>

#include "levels/KubroLevelsParser.h"
#include "levels/LevelGenerator.h"
#include "levels/LevelSolver.h"
#include "levels/LevelsTextChecker.h"

#include <string>
#include <vector>

namespace {
constexpr int SIDE = 18;

// Every cell holds a box, with arrows that clear the grid: the hardest case for the checker.
std::vector<int> FullGrid() {
    LevelRandom random(18);
    LevelShape shape;
    shape.Width = shape.Height = shape.Depth = SIDE;
    shape.Filled.assign(SIDE * SIDE * SIDE, 1);
    return LevelGenerator::AssignArrows(shape, {}, random);
}

void BM_SolveFullGrid(benchmark::State& state) {
    const std::vector<int> codes = FullGrid();
    LevelSolver solver;
    for (auto _ : state) {
        const SolveReport report = solver.Solve(SIDE, SIDE, SIDE, codes);
        benchmark::DoNotOptimize(report.Rounds);
    }
    state.counters["cells"] = static_cast<double>(codes.size());
    state.counters["depth"] = solver.Solve(SIDE, SIDE, SIDE, codes).Rounds;
}
BENCHMARK(BM_SolveFullGrid)->Unit(benchmark::kMicrosecond);

std::string FullGridLine() {
    std::string line = std::to_string(SIDE) + "|" + std::to_string(SIDE) + "|" + std::to_string(SIDE) + "|";
    for (const int code : FullGrid()) line.push_back(static_cast<char>('0' + code));
    return line;
}

// What `pillar-levels check` does per line: parse, verify the cells, play it out.
void BM_CheckFullGridLine(benchmark::State& state) {
    const std::string line = FullGridLine();
    for (auto _ : state) {
        const LevelCheck check = LevelsTextChecker::CheckLine(line, 1);
        benchmark::DoNotOptimize(check.Ok);
    }
}
BENCHMARK(BM_CheckFullGridLine)->Unit(benchmark::kMicrosecond);

void BM_ParseFullGridLine(benchmark::State& state) {
    const std::string line = FullGridLine();
    const KubroLevelsParser parser;
    for (auto _ : state) {
        LevelData level;
        benchmark::DoNotOptimize(parser.ParseLine(line, level));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_ParseFullGridLine)->Unit(benchmark::kMicrosecond);

void BM_ParseShippedSizedLine(benchmark::State& state) {
    const std::string line = "2|3|1|300040";
    const KubroLevelsParser parser;
    for (auto _ : state) {
        LevelData level;
        benchmark::DoNotOptimize(parser.ParseLine(line, level));
    }
}
BENCHMARK(BM_ParseShippedSizedLine);

void BM_Generate100Levels(benchmark::State& state) {
    for (auto _ : state) {
        const std::string text = LevelGenerator::Generate(LevelGenerator::DEFAULT_SEED, 100);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_Generate100Levels)->Unit(benchmark::kMillisecond);
}  // namespace
