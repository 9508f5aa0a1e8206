/*
 * Links two game events: a win at a high enough level sets _pending, and the next loaded level
 * uses it up, whether or not the popup then opens.
 */
#include "ui/RatingPrompt.h"

#include "progression/GameEvents.h"
#include "ui/RatingPopup.h"

void RatingPrompt::Start() {
    GameEvents::Win.Add([this] { OnWin(); }, this);
    GameEvents::LoadedLevel.Add([this](int) { OnLoadedLevel(); }, this);
}

void RatingPrompt::OnDestroy() {
    // The handlers capture this, so they must not outlive the component.
    GameEvents::Win.RemoveOwner(this);
    GameEvents::LoadedLevel.RemoveOwner(this);
}

void RatingPrompt::OnWin() {
    const IPillarGameFlow* game = _game.Get(scene());
    if (_shown || !game || game->GetCurrentLevel() < FIRST_LEVEL) return;
    _pending = true;
}

void RatingPrompt::OnLoadedLevel() {
    if (!_pending) return;
    _pending = false;
    if (RatingPopup::IsRated(scene()) || !showRate) return;
    _shown = true;
    showRate();
}
