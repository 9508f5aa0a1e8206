#pragma once
// The slide of a freed box: straight out along its arrow (its own +z in world space) by
// MoveMaxDistance at MoveSpeed. The box leaves the boxes container as it starts, so turning or
// panning the pillar no longer carries it.
#include "box/IBoxOnValidTouch.h"
#include "engine/scene/Component.h"

class BoxItem;

class BoxMovement final : public Component, public IBoxOnValidTouch {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnValidTouch() override;

private:
    BoxItem* _boxData = nullptr;
};
