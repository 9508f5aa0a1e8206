/*
 * Shows the ad-error panel for a fixed time, in the centre or over a widget. PlaceOver sizes and
 * positions the panel ahead of a showing and marks it placed; OnShow uses that mark once and
 * clears it, so a later showing without a new PlaceOver goes back to the centre.
 */
#include "ui/PopupAdsError.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

#include "ads/AdManager.h"

#include <algorithm>

void PopupAdsError::OnShow() {
    if (!root) {
        Logs::Warn("ad-error popup: no panel to show");
        return;
    }
    if (!_placed) {
        if (RectTransform* panel = root->GetComponent<RectTransform>()) {
            panel->anchoredPosition = glm::vec2(0.0f);
            panel->sizeDelta = DEFAULT_SIZE;
        }
    }
    _placed = false;
    root->SetActive(true);
    // The Ref lets the call do nothing if the popup is gone when it falls due.
    Tweens(*this).DelayedCall(SHOW_SECONDS, [self = Ref<PopupAdsError>(this)] {
        if (self) self->AutoHide();
    });
}

void PopupAdsError::AutoHide() {
    if (root) root->SetActive(false);
}

void PopupAdsError::PlaceOver(const GameObject& widget) {
    RectTransform* panel = root ? root->GetComponent<RectTransform>() : nullptr;
    const Screen* screen = scene().GetService<Screen>();
    const Canvas* canvas = UILayout::RootCanvas(gameObject());
    if (!panel || !screen || !canvas) return;
    const glm::vec2 pixels = screen->size();
    const UIRect target = UILayout::ScreenRect(widget, pixels);
    // The target is measured in pixels but the panel's size is in canvas units, hence the
    // divisions below: a 600 x 160 pixel button at scale 2 gives a panel of 380 x 100.
    const float scale = UILayout::ScaleFactor(*canvas, pixels);
    if (scale <= 0.0f) return;
    // A little wider than the button, as tall as it or enough for one line.
    panel->sizeDelta = {target.width() / scale + 80.0f, std::max(target.height() / scale, 100.0f)};
    UILayout::SetScreenPosition(*panel, target.center(), pixels);
    _placed = true;
}

void PlaceAdsErrorOver(Scene& scene, const GameObject& widget) {
    GameObject* object = scene.Find(AdManager::ERROR_POPUP_NAME);
    if (PopupAdsError* popup = object ? object->GetComponent<PopupAdsError>() : nullptr) popup->PlaceOver(widget);
}
