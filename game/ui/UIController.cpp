/*
 * Turns button presses and game events into opened and closed screens, and hides or shows the
 * pillar to match. Menu screens go through ShowNewUI and CloseTop, which keep listUIShowing in
 * step with the view; popups and level-end screens are activated beside that stack. Dropping from
 * two entries to one is the point where the pillar returns and the level resumes. OnBack has to
 * consider both groups, since a popup can lie over a stacked screen.
 */
#include "ui/UIController.h"

#include "ads/AdManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEventSystem.h"
#include "sdk/FullScreenAdView.h"
#include "ui/PopupAdsError.h"
#include "progression/GameEvents.h"
#include "progression/IPillarGame.h"
#include "ui/BaseUI.h"
#include "ui/IHoldLastPopup.h"

#include <algorithm>

// Each handler is registered with this object as its owner, and OnDestroy removes them by that
// owner. An event added here needs its removal there, or it would call into a destroyed object.
void UIController::Start() {
    GameEvents::Win.Add([this] { OnWin(); }, this);
    GameEvents::Lose.Add([this] { OnLose(); }, this);
    GameEvents::OnRankUp.Add([this] { OnRankUp(); }, this);
    GameEvents::OnNewLevel.Add([this](int level) { OnNewLevel(level); }, this);
    GameEvents::OnTouchBoxSpecial.Add([this] { OnGetGoldBox(); }, this);
}

void UIController::OnDestroy() {
    GameEvents::Win.RemoveOwner(this);
    GameEvents::Lose.RemoveOwner(this);
    GameEvents::OnRankUp.RemoveOwner(this);
    GameEvents::OnNewLevel.RemoveOwner(this);
    GameEvents::OnTouchBoxSpecial.RemoveOwner(this);
}

IPillarGame* UIController::PillarGame() { return pillarGame.Get(scene()); }

// The play area is uncovered: the level comes back, and goes on if it was paused behind the menus.
void UIController::ShowBoxContainer() {
    IPillarGame* game = PillarGame();
    if (!game) return;
    game->ResumeGame();
    game->ShowBoxContainer();
}

void UIController::HideBoxContainer() {
    if (IPillarGame* game = PillarGame()) game->HideBoxContainer();
}

void UIController::ShowNewUI(GameObject* ui) {
    if (!ui) return;
    if (ui->activeSelf()) {
        // Still sliding out after a close: it comes back instead of vanishing at the end.
        if (BaseUI* screen = ui->GetComponent<BaseUI>(); screen && screen->isHiding()) screen->OnShow();
    } else {
        ui->SetActive(true);
    }
    // Pushed even when the object was already active, so that the next CloseTop has an entry to
    // match this opening.
    listUIShowing.emplace_back(ui);
}

// Also takes the last entry if asked; callers that must keep the base screen check for more than
// one entry first.
void UIController::CloseTop() {
    if (listUIShowing.empty()) return;
    if (GameObject* top = listUIShowing.back().get()) {
        if (BaseUI* screen = top->GetComponent<BaseUI>()) {
            screen->OnHide();
        } else {
            top->SetActive(false);
        }
    }
    // The entry goes at once, while its screen may still be sliding out. An entry whose object is
    // gone is popped the same way.
    listUIShowing.pop_back();
    // Only the step from two entries to one uncovers the pillar: closing from three leaves two and
    // keeps it hidden.
    if (listUIShowing.size() == 1) ShowBoxContainer();
}

void UIController::CloseAll() {
    while (listUIShowing.size() > 1) CloseTop();
}

void UIController::CloseAllScreens() {
    CloseAll();
    // A level chosen while a level-end screen is up (the runner's `play`) leaves it behind, with
    // its medium rectangle, as its own buttons do.
    bool closedLevelEnd = false;
    for (const Ref<GameObject>* screen : {&win, &lose}) {
        if (!*screen || !(*screen)->activeSelf()) continue;
        (*screen)->SetActive(false);
        closedLevelEnd = true;
    }
    // The ads change only if a level-end screen was really closed, so an ordinary close leaves
    // them alone.
    if (AdManager* ads = closedLevelEnd ? AdManager::Instance() : nullptr) {
        ads->ShowBanner();
        ads->HideMREC();
    }
    GameObject* menu = mainMenu.get();
    if (!menu || !menu->activeSelf()) return;
    // A main menu that is on the stack is left to the stack; only one standing outside it is
    // closed here.
    if (std::find(listUIShowing.begin(), listUIShowing.end(), mainMenu) != listUIShowing.end()) return;
    BaseUI* screen = menu->GetComponent<BaseUI>();
    if (screen && !screen->isHiding()) screen->OnHide();
}

// With a screen stacked over the base, play closes that screen; otherwise it slides the main menu
// out.
void UIController::OnClickPlay() {
    if (listUIShowing.size() > 1) {
        CloseTop();
    } else if (GameObject* menu = mainMenu.get()) {
        if (BaseUI* screen = menu->GetComponent<BaseUI>()) screen->OnHide();
    }
    ShowBoxContainer();
    GameEvents::UIButtonPressed.Raise();
}

void UIController::OnClickBack() {
    if (listUIShowing.size() > 1) CloseTop();
    GameEvents::UIButtonPressed.Raise();
}

// Tests run from the topmost layer down and the first match takes the press, so their order must
// follow what lies over what.
void UIController::OnBack() {
    for (const FullScreenAdView* ad : scene().FindObjectsOfType<FullScreenAdView>()) {
        if (ad->showing()) return;
    }
    if (PopupAdsError* error = scene().FindObjectOfType<PopupAdsError>(); error && error->root && error->root->activeSelf()) {
        error->AutoHide();
        return;
    }
    // Screens opened directly, topmost first: those never on the stack lie over it.
    for (const Ref<GameObject>* screen : {&rate, &setting, &popupGoldBox, &popupRankUp, &win, &lose}) {
        GameObject* object = screen->get();
        if (!object || !object->activeInHierarchy()) continue;
        const BaseUI* ui = object->GetComponent<BaseUI>();
        if (ui && ui->isHiding()) continue;  // on its way out: what lies under it is next
        // Clicking the screen's own button runs its usual close handling. A screen without one
        // still takes the press, so nothing beneath it reacts.
        if (ui && ui->backButton) UIEventSystem::Click(*ui->backButton);
        return;
    }
    if (listUIShowing.size() > 1) {
        OnClickBack();
        return;
    }
    if (resumeButton && resumeButton->activeInHierarchy()) {
        UIEventSystem::Click(*resumeButton);
        return;
    }
    // With at most one entry left this closes nothing and only sounds the cue.
    OnClickBack();
}

void UIController::OnClickPause() {
    ShowNewUI(mainMenu.get());
    GameEvents::UIButtonPressed.Raise();
}

void UIController::OnClickSkin() {
    if (shopSkin) {
        HideBoxContainer();
        ShowNewUI(shopSkin.get());
    }
    GameEvents::UIButtonPressed.Raise();
}

void UIController::OnClickLevel() {
    if (leveSelection) {
        HideBoxContainer();
        ShowNewUI(leveSelection.get());
    }
    GameEvents::UIButtonPressed.Raise();
}

void UIController::OnClickDaily() {
    GameEvents::UIButtonPressed.Raise();
    IPillarGame* game = PillarGame();
    if (!game) return;
    CloseAllScreens();
    if (GameObject* menu = mainMenu.get()) {
        // CloseAllScreens leaves a stacked menu open, so it is closed here; the isHiding test
        // avoids a second OnHide on a menu already leaving.
        if (BaseUI* screen = menu->GetComponent<BaseUI>(); screen && menu->activeSelf() && !screen->isHiding()) screen->OnHide();
    }
    if (game->StartDaily()) ShowBoxContainer();
}

void UIController::ShowMainMenu() {
    HideBoxContainer();
    // Pushing the menu twice would take two closes to get rid of it.
    if (std::find(listUIShowing.begin(), listUIShowing.end(), mainMenu) == listUIShowing.end()) ShowNewUI(mainMenu.get());
}

void UIController::OnClickSetting() {
    if (setting) setting->SetActive(true);
    GameEvents::UIButtonPressed.Raise();
}

void UIController::OnClickRestart() {
    if (IPillarGame* game = PillarGame()) game->RestartGame();
    GameEvents::UIButtonPressed.Raise();
}

bool UIController::Activate(const Ref<GameObject>& screen, const char* what) {
    if (!screen) {
        Logs::Warn("navigation: no", what, "screen in this scene");
        return false;
    }
    screen->SetActive(true);
    return true;
}

// Hands the win screen to an open popup that can hold it. False means nobody took it, and the
// caller has to open it itself.
bool UIController::QueueWinBehind(const Ref<GameObject>& popup) {
    if (!popup || !popup->activeInHierarchy()) return false;
    auto* holder = popup->GetComponent<IHoldLastPopup>();
    if (!holder) {
        Logs::Warn("navigation: the open popup", popup->name, "cannot hold the win screen; it opens now");
        return false;
    }
    holder->SetLastPopup(win.get());
    return true;
}

void UIController::OnWin() {
    // The gold-box popup comes first as the holder of the win screen.
    if (QueueWinBehind(popupGoldBox) || QueueWinBehind(popupRankUp)) return;
    Activate(win, "win");
}

void UIController::OnLose() { Activate(lose, "lose"); }

void UIController::OnRankUp() {
    // The pillar is hidden only once the popup is really up; without one it would vanish with
    // nothing over it.
    if (Activate(popupRankUp, "rank-up")) HideBoxContainer();
}

void UIController::OnGetGoldBox() {
    if (Activate(popupGoldBox, "gold-box")) HideBoxContainer();
}

void UIController::ShowRate() {
    if (!rate) return;
    HideBoxContainer();
    rate->SetActive(true);
}

void UIController::OnRateClosed() {
    const auto open = [](const Ref<GameObject>& screen) { return screen && screen->activeInHierarchy(); };
    // A single stack entry is the base screen and covers nothing, so only a second one counts as a
    // cover.
    if (listUIShowing.size() > 1 || open(popupRankUp) || open(popupGoldBox)) return;
    ShowBoxContainer();
}

std::vector<std::string> UIController::ActiveScreens() const {
    std::vector<std::string> names;
    auto add = [&names](const Ref<GameObject>& screen) {
        if (!screen || !screen->activeInHierarchy()) return;
        // A screen can be both on the stack and in a field below; comparing names lists it once,
        // at its stack position.
        if (std::find(names.begin(), names.end(), screen->name) == names.end()) names.push_back(screen->name);
    };
    for (const Ref<GameObject>& entry : listUIShowing) add(entry);
    for (const Ref<GameObject>* screen :
         {&mainMenu, &shopSkin, &leveSelection, &challenges, &ingame, &win, &lose, &popupRankUp, &popupGoldBox, &setting, &rate}) {
        add(*screen);
    }
    return names;
}
