/*
 * Fills in the rank text and controls when the popup can be closed: the close button is hidden on
 * showing and revealed by ShowMrec, and closing hands over to the last popup if one is held.
 */
#include "ui/PopupRankUpController.h"

#include "ads/AdManager.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"

#include <string>

void PopupRankUpController::OnShow() {
    if (buttonClose) buttonClose->SetActive(false);
    const GameManager* manager = GameManager::Instance();
    // Without a manager or player data the text shows rank 0.
    const int rank = manager && manager->playerData ? manager->playerData->currentRank : 0;
    if (lblRank) lblRank->text = RANK_TEXT + std::to_string(rank);
    ShowRewardPopup();
}

void PopupRankUpController::ShowMrec() {
    RewardPopup::ShowMrec();
    if (buttonClose) buttonClose->SetActive(true);
}

void PopupRankUpController::OnClose() {
    AdManager* ads = AdManager::Instance();
    if (ads) ads->ShowInterstitial(nullptr);
    ShowBoxContainer();
    GameEvents::UIButtonPressed.Raise();
    gameObject().SetActive(false);
    if (ads) ads->ShowBanner();
    // The medium rectangle is hidden only when no popup follows.
    if (!lastPopup) {
        if (ads) ads->HideMREC();
    } else {
        ShowLastPopup();
    }
}
