/*
 * Shows a level's result as a coloured text with buttons that hide the popup again. OnGameOver
 * fills in the text and buttons before activating the object, so it appears complete.
 */
#include "ui/UIGameOverPopup.h"

#include "play/PillarLevel.h"

void UIGameOverPopup::Awake() {
    if (Button* restart = _restartGameButton.get()) restart->onClick.Add([this] { Hide(); }, this);
    if (Button* next = _nextGameButton.get()) next->onClick.Add([this] { Hide(); }, this);
}

void UIGameOverPopup::OnDestroy() {
    if (Button* restart = _restartGameButton.get()) restart->onClick.RemoveOwner(this);
    if (Button* next = _nextGameButton.get()) next->onClick.RemoveOwner(this);
}

void UIGameOverPopup::Hide() { gameObject().SetActive(false); }

void UIGameOverPopup::OnGameOver(const PillarLevel& pillarLevel) {
    // Any state other than Win is shown as a loss, without the next button.
    const bool won = pillarLevel.State == LevelStates::Win;
    if (Button* next = _nextGameButton.get()) next->gameObject().SetActive(won);
    if (Text* label = _gameOverText.get()) {
        label->text = won ? WIN_TEXT : LOSE_TEXT;
        label->color = won ? glm::vec4(0.0f, 1.0f, 0.0f, 1.0f) : glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
    }
    gameObject().SetActive(true);
}
