/*
 * Runs the finger's tap and drag cycle from one clock, `_time`. Update feeds frame time to
 * Advance, which wraps the clock, picks the image to show, sets the fade and, during a drag, moves
 * the finger through PlaceDrag. SetTapStatus and DragBetween restart the clock through
 * ResetImages, so a new gesture begins with the raised, opaque finger.
 */
#include "ui/TutorialFinger.h"

#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

#include <algorithm>

void TutorialFinger::FingerImage::SetEnabled(bool enabled) const {
    if (CanvasGroup* image = group.get()) image->gameObject().SetActive(enabled);
}

bool TutorialFinger::FingerImage::enabled() const {
    const CanvasGroup* image = group.get();
    return image && image->gameObject().activeSelf();
}

void TutorialFinger::FingerImage::SetColor(const glm::vec4& color) const {
    // Only alpha is used; the red, green and blue parts are dropped.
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

// Does nothing if DragBetween has already turned tapping on, so an earlier drag keeps its clock.
void TutorialFinger::Start() { SetTapStatus(true); }

void TutorialFinger::SetTapStatus(bool isTapping) {
    if (isTapping == _isTapping) return;
    _isTapping = isTapping;
    if (isTapping) {
        _time = 0.0f;
        FingerUp.SetEnabled(true);
        FingerDown.SetEnabled(true);
        ResetImages();
    } else {
        _isDragging = false;
        FingerUp.SetEnabled(false);
        FingerDown.SetEnabled(false);
    }
}

void TutorialFinger::DragBetween(const glm::vec2& from, const glm::vec2& to) {
    SetTapStatus(true);
    // Repeating the same end points lets the cycle run on, so this may be called every frame; a
    // changed point starts it again from 0.
    if (!_isDragging || from != _dragFrom || to != _dragTo) {
        _time = 0.0f;
        ResetImages();
    }
    _isDragging = true;
    _dragFrom = from;
    _dragTo = to;
    PlaceDrag();
}

void TutorialFinger::PlaceDrag() {
    const Screen* screen = scene().GetService<Screen>();
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!screen || !rect) return;
    // Progress runs only while the finger is pressed: 0 up to 0.4 s, 0.5 at 0.75 s, 1 from 1.1 s
    // on.
    const float along = std::clamp((_time - 0.4f) / 0.7f, 0.0f, 1.0f);
    UILayout::SetScreenPosition(*rect, _dragFrom + (_dragTo - _dragFrom) * along, screen->size());
}

void TutorialFinger::ResetImages() {
    FingerUp.SetColor(glm::vec4(1.0f));
    FingerDown.SetColor(glm::vec4(1.0f));
    FingerDown.SetEnabled(false);
}

// Both images get the same offset, so the finger does not jump when they swap.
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
        // Subtracting keeps the overshoot: 1.95 s plus a 0.1 s frame gives 0.05 s, not 0.
        _time -= TapInterval;
        ResetImages();
    }
    const bool pressed = _time >= 0.4f && _time < 1.1f;
    FingerUp.SetEnabled(!pressed);
    FingerDown.SetEnabled(pressed);
    // At 1.6 s alpha is 0.5. It stays at 0 from 1.7 s until ResetImages makes the image opaque at
    // the wrap.
    if (_time >= 1.5f) FingerUp.SetColor(glm::vec4(1.0f, 1.0f, 1.0f, std::clamp((_time - 1.5f) / -0.2f + 1.0f, 0.0f, 1.0f)));
    if (_isDragging) PlaceDrag();
}
