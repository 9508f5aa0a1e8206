// The save after a move on the largest shipped level (12 x 12 x 12): the saver's full state
// text, the whole profile serialised and the store written crash-safely, beside a bare
// crash-safe write of the same bytes (same flush and rename). The interleaved run prints the
// ratio of the two. Figures only.
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/FileIo.h"
#include "engine/FileKeyValueBackend.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "play/PillarGame.h"
#include "play/PillarLevel.h"
#include "play/PillarSaver.h"
#include "progression/GameEvents.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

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

// Both in turn, so the disk is in the same mood for each; reports the save's time and its
// ratio to the bare write.
void BM_SaveAfterMoveOverBareWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    PlayingGame game;
    game.Move();
    const std::string bytes = game.StoreBytes();
    const std::filesystem::path file = game.directory / "bare.json";
    double saveSeconds = 0.0;
    double bareSeconds = 0.0;
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;  // alternate which goes first, so neither always follows the other's flushes
        double save = 0.0;
        double bare = 0.0;
        for (int turn = 0; turn < 2; ++turn) {
            const Clock::time_point start = Clock::now();
            if ((turn == 0) == odd) {
                game.Move();
                save = std::chrono::duration<double>(Clock::now() - start).count();
            } else {
                benchmark::DoNotOptimize(WriteFileAtomically(file, bytes));
                bare = std::chrono::duration<double>(Clock::now() - start).count();
            }
        }
        saveSeconds += save;
        bareSeconds += bare;
        state.SetIterationTime(save);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bareSeconds / iterations * 1e6;
    state.counters["save_us"] = saveSeconds / iterations * 1e6;
    state.counters["ratio"] = bareSeconds > 0.0 ? saveSeconds / bareSeconds : 0.0;
}
BENCHMARK(BM_SaveAfterMoveOverBareWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);
}  // namespace
