/*
 * Shows the ad-error panel for a short time, over a chosen widget or at its default place.
 * PlaceAdsErrorOver finds the popup by name and notes the widget; the next OnShow uses it, so that
 * call must come first.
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
#include <utility>

void PopupAdsError::OnShow() {
    if (!root) {
        Logs::Warn("ad-error popup: no panel to show");
        return;
    }
    Place();
    root->SetActive(true);
    Tweens(*this).DelayedCall(SHOW_SECONDS, [self = Ref<PopupAdsError>(this)] {
        if (self) self->AutoHide();
    });
}

void PopupAdsError::AutoHide() {
    if (root) root->SetActive(false);
}

void PopupAdsError::PlaceOver(GameObject& widget) { _over = &widget; }

void PopupAdsError::Place() {
    RectTransform* panel = root ? root->GetComponent<RectTransform>() : nullptr;
    if (!panel) return;
    // Taking the widget out of _over makes it count for one showing only; a later OnShow without a
    // new PlaceOver uses the default place.
    const Ref<GameObject> over = std::exchange(_over, nullptr);
    // The default place and size are set first, so every early return below leaves the panel there
    // and not where the last showing put it.
    panel->anchoredPosition = glm::vec2(0.0f);
    panel->sizeDelta = DEFAULT_SIZE;
    const Screen* screen = scene().GetService<Screen>();
    const Canvas* canvas = UILayout::RootCanvas(gameObject());
    if (!over || !over->activeInHierarchy() || !screen || !canvas) return;
    const glm::vec2 pixels = screen->size();
    const UIRect target = UILayout::ScreenRect(*over, pixels);
    const float scale = UILayout::ScaleFactor(*canvas, pixels);
    // Screen pixels are divided by the canvas scale to get canvas units. At scale 1.5, a button of
    // 300x90 pixels is 200x60 units, and the panel becomes 280x100.
    if (scale <= 0.0f) return;
    // A little wider than the button, as tall as it or enough for one line.
    panel->sizeDelta = {target.width() / scale + 80.0f, std::max(target.height() / scale, 100.0f)};
    UILayout::SetScreenPosition(*panel, target.center(), pixels);
}

void PlaceAdsErrorOver(Scene& scene, GameObject& widget) {
    GameObject* object = scene.Find(AdManager::ERROR_POPUP_NAME);
    if (PopupAdsError* popup = object ? object->GetComponent<PopupAdsError>() : nullptr) popup->PlaceOver(widget);
}
