// The save after a move: the whole profile, with a 12 x 12 x 12 level in progress, serialised and
// written crash-safely through the file store, beside a bare crash-safe write of the same bytes
// (same flush and rename). The interleaved run prints the ratio of the two. Figures only.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/FileIo.h"
#include "engine/store/FileKeyValueBackend.h"
#include "engine/store/KeyValueStore.h"
#include "progression/GameManager.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {
constexpr int SIDE = 12;

// A level in progress as the saver writes it: level, moves, sizes, then one digit per cell.
std::string LevelStateText(int moves) {
    std::string text = "42," + std::to_string(moves) + ",12,12,12|";
    for (int cell = 0; cell < SIDE * SIDE * SIDE; ++cell) text.push_back(static_cast<char>('0' + (cell * 7 + moves) % 7));
    return text;
}

// A started game whose store lives in a fresh temporary directory, removed afterwards.
class SavingGame {
public:
    SavingGame() : _quiet(Log::SetSink([](LogLevel, std::string_view) {})) {
        std::string pattern = (std::filesystem::temp_directory_path() / "pillar-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) directory = pattern;
        store = &_scene.AddService<KeyValueStore>(std::make_unique<FileKeyValueBackend>(directory));
        manager = _scene.CreateObject("GameManager").AddComponent<GameManager>();
        _scene.Start();
        for (int frame = 0; frame < 60; ++frame) _scene.Frame(1.0f / 60.0f);
    }
    ~SavingGame() {
        Log::SetSink(_quiet);
        std::error_code ignored;
        if (!directory.empty()) std::filesystem::remove_all(directory, ignored);
    }
    SavingGame(const SavingGame&) = delete;
    SavingGame& operator=(const SavingGame&) = delete;

    std::filesystem::path directory;
    KeyValueStore* store = nullptr;
    GameManager* manager = nullptr;

private:
    Log::Sink _quiet;
    Scene _scene;
};

const std::string MOVE_A = LevelStateText(80);
const std::string MOVE_B = LevelStateText(79);

void BM_ProfileSaveAfterMove(benchmark::State& state) {
    SavingGame game;
    bool odd = false;
    for (auto _ : state) {
        game.manager->SaveLevelPlaying((odd = !odd) ? MOVE_A : MOVE_B);
    }
    state.counters["bytes"] = static_cast<double>(FileKeyValueBackend::Serialize(game.store->Values()).size());
}
BENCHMARK(BM_ProfileSaveAfterMove)->Unit(benchmark::kMicrosecond);

void BM_BareAtomicWrite(benchmark::State& state) {
    SavingGame game;
    game.manager->SaveLevelPlaying(MOVE_A);
    const std::string bytes = FileKeyValueBackend::Serialize(game.store->Values());
    const std::filesystem::path file = game.directory / "bare.json";
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteFileAtomically(file, bytes));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_BareAtomicWrite)->Unit(benchmark::kMicrosecond);

// Both in turn, so the disk is in the same mood for each; reports the profile save's time and
// its ratio to the bare write.
void BM_ProfileSaveOverBareWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    SavingGame game;
    game.manager->SaveLevelPlaying(MOVE_A);
    const std::string bytes = FileKeyValueBackend::Serialize(game.store->Values());
    const std::filesystem::path file = game.directory / "bare.json";
    double profileSeconds = 0.0;
    double bareSeconds = 0.0;
    bool odd = false;
    for (auto _ : state) {
        // Alternate which goes first, so neither always follows the other's flushes.
        odd = !odd;
        double profile = 0.0;
        double bare = 0.0;
        for (int turn = 0; turn < 2; ++turn) {
            const Clock::time_point start = Clock::now();
            if ((turn == 0) == odd) {
                game.manager->SaveLevelPlaying(odd ? MOVE_B : MOVE_A);
                profile = std::chrono::duration<double>(Clock::now() - start).count();
            } else {
                benchmark::DoNotOptimize(WriteFileAtomically(file, bytes));
                bare = std::chrono::duration<double>(Clock::now() - start).count();
            }
        }
        profileSeconds += profile;
        bareSeconds += bare;
        state.SetIterationTime(profile);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bareSeconds / iterations * 1e6;
    state.counters["profile_us"] = profileSeconds / iterations * 1e6;
    state.counters["ratio"] = bareSeconds > 0.0 ? profileSeconds / bareSeconds : 0.0;
}
BENCHMARK(BM_ProfileSaveOverBareWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Our part alone, without the disk: the profile record serialised and the store's file text made.
void BM_ProfileSerialiseOnly(benchmark::State& state) {
    SavingGame game;
    game.manager->SaveLevelPlaying(MOVE_A);
    PlayerData data = *game.manager->playerData;
    for (auto _ : state) {
        KeyValueMap values = game.store->Values();
        values.insert_or_assign(GameManager::KEY_PLAYER_DATA, data.ToText());
        benchmark::DoNotOptimize(FileKeyValueBackend::Serialize(values));
    }
}
BENCHMARK(BM_ProfileSerialiseOnly)->Unit(benchmark::kMicrosecond);
}  // namespace
