#pragma once
// An on/off switch. A click flips it; every change of isOn through SetIsOn raises
// onValueChanged with the new state. SetIsOnWithoutNotify changes it silently (for restoring a
// stored setting). The graphic (the check mark) is enabled exactly while the toggle is on.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISelectable.h"

class Toggle : public UISelectable {
public:
    Event<bool> onValueChanged;
    Ref<Image> graphic;

    bool isOn() const { return _isOn; }
    // Nothing happens when the state does not change.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override { UpdateGraphic(); }

private:
    void UpdateGraphic();
    bool _isOn = false;
};
