/*
 * Plays a looping tap hint by swapping a raised and a pressed finger image. Update feeds frame
 * time to Advance while tapping is on, and the position within the cycle alone decides which image
 * shows and how faded it is.
 */
#include "ui/TutorialFinger.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void TutorialFinger::FingerImage::SetEnabled(bool enabled) const {
    if (CanvasGroup* image = group.get()) image->gameObject().SetActive(enabled);
}

bool TutorialFinger::FingerImage::enabled() const {
    const CanvasGroup* image = group.get();
    return image && image->gameObject().activeSelf();
}

// Only the alpha of the colour is used; the group has no tint.
void TutorialFinger::FingerImage::SetColor(const glm::vec4& color) const {
    if (CanvasGroup* image = group.get()) image->alpha = color.a;
}

float TutorialFinger::FingerImage::alpha() const {
    const CanvasGroup* image = group.get();
    return image ? image->alpha : 0.0f;
}

void TutorialFinger::Awake() {
    FingerUp.SetEnabled(false);
    FingerDown.SetEnabled(false);
}

void TutorialFinger::Start() { SetTapStatus(true); }

void TutorialFinger::SetTapStatus(bool isTapping) {
    // A repeated call with the same status must not restart the cycle.
    if (isTapping == _isTapping) return;
    _isTapping = isTapping;
    if (isTapping) {
        _time = 0.0f;
        FingerUp.SetEnabled(true);
        FingerDown.SetEnabled(true);
        ResetImages();
    } else {
        FingerUp.SetEnabled(false);
        FingerDown.SetEnabled(false);
    }
}

void TutorialFinger::ResetImages() {
    FingerUp.SetColor(glm::vec4(1.0f));
    FingerDown.SetColor(glm::vec4(1.0f));
    FingerDown.SetEnabled(false);
}

void TutorialFinger::TapOffset(float x, float y) {
    for (const FingerImage* image : {&FingerUp, &FingerDown}) {
        CanvasGroup* group = image->group.get();
        RectTransform* rect = group ? group->gameObject().GetComponent<RectTransform>() : nullptr;
        if (rect) rect->anchoredPosition = glm::vec2(x, y);
    }
}

void TutorialFinger::Update() {
    if (_isTapping) Advance(time().deltaTime);
}

void TutorialFinger::Advance(float deltaTime) {
    _time += deltaTime;
    if (_time > TapInterval) {
        // Subtracting keeps the time run past the interval, so the rhythm does not drift.
        _time -= TapInterval;
        ResetImages();
    }
    const bool pressed = _time >= 0.4f && _time < 1.1f;
    FingerUp.SetEnabled(!pressed);
    FingerDown.SetEnabled(pressed);
    // The raised finger fades over 0.2 seconds: alpha is 1 at 1.5, 0.5 at 1.6 and 0 from 1.7 on.
    // ResetImages restores it for the next cycle.
    if (_time >= 1.5f) FingerUp.SetColor(glm::vec4(1.0f, 1.0f, 1.0f, std::clamp((_time - 1.5f) / -0.2f + 1.0f, 0.0f, 1.0f)));
}
