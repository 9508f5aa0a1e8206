#pragma once
// Connects the in-level pause and resume buttons and the level selection to the game controller
// on the same object. Choosing a level closes every open screen first, then resumes the paused
// current level or starts the chosen one. The pause panel shows exactly while the level is
// paused: a pause the controller refuses (during the intro, after a win or a loss) shows nothing.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <functional>

class PillarGame;

class UIGameController final : public Component {
public:
    Ref<Button> _pauseGameButton;
    Ref<Button> _resumeGameButton;
    Ref<Button> _restartGameButton;  // the pause panel's: the paused level again from its start
    Ref<GameObject> pausePanel;      // the display over the hidden pillar while paused; may be empty
    // The level selection's hook for its click handler, and the navigation's close-all; set by
    // the scene, skipped while empty.
    std::function<void(std::function<void(int)>)> initLevelSelection;
    std::function<void()> closeAllScreens;

    // The level selection's click handler.
    void OnLevelSelected(int level);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The pause panel's restart: the paused level from its start, in one press.
    void OnRestartClicked();

private:
    void ShowPausePanel(bool paused);

    PillarGame* _pillarGame = nullptr;
};
