#pragma once
// Decides whether a tapped box may leave: it may when no cell of its path is occupied, or when
// it is special. A box that leaves has its cell cleared at once (so a box behind it is free in
// the very next tap), then OnTakedBox is raised, then its valid-touch handlers run, or for a
// special box its special-touch handlers, never both. A blocked box runs its invalid-touch
// handlers and the level's data stay as they are.
#include "box/IBoxOnTouch.h"
#include "engine/scene/Component.h"

#include <vector>

class BoxItem;

class BoxMoveValidator final : public Component, public IBoxOnTouch {
public:
    void Awake() override;
    void OnTouch() override;

private:
    bool PathIsFree() const;
    void OnValidMoving();
    void OnInvalidMoving();

    BoxItem* _boxItem = nullptr;
    const std::vector<int>* _boxesData = nullptr;  // the level's BoxesData
};
