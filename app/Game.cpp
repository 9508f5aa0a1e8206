#include "app/Game.h"

#include "app/LevelRecorder.h"
#include "app/SceneBuilder.h"
#include "app/SdkSetup.h"
#include "engine/store/FileIo.h"
#include "engine/EngineServices.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/store/DataDirectory.h"
#include "engine/device/Screen.h"
#include "engine/store/FileKeyValueBackend.h"
#include "engine/ui/Button.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/UnreadableFiles.h"
#include "sdk/SdkServices.h"

namespace {
constexpr const char* PAUSE_REPLAY = "PauseReplay";
}  // namespace

Game::Game(GameOptions options) : _options(std::move(options)), _scene(std::make_unique<Scene>()) {
    if (_options.seed) Random::InitState(*_options.seed);
    EngineSetup setup;
    setup.screenWidth = _options.screenWidth;
    setup.screenHeight = _options.screenHeight;
    setup.dpi = Screen::POINTS_PER_INCH * _options.pixelsPerPoint;
    if (_options.soundPlayer) setup.soundPlayer = _options.soundPlayer();
    InstallEngineServices(*_scene, std::move(setup));
    std::filesystem::path dataDir = _options.dataDir.empty() ? DataDirectory() : _options.dataDir;
    if (dataDir.empty()) Log::Warn("no data directory: progress is kept in the working directory");
    std::unique_ptr<IKeyValueBackend> backend;
    if (_options.storeBackend) {
        backend = _options.storeBackend();
    } else {
        auto file = std::make_unique<FileKeyValueBackend>(dataDir);
        // A tap's save goes to a writer thread; the frame goes on at once.
        file->SetWriteHook(_options.storeWriteHook);
        file->WriteInBackground();
        if (_options.crashWrite > 0) file->SetCrashPoint(_options.crashWrite, _options.crashStep);
        _backend = file.get();
        backend = std::move(file);
    }
    _store = &_scene->AddService<KeyValueStore>(std::move(backend));
    // A phone may end an app in the background without a word: its last save must be on disk
    // before it gets there.
    if (Application* application = _scene->GetService<Application>()) {
        KeyValueStore* store = _store;
        application->pauseChanged.Add([store](bool paused) {
            if (paused) store->Flush();
        });
    }
    // The files the system will not let the game read are told on the main menu.
    _scene->AddService<UnreadableFiles>();
    InstallSdk(*_scene, dataDir, _options.sdk);
    BuildScene(*_scene, _options);
    if (_options.recordLevels) {
        _recorder = std::make_unique<LevelRecorder>(*this, dataDir / LevelRecorder::FOLDER);
        // The page offers the level's recording from the pause panel, so a player can send it.
        GameObject* offer = _options.offerFile ? _scene->Find(PAUSE_REPLAY, true) : nullptr;
        if (Button* button = offer ? offer->GetComponent<Button>() : nullptr) {
            offer->SetActive(true);
            button->onClick.Add([this] { OfferReplay(); });
        }
    }
    _scene->Start();
}

void Game::OfferReplay() {
    if (!_recorder || !_options.offerFile) return;
    // The level under way as far as it went, else the newest recording there is.
    _recorder->WriteNow();
    _recorder->Flush();
    std::filesystem::path file = _recorder->currentFile();
    std::error_code missing;
    if (file.empty() || !std::filesystem::is_regular_file(file, missing)) {
        file = LevelRecorder::Newest(_recorder->folder()).value_or(std::filesystem::path());
    }
    if (file.empty()) {
        Log::Warn("replay: no level has been recorded yet");
        return;
    }
    std::string error;
    const std::optional<std::string> text = ReadFile(file, LevelRecording::MAX_BYTES, error);
    if (!text) {
        Log::Warn("replay: cannot read " + file.string() + ": " + error);
        return;
    }
    _options.offerFile(file.filename().string(), *text);
}

Game::~Game() {
    Quit();
    _recorder.reset();
}

void Game::Quit() {
    if (_quit) return;
    _quit = true;
    if (_recorder) {
        _recorder->WriteNow();
        _recorder->Flush();
    }
    // What the player did must survive the end of the run: saved, and on disk before it ends.
    if (_store) {
        _store->Save();
        _store->Flush();
    }
}

void Game::Frame(float dt, float realDt) {
    // The game steps by whole microseconds, so a recorded level replays on exactly its steps.
    const std::int64_t dtMicros = StepMicros(dt);
    const std::int64_t realMicros = StepMicros(realDt);
    if (_recorder) _recorder->BeforeFrame(dtMicros, realMicros);
    _scene->Frame(StepSeconds(dtMicros), StepSeconds(realMicros));
    if (_recorder) _recorder->AfterFrame();
}

void Game::FlushRecordings() {
    if (_recorder) _recorder->Flush();
}

int Game::StoreWrites() const { return _backend ? _backend->SaveCount() : 0; }

void Game::StopWriting() {
    if (_recorder) _recorder->StopWriting();
    if (_store) _store->StopWriting();
    if (const SdkServices* sdk = _scene->GetService<SdkServices>()) {
        if (SdkEventLog* log = sdk->eventLog()) log->StopWriting();
    }
}
