#pragma once
// The whole game as the app builds it (start-up, profile, puzzle, display), on a level text of
// the test's own and a scratch data directory, driven frame by frame. Relaunch() ends the run
// as a killed process would (nothing more written) and starts again from what reached the disk.
#include "app/Game.h"
#include "box/BoxItem.h"
#include "engine/LogCapture.h"
#include "engine/ScratchDirectory.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/TapRecognizer.h"
#include "levels/PillarUtils.h"
#include "play/PillarGame.h"
#include "play/PillarLevel.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A level line of `boxes` Forward boxes in a row along x: every one of them free.
inline std::string Row(int boxes) {
    return "1|" + std::to_string(boxes) + "|1|" + std::string(static_cast<std::size_t>(boxes), '3');
}

// `count` level lines, each a row of boxes, the last followed by a line break.
inline std::string Rows(int count, int boxes = 2) {
    std::string text;
    for (int i = 0; i < count; ++i) text += Row(boxes) + "\n";
    return text;
}

class PlayGame {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit PlayGame(const std::string& levelsText) {
        ScratchDirectory::Write(_dir.Path() / "levels.txt", levelsText);
        _options.dataDir = _dir.Path() / "data";
        _options.levelsFile = _dir.Path() / "levels.txt";
        Launch();
    }
    ~PlayGame() { End(); }
    PlayGame(const PlayGame&) = delete;
    PlayGame& operator=(const PlayGame&) = delete;

    Scene& scene() { return _game->scene(); }
    PillarGame& game() { return *_controller; }
    PillarLevel& level() { return *_controller->Level(); }
    GameManager& manager() { return *GameManager::Instance(); }
    std::string Saved() { return manager().playerData->currentLevelData; }
    Transform& container() { return scene().Find("Boxes", true)->transform(); }
    bool Shown() { return container().gameObject().activeInHierarchy(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _game->Frame(FRAME);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
    // Until the level being set up is playable (or `limit` seconds have passed).
    void UntilPlayable(float limit = 10.0f) {
        for (int i = 0; i < static_cast<int>(limit * 60.0f) && level().State == LevelStates::Transition; ++i) Frames(1);
    }

    // Stores `text` as the level in progress, then quits and reopens the game.
    void RelaunchWithSaved(const std::string& text) {
        manager().playerData->currentLevelData = text;
        manager().SavePlayerData();
        Relaunch();
    }
    void Relaunch() {
        _game->StopWriting();
        End();
        Launch();
    }

    BoxItem* BoxAt(int x, int y, int z) {
        const LevelData& data = level().Data;
        const int cell = PillarUtils::CalcDataIndex(data.Width, data.Depth, x, y, z);
        const int slot = level().BoxIndexes[static_cast<std::size_t>(cell)];
        return slot < 0 ? nullptr : level().BoxItems[static_cast<std::size_t>(slot)].get();
    }
    bool Tap(int x, int y, int z) {
        BoxItem* box = BoxAt(x, y, z);
        return box && box->gameObject().GetComponent<TapRecognizer>()->Tap();
    }
    // A finger down and up at a screen point (pixels, origin bottom left), a frame each.
    void Touch(glm::vec2 point) {
        Input& input = *scene().GetService<Input>();
        input.QueueTouch(0, TouchAction::Down, point);
        Frames(1);
        input.QueueTouch(0, TouchAction::Up, point);
        Frames(1);
    }
    // Where the box's centre is on the screen.
    glm::vec2 ScreenPoint(const BoxItem& box) {
        return glm::vec2(game().RotationCamera()->WorldToScreenPoint(box.transform().position()));
    }

    std::vector<std::string> events;  // game events since launch: "Name" or "Name:level"

private:
    void Launch() {
        GameEvents::RemoveAllListeners();
        events.clear();
        GameEvents::Win.Add([this] { events.emplace_back("Win"); });
        GameEvents::Lose.Add([this] { events.emplace_back("Lose"); });
        GameEvents::LevelBeginLoading.Add([this](int n) { events.push_back("LevelBeginLoading:" + std::to_string(n)); });
        GameEvents::LoadedLevel.Add([this](int n) { events.push_back("LoadedLevel:" + std::to_string(n)); });
        GameEvents::OnNewLevel.Add([this](int n) { events.push_back("OnNewLevel:" + std::to_string(n)); });
        _game = std::make_unique<Game>(_options);
        Seconds(1.0f);  // the start-up: profile, puzzle, the saved level built, splash gone
        _controller = PillarGame::PillarInstance();
        ASSERT_NE(_controller, nullptr);
        _controller->ShowBoxContainer();  // as the main menu's play does
    }
    void End() {
        _game.reset();
        GameEvents::RemoveAllListeners();
    }

    LogCapture _log;
    ScratchDirectory _dir;
    GameOptions _options;
    std::unique_ptr<Game> _game;
    PillarGame* _controller = nullptr;
};
