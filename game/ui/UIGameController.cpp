/*
 * Wires the pause panel's buttons and the level selection to the PillarGame found on the same
 * object. Pausing runs one way: a button asks the game, and the game's pauseChanged callback shows
 * or hides the panel. Awake has to find the game before Start connects anything to it.
 */
#include "ui/UIGameController.h"

#include "engine/core/Log.h"
#include "play/PillarGame.h"
#include "play/PillarLevel.h"

void UIGameController::Awake() { _pillarGame = gameObject().GetComponent<PillarGame>(); }

void UIGameController::Start() {
    if (!_pillarGame) {
        Logs::Warn("UIGameController: no game controller on its object");
        return;
    }
    if (Button* pause = _pauseGameButton.get()) pause->onClick.Add([this] { _pillarGame->PauseGame(); }, this);
    if (Button* resume = _resumeGameButton.get()) resume->onClick.Add([this] { _pillarGame->ResumeGame(); }, this);
    if (Button* restart = _restartGameButton.get()) restart->onClick.Add([this] { OnRestartClicked(); }, this);
    if (initLevelSelection) initLevelSelection([this](int level) { OnLevelSelected(level); });
    _pillarGame->pauseChanged = [this](bool paused) { ShowPausePanel(paused); };
    const PillarLevel* level = _pillarGame->Level();
    // pauseChanged reports only later changes, so the panel is first set from the level's present
    // state.
    ShowPausePanel(level && level->State == LevelStates::Paused);
}

void UIGameController::ShowPausePanel(bool paused) {
    if (GameObject* panel = pausePanel.get()) panel->SetActive(paused);
}

void UIGameController::OnDestroy() {
    // The callback captures this object, so it must not outlive it.
    if (_pillarGame) _pillarGame->pauseChanged = nullptr;
    if (Button* pause = _pauseGameButton.get()) pause->onClick.RemoveOwner(this);
    if (Button* resume = _resumeGameButton.get()) resume->onClick.RemoveOwner(this);
    if (Button* restart = _restartGameButton.get()) restart->onClick.RemoveOwner(this);
}

void UIGameController::OnRestartClicked() {
    const PillarLevel* level = _pillarGame ? _pillarGame->Level() : nullptr;
    // A press that arrives when the level is not paused is ignored.
    if (!level || level->State != LevelStates::Paused) return;
    _pillarGame->RestartGame();  // leaves the pause: the panel closes, the pillar shows
}

void UIGameController::OnLevelSelected(int level) {
    const PillarLevel* state = _pillarGame ? _pillarGame->Level() : nullptr;
    // Read before the screens close, because closing them can resume the level and the pause would
    // no longer be visible in its state.
    const bool pausedHere = state && state->CurrentLevel == level && state->State == LevelStates::Paused;
    if (closeAllScreens) closeAllScreens();
    if (!_pillarGame) return;
    // Coming back to the level from the menus resumes it: the paused level chosen again is
    // then already going on, not to be built anew.
    if (pausedHere && state->State == LevelStates::OnPlay) return;
    _pillarGame->OnPlayLevelClicked(level);
}
