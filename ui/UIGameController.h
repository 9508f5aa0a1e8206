#pragma once
// Connects the in-level pause and resume buttons and the level selection to the game controller
// on the same object. Choosing a level closes every open screen first, then resumes the paused
// current level or starts the chosen one.
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

#include <functional>

class PillarGame;

class UIGameController final : public Component {
public:
    Ref<Button> _pauseGameButton;
    Ref<Button> _resumeGameButton;
    // The level selection's hook for its click handler, and the navigation's close-all; set by
    // the scene, skipped while empty.
    std::function<void(std::function<void(int)>)> initLevelSelection;
    std::function<void()> closeAllScreens;

    // The level selection's click handler.
    void OnLevelSelected(int level);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    PillarGame* _pillarGame = nullptr;
};
