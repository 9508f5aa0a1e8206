#pragma once
// Tells the player for two seconds that no rewarded video is available. Its object stays active
// with the panel hidden, so the ad manager can find it by the name "PopupErrorAds" and call
// OnShow. Each OnShow schedules its own hide; the first one due hides the panel.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>

class Scene;

class PopupAdsError : public Component {
public:
    static constexpr float SHOW_SECONDS = 2.0f;
    static constexpr glm::vec2 DEFAULT_SIZE{880.0f, 260.0f};  // in the screen's centre

    // The visible panel; set up by the scene.
    Ref<GameObject> root;

    // Activation does nothing: the panel opens only through OnShow.
    void OnEnable() override {}
    // Shows the panel and hides it after SHOW_SECONDS of real time.
    virtual void OnShow();
    // Where the next showing goes: over this widget (the button whose video is asked for), so
    // the message sits where the player looks and never under an ad, whether no video is ready
    // or the one asked for fails to display a moment later. When the widget is gone or hidden
    // by then (or none was set), the screen's centre.
    void PlaceOver(GameObject& widget);
    void AutoHide();

private:
    void Place();

    Ref<GameObject> _over;
};

// The scene's ad-error popup placed over this widget, when there is one.
void PlaceAdsErrorOver(Scene& scene, GameObject& widget);
