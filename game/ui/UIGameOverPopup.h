#pragma once
// A plain popup with the level's result and restart and next buttons, which only hide it.
// Nothing in the game opens it: the win and lose screens serve the player.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PillarLevel;

class UIGameOverPopup final : public Component {
public:
    static constexpr const char* WIN_TEXT = "YOU WIN !!!";
    static constexpr const char* LOSE_TEXT = "YOU LOSE !!!";

    Ref<Text> _gameOverText;
    Ref<Button> _restartGameButton;
    Ref<Button> _nextGameButton;   // shown only after a win
    Ref<Button> _pauseGameButton;  // nothing uses it

    // Fills the popup for the level's outcome and shows it.
    void OnGameOver(const PillarLevel& pillarLevel);

    void Awake() override;
    void OnDestroy() override;

private:
    void Hide();
};
