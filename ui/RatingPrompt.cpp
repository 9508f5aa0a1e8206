#include "ui/RatingPrompt.h"

#include "progression/GameEvents.h"
#include "ui/RatingPopup.h"
#include "ui/Tutorial.h"

void RatingPrompt::Start() {
    GameEvents::Win.Add([this] { OnWin(); }, this);
    GameEvents::LoadedLevel.Add([this](int level) { OnLoadedLevel(level); }, this);
}

void RatingPrompt::OnDestroy() {
    GameEvents::Win.RemoveOwner(this);
    GameEvents::LoadedLevel.RemoveOwner(this);
}

void RatingPrompt::OnWin() {
    const IPillarGameFlow* game = _game.Get(scene());
    // Winning level 9 marks nothing, winning level 10 does.
    if (_shown || !game || game->GetCurrentLevel() < FIRST_LEVEL) return;
    _pending = true;
}

void RatingPrompt::OnLoadedLevel(int level) {
    // Not over a hint the level is teaching (the pinch hint of the level after level 10): the
    // next level asks.
    if (!_pending || Tutorial::ShowsHintPanel(level)) return;
    _pending = false;
    if (RatingPopup::IsRated(scene()) || !showRate) return;
    _shown = true;
    showRate();
}
