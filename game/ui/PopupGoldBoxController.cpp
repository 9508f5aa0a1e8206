#include "ui/PopupGoldBoxController.h"

#include "ads/AdManager.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"

namespace {
void PayCoins(int coins) {
    if (GameManager* manager = GameManager::Instance()) {
        manager->PayGoldBox(coins);
    } else {
        Logs::Warn("gold-box popup: no profile manager; the coins are not paid");
    }
}
}  // namespace

void PopupGoldBoxController::OnShow() {
    isClickedButton = false;
    // Stored with the tap that opened the popup: closed before it pays, the game owes the box.
    if (GameManager* manager = GameManager::Instance()) manager->OweGoldBox();
    ShowRewardPopup();
}

void PopupGoldBoxController::OnClose() {
    if (isClickedButton) return;
    isClickedButton = true;
    const KeyValueStore::Batch batch = GameManager::BatchSaves();  // the payment is one write
    ShowBoxContainer();
    GameEvents::UIButtonPressed.Raise();
    gameObject().SetActive(false);
    PayCoins(GameManager::COIN_GOLD_BOX);
    if (!lastPopup) {
        if (AdManager* ads = AdManager::Instance()) ads->HideMREC();
    } else {
        ShowLastPopup();
    }
}

void PopupGoldBoxController::OnClickReward() {
    GameEvents::UIButtonPressed.Raise();
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        Logs::Warn("gold-box popup: no ad manager; no video to watch");
        return;
    }
    ads->ShowRewardAd(
        [self = Ref<PopupGoldBoxController>(this)] {
            if (self) self->OnWacthRewardDone();
        },
        nullptr);
}

void PopupGoldBoxController::OnWacthRewardDone() {
    // A reward for a showing already closed or paid pays nothing more: the gold box pays once.
    if (isClickedButton || !gameObject().activeInHierarchy()) {
        Logs::Warn("gold-box popup: a video reward came after the popup closed; ignored");
        return;
    }
    const KeyValueStore::Batch batch = GameManager::BatchSaves();  // the payment is one write
    PayCoins(2 * GameManager::COIN_GOLD_BOX);
    gameObject().SetActive(false);
    isClickedButton = true;
    if (lastPopup) {
        ShowLastPopup();  // the pillar stays hidden under the win screen
        return;
    }
    if (AdManager* ads = AdManager::Instance()) ads->HideMREC();
    ShowBoxContainer();
}
