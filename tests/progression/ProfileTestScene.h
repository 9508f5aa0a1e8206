#pragma once
// A scene as the app builds it for start-up: the profile manager, the splash and an inactive
// puzzle context whose stand-in game controller records what it is asked, over a store in memory.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryKeyValueBackend.h"
#include "engine/ui/Slider.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"
#include "progression/IPillarGame.h"
#include "ui/SplashScreen.h"

#include <memory>
#include <string>
#include <vector>

class StandInPillarGame : public Component, public IPillarGame {
public:
    // Not owned and may be null, in which case nothing is noted.
    std::vector<std::string>* journal = nullptr;
    bool boxCanBeTapped = true;
    int goldBoxes = 0;
    int hides = 0;

    // Runs when the context is activated, so the noted line tells whether the profile was loaded
    // before the puzzle started.
    void Awake() override {
        const GameManager* manager = GameManager::Instance();
        Note(manager && manager->playerData ? "puzzle starts with the profile" : "puzzle starts without a profile");
    }
    void HideBoxContainer() override {
        ++hides;
        const SplashScreen* splash = SplashScreen::Instance();
        Note(splash && splash->gameObject().activeSelf() ? "pillar hidden under the splash" : "pillar hidden late");
    }
    void ShowBoxContainer() override {}
    void RestartGame() override {}
    bool MakeTappableBoxGold() override {
        // A refusal is not counted, so goldBoxes holds only the boxes really turned gold.
        if (!boxCanBeTapped) return false;
        ++goldBoxes;
        return true;
    }

private:
    void Note(const std::string& line) {
        if (journal) journal->push_back(line);
    }
};

class ProfileTestScene {
public:
    explicit ProfileTestScene(KeyValueMap stored = {}) : _scene(std::make_unique<Scene>()) {
        auto backend = std::make_unique<MemoryKeyValueBackend>(std::move(stored));
        // Taken before the move, which leaves the unique_ptr empty. The store owns the backend
        // from then on.
        _backend = backend.get();
        store = &_scene->AddService<KeyValueStore>(std::move(backend));
        manager = _scene->CreateObject("GameManager").AddComponent<GameManager>();
        GameObject& splashObject = _scene->CreateObject("SplashScreen");
        splash = splashObject.AddComponent<SplashScreen>();
        splash->sliderLoading = _scene->CreateObject("LoadingBar", &splashObject.transform()).AddComponent<Slider>();
        GameObject& context = _scene->CreateObject("PillarContext");
        // Made inactive before the controller is added, so that its Awake waits for the start-up
        // to activate the context.
        context.SetActive(false);
        game = context.AddComponent<StandInPillarGame>();
        game->journal = &journal;
    }
    ~ProfileTestScene() {
        // The scene goes first, while its components can still reach the event lists. Clearing
        // these afterwards keeps listeners from leaking into the next test, as the events are
        // shared by the whole program.
        _scene.reset();
        GameEvents::RemoveAllListeners();
    }
    ProfileTestScene(const ProfileTestScene&) = delete;
    ProfileTestScene& operator=(const ProfileTestScene&) = delete;

    Scene& scene() { return *_scene; }

    // Starts the scene and runs frames of 1/60 s until `seconds` of game time have passed.
    void RunFor(double seconds) {
        // Called again when a test runs the scene in two stages, so a second Start must do no
        // harm. The small term in the loop keeps rounding from adding an extra frame.
        _scene->Start();
        while (_scene->time().time + 1e-9 < seconds) _scene->Frame(1.0f / 60.0f);
    }
    // Start-up is over well within a second.
    void StartUp() { RunFor(1.0); }

    const KeyValueMap& Stored() const { return _backend->Stored(); }
    int SaveCount() const { return _backend->SaveCount(); }
    std::string StoredText(const std::string& key) const {
        const auto found = Stored().find(key);
        // A missing key and a value that is not text both read as "<absent>".
        const std::string* text = found == Stored().end() ? nullptr : std::get_if<std::string>(&found->second);
        return text ? *text : std::string("<absent>");
    }
    std::string StoredProfile() const { return StoredText(GameManager::KEY_PLAYER_DATA); }

    KeyValueStore* store = nullptr;
    GameManager* manager = nullptr;
    SplashScreen* splash = nullptr;
    StandInPillarGame* game = nullptr;
    std::vector<std::string> journal;

private:
    // Owns every object the pointers above refer to; they are valid only while it lives and their
    // object is not destroyed.
    std::unique_ptr<Scene> _scene;
    MemoryKeyValueBackend* _backend = nullptr;
};

// A store holding this text as the profile.
inline KeyValueMap StoredProfileText(const std::string& text) { return {{GameManager::KEY_PLAYER_DATA, text}}; }
