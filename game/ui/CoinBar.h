#pragma once
// A coin counter: on every fixed step its label shows the profile's coin balance in plain
// decimal, so it follows any grant or purchase within one step wherever it is placed. The label
// is left as it is while no profile is loaded.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class CoinBar final : public Component {
public:
    Ref<Text> lblCoin;

    void FixedUpdate() override;
};
