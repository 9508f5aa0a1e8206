// The save after a move on the largest shipped level (12 x 12 x 12), as the frame thread pays
// for it: the saver's full state text and the whole profile made, and the store handed to its
// writer thread, which writes it crash-safely (temporary file, flush, rename, directory flush).
// BM_TapWithItsSave times a real tap (a bump, through the box's tap recognizer) with its save,
// the same tap with its save held back, the tap waiting for its save to reach the disk (what
// every tap did before the writer thread) and a bare crash-safe write of the store's bytes, in
// turns, and prints them side by side. Figures only.
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/store/FileIo.h"
#include "engine/store/FileKeyValueBackend.h"
#include "engine/store/KeyValueStore.h"
#include "engine/core/Log.h"
#include "play/PillarGame.h"
#include "play/PillarLevel.h"
#include "play/PillarSaver.h"
#include "progression/GameEvents.h"
#include "box/BoxItem.h"
#include "engine/scene/GameObject.h"
#include "engine/input/TapRecognizer.h"

#include <optional>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {
constexpr int LARGEST_LEVEL = 78;  // a full 12 x 12 x 12 block

// The game as the app runs it, on level 78 once its intro is over, with its store in a fresh
// temporary directory that is removed afterwards.
class PlayingGame {
public:
    PlayingGame() : _quiet(Log::SetSink([](LogLevel, std::string_view) {})) {
        std::string pattern = (std::filesystem::temp_directory_path() / "pillar-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) directory = pattern;
        GameOptions options;
        options.dataDir = directory;
        _game = std::make_unique<Game>(options);
        Run(1.0f);
        PillarGame* controller = PillarGame::PillarInstance();
        controller->OnPlayLevelClicked(LARGEST_LEVEL);
        Run(5.0f);
        level = controller->Level();
        saver = controller->gameObject().GetComponent<PillarSaver>();
    }
    ~PlayingGame() {
        _game.reset();
        GameEvents::RemoveAllListeners();
        Log::SetSink(_quiet);
        std::error_code ignored;
        if (!directory.empty()) std::filesystem::remove_all(directory, ignored);
    }
    PlayingGame(const PlayingGame&) = delete;
    PlayingGame& operator=(const PlayingGame&) = delete;

    // A move as the controller charges it: one move less, then the save.
    void Move() {
        level->RemainMoveCount = level->RemainMoveCount > 1 ? level->RemainMoveCount - 1 : 1000;
        saver->SaveGame();
    }
    std::string StoreBytes() { return FileKeyValueBackend::Serialize(_game->store().Values()); }
    KeyValueStore& store() { return _game->store(); }

    // A box whose tap bumps: it stays, and the tap costs a move.
    BoxItem* FindBlockedBox() {
        for (const auto& box : level->BoxItems) {
            if (!box || box->gameObject().isDestroying() || !box->gameObject().activeInHierarchy()) continue;
            TapRecognizer* recognizer = box->gameObject().GetComponent<TapRecognizer>();
            const int moves = level->RemainMoveCount;
            if (!recognizer || !recognizer->Tap()) continue;
            Run(1.0f);
            if (!box->gameObject().isDestroying() && level->RemainMoveCount == moves - 1) return box.get();
        }
        return nullptr;
    }
    // Lets a bump end (it runs down the row of boxes in the way), so the box takes the next tap,
    // with moves enough to never lose.
    void SettleBump(const BoxItem& box) {
        for (int frame = 0; frame < 600 && box.IsPunching; ++frame) _game->Frame(1.0f / 60.0f);
        Run(0.1f);
        if (level->RemainMoveCount < 100) level->RemainMoveCount = 1000;
    }

    std::filesystem::path directory;
    PillarLevel* level = nullptr;
    PillarSaver* saver = nullptr;

private:
    void Run(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) _game->Frame(1.0f / 60.0f);
    }
    Log::Sink _quiet;
    std::unique_ptr<Game> _game;
};

void BM_SaveAfterMove(benchmark::State& state) {
    PlayingGame game;
    for (auto _ : state) game.Move();
    state.counters["cells"] = static_cast<double>(game.level->BoxesData.size());
    state.counters["bytes"] = static_cast<double>(game.StoreBytes().size());
}
BENCHMARK(BM_SaveAfterMove)->Unit(benchmark::kMicrosecond);

// One tap of each kind per iteration, in a turning order, each after the writer has finished
// what came before, so none pays for another's write. The reported time is the tap with its save;
// the counters are medians (a busy machine preempts a few taps by far more than they cost).
void BM_TapWithItsSave(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    enum Kind { WithSave, SaveHeldBack, WaitingForTheDisk, BareWrite, KINDS };
    PlayingGame game;
    BoxItem* box = game.FindBlockedBox();
    TapRecognizer* recognizer = box ? box->gameObject().GetComponent<TapRecognizer>() : nullptr;
    if (!recognizer) {
        state.SkipWithError("no box of level 78 bumps");
        return;
    }
    game.SettleBump(*box);
    const std::string bytes = game.StoreBytes();
    const std::filesystem::path file = game.directory / "bare.json";
    std::vector<double> times[KINDS];
    int turn = 0;
    for (auto _ : state) {
        double seconds[KINDS] = {};
        for (int i = 0; i < KINDS; ++i) {
            const Kind kind = static_cast<Kind>((i + turn) % KINDS);
            game.store().Flush();
            // Held back as inside an action's batch that has not closed: the store only notes it.
            std::optional<KeyValueStore::Batch> held;
            if (kind == SaveHeldBack) held.emplace(game.store().BeginBatch());
            const Clock::time_point start = Clock::now();
            if (kind == BareWrite) {
                benchmark::DoNotOptimize(WriteFileAtomically(file, bytes));
            } else {
                const int moves = game.level->RemainMoveCount;
                benchmark::DoNotOptimize(recognizer->Tap());
                if (game.level->RemainMoveCount != moves - 1) state.SkipWithError("a tap did not bump");
                if (kind == WaitingForTheDisk) game.store().Flush();
            }
            seconds[kind] = std::chrono::duration<double>(Clock::now() - start).count();
            held.reset();
            if (kind != BareWrite) game.SettleBump(*box);
        }
        ++turn;
        for (int kind = 0; kind < KINDS; ++kind) times[kind].push_back(seconds[kind]);
        state.SetIterationTime(seconds[WithSave]);
    }
    const auto median = [&times](Kind kind) {
        std::vector<double>& sorted = times[kind];
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0.0 : sorted[sorted.size() / 2] * 1e6;
    };
    state.counters["tap_save_us"] = median(WithSave);
    state.counters["tap_nosave_us"] = median(SaveHeldBack);
    state.counters["tap_wait_disk_us"] = median(WaitingForTheDisk);
    state.counters["bare_write_us"] = median(BareWrite);
    state.counters["ratio"] = median(SaveHeldBack) > 0.0 ? median(WithSave) / median(SaveHeldBack) : 0.0;
}
// A fixed count: the timed part is a small share of each iteration (the bumps must end between taps).
BENCHMARK(BM_TapWithItsSave)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
}  // namespace
