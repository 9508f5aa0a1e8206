#pragma once
// One run of the game: the scene with every engine service, built as the app builds it.
// Platforms own a Game and call Frame(); the headless runner ends it and makes a new one to
// relaunch from what is stored.
#include "engine/Scene.h"
#include "sdk/SdkSettings.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class IKeyValueBackend;
class KeyValueStore;

struct GameOptions {
    std::filesystem::path dataDir;      // where the key-value store lives; empty: the user data directory
    std::filesystem::path levelsFile;   // empty: the shipped level text
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::optional<int> seed;            // seeds Random when set
    SdkOptions sdk;                     // over the SDK settings file
    // Where the key-value store lives when the platform has its own storage (the browser's);
    // unset: a file in dataDir. Called once for every game.
    std::function<std::unique_ptr<IKeyValueBackend>()> storeBackend;
};

class Game {
public:
    explicit Game(GameOptions options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    void Frame(float dt, float realDt);
    void Frame(float dt) { Frame(dt, dt); }

    Scene& scene() { return *_scene; }
    KeyValueStore& store() { return *_store; }
    const GameOptions& options() const { return _options; }

private:
    GameOptions _options;
    std::unique_ptr<Scene> _scene;
    KeyValueStore* _store = nullptr;
};
