/*
 * Drives the skin shop by keeping which tab is on view in _shown and sending both button presses
 * to that tab. Refresh derives the unlock button's state and the coin label from the tab and the
 * profile; it runs on showing, on a tab change, after an unlock and in every Update, so no change
 * has to be announced to the shop.
 */
#include "ui/UISkinShopController.h"

#include "ads/AdManager.h"
#include "engine/ui/Button.h"
#include "progression/GameManager.h"
#include "ui/TabSkinController.h"

#include <string>

namespace {
const glm::vec4 TAB_SHOWN(0.96f, 0.46f, 0.22f, 1.0f);
const glm::vec4 TAB_HIDDEN(0.17f, 0.21f, 0.31f, 1.0f);
const glm::vec4 UNLOCK_READY(0.25f, 0.72f, 0.35f, 1.0f);
const glm::vec4 UNLOCK_UNAVAILABLE(0.30f, 0.32f, 0.36f, 1.0f);
}  // namespace

void UISkinShopController::OnEnable() {
    if (!_built) {
        _built = true;
        if (TabSkinController* tab = tabBox.get()) tab->InitSkin();
        if (TabSkinController* tab = tabTrail.get()) tab->InitSkin();
        // Brings both tab objects and their button colours in line with _shown before the first
        // showing.
        ShowTab(_shown);
    }
    BaseUI::OnEnable();
}

void UISkinShopController::OnShow() {
    BaseUI::OnShow();
    if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
    Refresh();
}

void UISkinShopController::Update() { Refresh(); }

void UISkinShopController::ShowTab(TypeSkin type) {
    _shown = type;
    if (TabSkinController* tab = tabBox.get()) tab->gameObject().SetActive(type == TypeSkin::Box);
    if (TabSkinController* tab = tabTrail.get()) tab->gameObject().SetActive(type == TypeSkin::Trail);
    if (Image* image = tabBoxImage.get()) image->color = type == TypeSkin::Box ? TAB_SHOWN : TAB_HIDDEN;
    if (Image* image = tabTrailImage.get()) image->color = type == TypeSkin::Trail ? TAB_SHOWN : TAB_HIDDEN;
    Refresh();
}

TabSkinController* UISkinShopController::ShownTab() const { return _shown == TypeSkin::Box ? tabBox.get() : tabTrail.get(); }

void UISkinShopController::OnClickUnLockRandom() {
    if (TabSkinController* tab = ShownTab()) tab->OnClickUnLockRandom();
    Refresh();
}

void UISkinShopController::OnClickShowReward() {
    // Needs no Refresh of its own: whatever the tab changes, now or later, is picked up by the
    // next Update.
    if (TabSkinController* tab = ShownTab()) tab->OnCLickShowReward();
}

void UISkinShopController::Refresh() {
    const TabSkinController* tab = ShownTab();
    // With no tab on view the button is shown unavailable.
    const bool available = tab && tab->CanUnlockRandom();
    if (Button* button = buttonUnlock.get()) button->interactable = available;
    if (Image* image = buttonUnlockImage.get()) image->color = available ? UNLOCK_READY : UNLOCK_UNAVAILABLE;
    const GameManager* manager = GameManager::Instance();
    const int coins = manager && manager->playerData ? manager->playerData->Coins : 0;
    // _coinsShown starts at -1, so a balance of 0 is still written the first time. It advances
    // only when there is a label, and the text is rebuilt only when the balance differs.
    if (coins != _coinsShown && lblCoins) {
        _coinsShown = coins;
        lblCoins->text = std::to_string(coins);
    }
}
