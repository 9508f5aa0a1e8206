/*
 * Routes button clicks and level choices to the PillarGame that Awake finds on the same object.
 * Start adds the handlers and OnDestroy removes those on the buttons.
 */
#include "ui/UIGameController.h"

#include "engine/Log.h"
#include "play/PillarGame.h"

void UIGameController::Awake() { _pillarGame = gameObject().GetComponent<PillarGame>(); }

void UIGameController::Start() {
    // Returning before any handler is added lets the button lambdas use `_pillarGame` without a
    // check.
    if (!_pillarGame) {
        Logs::Warn("UIGameController: no game controller on its object");
        return;
    }
    if (Button* pause = _pauseGameButton.get()) pause->onClick.Add([this] { _pillarGame->PauseGame(); }, this);
    if (Button* resume = _resumeGameButton.get()) resume->onClick.Add([this] { _pillarGame->ResumeGame(); }, this);
    if (initLevelSelection) initLevelSelection([this](int level) { OnLevelSelected(level); });
}

void UIGameController::OnDestroy() {
    // `this` is the owner given in Start, so other listeners of the button stay.
    if (Button* pause = _pauseGameButton.get()) pause->onClick.RemoveOwner(this);
    if (Button* resume = _resumeGameButton.get()) resume->onClick.RemoveOwner(this);
}

void UIGameController::OnLevelSelected(int level) {
    if (closeAllScreens) closeAllScreens();
    if (_pillarGame) _pillarGame->OnPlayLevelClicked(level);
}
