/*
 * Slides a screen in from the side when it is enabled and back out when it is hidden. Both
 * directions go through SlideTo, which replaces the slide under way, and the screen's object is
 * switched off only once a slide out completes.
 */
#include "ui/BaseUI.h"

#include "ads/AdManager.h"
#include "engine/tween/TweenManager.h"

void BaseUI::OnEnable() { OnShow(); }

void BaseUI::OnShow() {
    RectTransform* rect = screenRect.get();
    if (!rect) return;
    // Each showing starts from the full distance, even when the screen was caught halfway out.
    rect->anchoredPosition.x = SLIDE_DISTANCE;
    SlideTo(0.0f, false);
}

void BaseUI::ShowMrec() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowMREC();
}

void BaseUI::OnHide() {
    // Without a rectangle there is nothing to slide, so the screen goes off at once.
    if (!screenRect) {
        gameObject().SetActive(false);
        return;
    }
    SlideTo(SLIDE_DISTANCE, true);
}

void BaseUI::SlideTo(float x, bool hideAfter) {
    RectTransform* rect = screenRect.get();
    // A slide in cancels a slide out under way (and the other way round): a screen shown again
    // while it leaves stays.
    Tweens(*this).Kill(rect);
    _hiding = hideAfter;
    // The guard is up only while sliding in: it is raised here, lowered on completion, and lowered
    // at once when a slide out starts.
    GuardTouches(!hideAfter);
    Ref<RectTransform> target = rect;
    Tween slide = Tweens(*this)
                      .To([target] { return target ? target->anchoredPosition.x : 0.0f; },
                          [target](float value) {
                              if (target) target->anchoredPosition.x = value;
                          },
                          x, SLIDE_SECONDS, rect)
                      .SetLink(rect->gameObject());
    if (!hideAfter) {
        slide.OnComplete([self = Ref<BaseUI>(this)] {
            if (self) self->GuardTouches(false);
        });
        return;
    }
    Ref<GameObject> screen = &gameObject();
    slide.OnComplete([this, screen] {
        if (!screen) return;
        _hiding = false;
        screen->SetActive(false);
    });
}

void BaseUI::GuardTouches(bool on) {
    if (GameObject* guard = slideGuard.get(); guard && guard->activeSelf() != on) guard->SetActive(on);
}
