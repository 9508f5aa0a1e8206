#pragma once
// What the two reward popups (rank-up and gold box) share: they fade in over FADE_SECONDS, show
// the banner at once and the medium rectangle one second later (real time), and they can hold
// the win screen back while they are open and open it when they close (lastPopup).
//
// A popup closed before its second is up never shows the medium rectangle: the pending call goes
// with the showing, so no ad is left over the play area.
#include "engine/ui/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "ui/BaseUI.h"
#include "ui/IHoldLastPopup.h"
#include "ui/PillarGameLink.h"
#include "progression/IPillarGame.h"

class RewardPopup : public BaseUI, public IHoldLastPopup {
public:
    static constexpr float FADE_SECONDS = 0.8f;
    static constexpr float MREC_DELAY_SECONDS = 1.0f;

    Ref<CanvasGroup> canvasGroup;  // the popup's group: what fades
    Ref<GameObject> lastPopup;     // the screen to open on close; set by the navigation

    void SetLastPopup(GameObject* screen) override { lastPopup = screen; }
    // Opens lastPopup and forgets it.
    void ShowLastPopup();

    void OnDisable() override;

protected:
    // The fade, the banner and the delayed medium rectangle.
    void ShowRewardPopup();
    // The game controller, looked up among the active objects while there is none.
    IPillarGame* PillarGame() { return pillarGame.Get(scene()); }
    void ShowBoxContainer();

private:
    SceneLink<IPillarGame> pillarGame;
};
