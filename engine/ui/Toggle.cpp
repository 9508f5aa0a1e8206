/*
 * Updates the stored state and the graphic before raising onValueChanged, so a listener reads both
 * already in step.
 */
#include "engine/ui/Toggle.h"

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    if (Image* mark = graphic.get()) mark->SetEnabled(_isOn);
}
