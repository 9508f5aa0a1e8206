#pragma once
// The bump felt as well as heard: a blocked box moving up to its obstacle, and each impact of a
// punch, vibrate the phone briefly while the player allows vibration (the settings' CanVibrate).
// Where the platform cannot vibrate nothing happens.
#include "engine/scene/Component.h"

class BumpVibration final : public Component {
public:
    static constexpr int VIBRATE_MILLISECONDS = 30;

    void Start() override;
    void OnDestroy() override;

private:
    void Vibrate();
};
