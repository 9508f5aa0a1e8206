#pragma once
// The one action slot of the camera input, on the boxes container beside the rotation and the
// zoom and pan behaviours. A behaviour acts only while the slot is free or already holds its own
// action, claims it when it acts, and frees it after the frame's other updates once the fingers
// no longer fit its gesture. The slot is never reset by a level start or a focus change.
#include "camera/PillarInputActions.h"
#include "engine/scene/Component.h"

class PillarActionData final : public Component {
public:
    PillarInputActions inputAction = PillarInputActions::None;

    // True when `action` may act now: the slot is free or already holds it.
    bool Allows(PillarInputActions action) const { return inputAction == PillarInputActions::None || inputAction == action; }
};
