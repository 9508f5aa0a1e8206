#pragma once
// A real scene with the puzzle as the app builds it: the level state with its tuning, the
// builder with the app's box template, the boxes container under an unturned parent at the
// origin, a camera on the -z side and the game controller. Driven frame by frame.
#include "app/BoxTemplate.h"
#include "box/BoxItem.h"
#include "box/BoxRecycle.h"
#include "engine/graphics/Camera.h"
#include "engine/input/TapRecognizer.h"
#include "engine/scene/Scene.h"
#include "levels/KubroLevelsParser.h"
#include "levels/PillarUtils.h"
#include "play/GameConfigs.h"
#include "play/PillarGame.h"
#include "play/PillarGenerator.h"
#include "play/PillarLevel.h"
#include "progression/GameEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

constexpr float FRAME = 1.0f / 60.0f;

// Round numbers that make the animations easy to follow frame by frame.
inline BoxConfigs TestAnimations() {
    BoxConfigs animations;
    animations.MoveMaxDistance = 10.0f;
    animations.MoveSpeed = 10.0f;
    animations.PunchDuration = 0.1f;
    animations.PunchStrength = 0.25f;
    animations.PunchMax = 3;
    animations.DelayFading = 0.2f;
    animations.FadingDuration = 0.3f;
    return animations;
}

// The names of the game events raised while it lives, in order.
class EventLog {
public:
    EventLog() {
        Record(GameEvents::OnTakedBox, "OnTakedBox");
        Record(GameEvents::OnTouchBoxSpecial, "OnTouchBoxSpecial");
        Record(GameEvents::InvalidTapButMoveable, "InvalidTapButMoveable");
        Record(GameEvents::BoxCollide, "BoxCollide");
        Record(GameEvents::BoxStartMove, "BoxStartMove");
        Record(GameEvents::BoxStopMove, "BoxStopMove");
    }
    ~EventLog() {
        for (const auto& remove : _removers) remove();
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    std::vector<std::string> names;
    std::vector<const Transform*> stopped;  // the transform of every BoxStopMove

    int Count(std::string_view name) const {
        int count = 0;
        for (const std::string& entry : names) count += entry == name ? 1 : 0;
        return count;
    }

private:
    template <typename... Args>
    void Record(Event<Args...>& event, const char* name) {
        event.Add(
            [this, name](Args... args) {
                names.emplace_back(name);
                if constexpr (sizeof...(Args) == 1) {
                    if (std::string_view(name) == "BoxStopMove") stopped.push_back(args...);
                }
            },
            this);
        _removers.emplace_back([&event, this] { event.RemoveOwner(this); });
    }

    std::vector<std::function<void()>> _removers;
};

class PuzzleScene {
public:
    static constexpr int MOVES = 1000;  // moves enough that no box test ever runs out

    Scene scene;
    Template boxTemplate = MakeBoxTemplate();
    KubroLevelsParser parser;
    PillarLevel* level = nullptr;
    GameConfigs* configs = nullptr;
    PillarGenerator* generator = nullptr;
    PillarGame* game = nullptr;
    Transform* container = nullptr;
    Camera* camera = nullptr;

    explicit PuzzleScene(const BoxConfigs& animations = TestAnimations()) {
        GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.transform().SetPosition({0.0f, 0.0f, -30.0f});
        camera = cameraObject.AddComponent<Camera>();
        GameObject& pillar = scene.CreateObject("Pillar");
        container = &scene.CreateObject("Boxes", &pillar.transform()).transform();
        container->gameObject().SetActive(false);
        GameObject& puzzle = scene.CreateObject("Puzzle");
        level = puzzle.AddComponent<PillarLevel>();
        configs = puzzle.AddComponent<GameConfigs>();
        configs->boxConfigs = animations;
        level->configs = configs;
        generator = puzzle.AddComponent<PillarGenerator>();
        game = puzzle.AddComponent<PillarGame>();
        game->SetRotationCamera(camera);
        game->SetPlayOnStart(false);  // the tests build their own levels
        generator->Init(&boxTemplate, container, nullptr, &parser);
        scene.Start();
    }

    // Builds the level line, shows the pillar and makes the level playable, as a level start does.
    void Build(std::string_view line) {
        LevelData data;
        ASSERT_TRUE(parser.ParseLine(line, data)) << line;
        generator->GenerateLevel(data, container);
        container->gameObject().SetActive(true);
        level->RemainMoveCount = MOVES;
        level->State = LevelStates::OnPlay;
    }

    int Cell(int x, int y, int z) const { return PillarUtils::CalcDataIndex(level->Data.Width, level->Data.Depth, x, y, z); }
    // The box listed for the cell, or null.
    BoxItem* BoxAt(int x, int y, int z) const {
        const int slot = level->BoxIndexes[static_cast<std::size_t>(Cell(x, y, z))];
        return slot < 0 ? nullptr : level->BoxItems[static_cast<std::size_t>(slot)].get();
    }
    // Taps a box through its tap recognizer, as a finger does.
    static bool Tap(BoxItem& box) { return box.gameObject().GetComponent<TapRecognizer>()->Tap(); }
    bool Tap(int x, int y, int z) {
        BoxItem* box = BoxAt(x, y, z);
        return box && Tap(*box);
    }
    static bool Removed(BoxItem& box) { return box.Recycle()->IsRemoved(); }

    void Frames(int count, float dt = FRAME) {
        for (int i = 0; i < count; ++i) scene.Frame(dt);
    }
    // Frames of 1/60 s until `seconds` have passed, and a little more.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 2); }
};
