/*
 * Compares the toggle with the state last drawn after each frame's updates, and redraws only when
 * they differ.
 */
#include "ui/ToggleSwitch.h"

void ToggleSwitch::LateUpdate() {
    if (toggle && toggle->isOn() != _shownOn) Show();
}

void ToggleSwitch::Show() {
    // Without a toggle the switch takes its off look.
    _shownOn = toggle && toggle->isOn();
    const Look& look = _shownOn ? whenOn : whenOff;
    if (track) track->color = look.trackColor;
    if (knob) knob->anchoredPosition.x = look.knobX;
    if (Text* label = word.get()) {
        label->text = look.word;
        if (RectTransform* rect = label->gameObject().GetComponent<RectTransform>()) rect->anchoredPosition.x = look.wordX;
    }
}
