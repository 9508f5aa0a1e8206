#pragma once
// Tells the player for two seconds that no rewarded video is available. Its object stays active
// with the panel hidden, so the ad manager can find it by the name "PopupErrorAds" and call
// OnShow. Each OnShow schedules its own hide; the first one due hides the panel.
#include "engine/Component.h"
#include "engine/GameObject.h"

class PopupAdsError : public Component {
public:
    static constexpr float SHOW_SECONDS = 2.0f;

    // The visible panel; set up by the scene.
    Ref<GameObject> root;

    // Activation does nothing: the panel opens only through OnShow.
    void OnEnable() override {}
    // Shows the panel and hides it after SHOW_SECONDS of real time.
    virtual void OnShow();
    void AutoHide();
};
