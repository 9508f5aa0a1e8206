#pragma once
// The screen navigation: opens and closes the screens and popups laid over the pillar.
//
// listUIShowing is the stack of screens opened from the menus. Its first entry is the screen
// that stays while levels are played; it is set up with the scene and never removed here. Every
// entry carries a BaseUI. Closing down to that one entry shows the pillar again and resumes the
// level if it was paused (the pause panel leads to the main menu; coming back goes on playing). The win and lose
// screens, the popups and the settings screen are activated directly and close themselves.
// While a menu screen or a popup covers the play area, the pillar is hidden.
//
// Screens not built yet are left empty: their buttons then only sound the button cue, and the
// events that would open them leave the pillar as it is.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "progression/IPillarGame.h"
#include "ui/PillarGameLink.h"

#include <string>
#include <vector>

class UIController final : public Component {
public:
    Ref<GameObject> mainMenu;
    Ref<GameObject> shopSkin;
    Ref<GameObject> leveSelection;
    Ref<GameObject> challenges;  // no operation uses it
    Ref<GameObject> ingame;      // no operation uses it
    Ref<GameObject> win;
    Ref<GameObject> lose;
    Ref<GameObject> popupRankUp;
    Ref<GameObject> popupGoldBox;
    Ref<GameObject> setting;
    Ref<GameObject> rate;
    std::vector<Ref<GameObject>> listUIShowing;
    // The pause panel's resume button: what back presses with the level paused and no screen over it.
    Ref<GameObject> resumeButton;

    // Activates the screen (it slides in) and pushes it on the stack.
    void ShowNewUI(GameObject* ui);
    // Slides the top screen out and pops it; reaching one entry shows the pillar.
    void CloseTop();
    // Closes screens until one entry is left.
    void CloseAll();
    // Before a chosen level starts: CloseAll, and the main menu too when it is up without being
    // on the stack (as from the start of the game until the first Play), so the level is not
    // left behind it; a level-end screen up closes with its medium rectangle.
    void CloseAllScreens();

    // Button handlers; each sounds the button cue after its own work.
    void OnClickPlay();
    void OnClickBack();
    void OnClickPause();
    void OnClickSkin();
    void OnClickLevel();
    void OnClickSetting();
    // DAILY on the main menu: the menu closes and today's daily level starts.
    void OnClickDaily();
    // After a daily or shared level: the main menu opens over the player's own level.
    void ShowMainMenu();
    void OnClickRestart();
    void OnClickBadge() {}

    // The phone's back button (Escape in the window and the page, `back` in the runner): closes
    // the topmost thing on view as its own close button does. From the top: nothing while a
    // full-screen ad runs (the ad takes it); the ad-error message; the rating popup, the settings,
    // the gold-box and the rank-up popups (each by its back button, the rank-up's once it shows);
    // a level-end screen takes it and does nothing (a choice is to be made there); then the
    // top of the stack; then the pause panel (resumes); else what the back button does.
    void OnBack();

    // Hides the pillar and opens the rating popup.
    void ShowRate();
    // The rating popup has closed: the pillar comes back unless a screen still covers it.
    void OnRateClosed();

    // The names of the active screens and popups, the stack's first.
    std::vector<std::string> ActiveScreens() const;

    void Start() override;
    void OnDestroy() override;

private:
    void OnWin();
    void OnLose();
    void OnRankUp();
    void OnNewLevel(int) {}
    void OnGetGoldBox();

    // The game controller, looked up among the active objects on first use.
    IPillarGame* PillarGame();
    void ShowBoxContainer();
    void HideBoxContainer();
    // Opens a screen that closes itself; false (logged) when the scene has none.
    bool Activate(const Ref<GameObject>& screen, const char* what);
    bool QueueWinBehind(const Ref<GameObject>& popup);

    SceneLink<IPillarGame> pillarGame;
};
