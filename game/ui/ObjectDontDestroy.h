#pragma once
// Keeps its object alive when the scene is loaded again. The first such object stays; one that
// the new load makes again finds it there and destroys itself, so there is always exactly one.
#include "engine/scene/Component.h"

class ObjectDontDestroy final : public Component {
public:
    void Awake() override;
};
