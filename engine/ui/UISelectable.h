#pragma once
// The base of the widgets a finger works: Button, Toggle, Slider. A selectable responds when
// it is interactable, enabled, on an active object and every enabled CanvasGroup above lets it.
// It catches touches through the Image or Text raycast targets on its object or its children;
// one with no Image or Text on its own object catches them over its own rectangle.
// The UIEventSystem sets the pressed state (a finger is down on it and over it) for the
// renderer's pressed look.
#include "engine/scene/Component.h"

class UISelectable : public Component {
public:
    bool interactable = true;

    bool IsInteractable() const;
    bool pressed() const { return _pressed; }

    void OnDisable() override { _pressed = false; }

private:
    friend class UIEventSystem;
    bool _pressed = false;
};
