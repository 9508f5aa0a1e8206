/*
 * Writes level, moves and rank to the in-level widgets. The level and move numbers are pushed in
 * by the caller, while the rank is read from GameManager's player data in RefreshRank, which runs
 * at Start and on both subscribed events. Widgets that are not set are skipped.
 */
#include "ui/UIGamePlayController.h"

#include "progression/GameEvents.h"
#include "progression/GameManager.h"

namespace {
void Show(const Ref<Text>& label, const std::string& text) {
    if (Text* target = label.get()) target->text = text;
}
}  // namespace

std::string UIGamePlayController::TwoDigits(int number) {
    if (number >= 0 && number < 10) return "0" + std::to_string(number);
    // The sign is written apart so the padding zero lands after it: -5 gives "-05".
    if (number < 0 && number > -10) return "-0" + std::to_string(-number);
    return std::to_string(number);
}

void UIGamePlayController::UpdateLevel(int num) { Show(txtLevel, std::to_string(num)); }
void UIGamePlayController::UpdateMoves(int num) { Show(txtNumberMoves, std::to_string(num)); }

void UIGamePlayController::OnStartLevel(int /*level*/) { RefreshRank(); }

void UIGamePlayController::OnTakedBox() {
    // The box is counted first, so the refresh below already shows it.
    if (GameManager* manager = GameManager::Instance()) manager->AddBoxToUpRank();
    RefreshRank();
}

void UIGamePlayController::Start() {
    GameEvents::OnTakedBox.Add([this] { OnTakedBox(); }, this);
    GameEvents::LoadedLevel.Add([this](int level) { OnStartLevel(level); }, this);
    _subscribed = true;
    RefreshRank();
}

void UIGamePlayController::OnDestroy() {
    // Start may never have run, in which case there is nothing to remove.
    if (!_subscribed) return;
    GameEvents::OnTakedBox.RemoveOwner(this);
    GameEvents::LoadedLevel.RemoveOwner(this);
}

void UIGamePlayController::RefreshRank() {
    const GameManager* manager = GameManager::Instance();
    // Without a profile the bar and labels keep what they last showed.
    if (!manager || !manager->playerData) return;
    const PlayerData& profile = *manager->playerData;
    if (Slider* slider = sliderRank.get()) {
        // The casts keep the fraction that an integer division would drop.
        slider->SetValue(static_cast<float>(profile.currentBoxOfRank) / static_cast<float>(GameManager::NUM_BOX_UP_RANK));
    }
    Show(currentRank, TwoDigits(profile.currentRank));
    Show(nextRank, TwoDigits(profile.currentRank + 1));
}
