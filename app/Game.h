#pragma once
// One run of the game: the scene with every engine service, built as the app builds it.
// Platforms own a Game and call Frame(); the headless runner ends it and makes a new one to
// relaunch from what is stored.
#include "engine/audio/ISoundPlayer.h"
#include "engine/scene/Scene.h"
#include "engine/store/FileIo.h"
#include "sdk/SdkSettings.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class FileKeyValueBackend;
class LevelRecorder;
class IKeyValueBackend;
class KeyValueStore;

struct GameOptions {
    std::filesystem::path dataDir;     // where the key-value store lives; empty: the user data directory
    std::filesystem::path levelsFile;  // empty: the shipped level text
    // A shared level to play once the game has started: a level line (`--level LINE`) or the text
    // of a link (`#level=` in the page's address). Empty: none. A bad one opens the main menu
    // with a message saying why.
    std::string sharedLevel;
    std::string sharedLink;
    int screenWidth = 1080;
    int screenHeight = 1920;
    // Screen pixels per point (1/160 inch; a CSS pixel on the page): 2 or 3 on a phone. Touch
    // thresholds and the turn per finger travel are counted in points.
    float pixelsPerPoint = 1.0f;
    std::optional<int> seed;  // seeds Random when set
    SdkOptions sdk;           // over the SDK settings file
    // Where the key-value store lives when the platform has its own storage (the browser's);
    // unset: a file in dataDir. Called once for every game.
    std::function<std::unique_ptr<IKeyValueBackend>()> storeBackend;
    // Makes the sound player of each run; empty: nothing plays (headless: `state` lists the cues).
    std::function<std::unique_ptr<ISoundPlayer>()> soundPlayer;
    // For crash tests: the store's write that ends the process as a kill would (0: none), and
    // the step of that write where it does.
    int crashWrite = 0;
    WriteStep crashStep = WriteStep::Start;
    // For tests: called at every step of every write of the store, on the thread that writes.
    AtomicWriteHook storeWriteHook;
    // Each level played is recorded under replays/ in the data directory (a replay records nothing).
    bool recordLevels = true;
    // For tests and benchmarks: called at every step of every write of a recording, on the
    // thread that writes.
    AtomicWriteHook replayWriteHook;
    // Where the platform can hand a file to the player (the page's download): the pause panel's
    // PauseReplay offers the level's recording through it. Empty: no such button.
    std::function<void(const std::string& name, const std::string& text)> offerFile;
};

class Game {
public:
    explicit Game(GameOptions options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    void Frame(float dt, float realDt);
    // From now on the run writes nothing (no store, no event log), as a killed process would;
    // the game can then be ended without the save a clean quit makes.
    void StopWriting();
    // The clean end of a run: saves the store and waits until the save is on disk, as the
    // destructor does when this was not called.
    void Quit();
    void Frame(float dt) { Frame(dt, dt); }

    Scene& scene() { return *_scene; }
    KeyValueStore& store() { return *_store; }
    // Saves of the store handed to its writer in this run (each written unless a newer one took
    // its place while it waited); crash points count these.
    int StoreWrites() const;
    // The file store of this run; null where the platform keeps the store (the browser).
    const FileKeyValueBackend* fileStore() const { return _backend; }
    const GameOptions& options() const { return _options; }
    // The recorder of the levels played; null when this run records none.
    const LevelRecorder* recorder() const { return _recorder.get(); }
    // Waits until every recording handed to the recorder's writer is on disk.
    void FlushRecordings();

private:
    void OfferReplay();

    GameOptions _options;
    std::unique_ptr<Scene> _scene;
    KeyValueStore* _store = nullptr;
    const FileKeyValueBackend* _backend = nullptr;
    std::unique_ptr<LevelRecorder> _recorder;
    bool _quit = false;
};
