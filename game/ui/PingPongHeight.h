#pragma once
// Bobs its object up and down for as long as it is enabled: from the height it has when enabled
// to `height` above it and back, `duration` seconds each way. A widget bobs its anchored
// position, a scene object its local position. Disabling stops it where it stands.
#include "engine/scene/Component.h"

class PingPongHeight final : public Component {
public:
    float duration = 1.0f;
    float height = 10.0f;

    void OnEnable() override;
    void OnDisable() override;
};
