#pragma once
// Computes the box's path into BoxItem::Neighbors: the cells in front of the box along its
// direction, from the next cell up to the grid's face, nearest first. A box never changes its
// cell or direction, so the cells are always the same; whether they block is read from the
// level's BoxesData when the path is examined.
#include "box/IBoxOnValidTouch.h"
#include "engine/scene/Component.h"

class BoxItem;

class BoxNeighbors final : public Component, public IBoxOnValidTouch {
public:
    // The path is ready as soon as the box is shown, before any tap can reach it.
    void Awake() override;

    void UpdateNeighborsWithMoveDir();
    void OnValidTouch() override { UpdateNeighborsWithMoveDir(); }

private:
    BoxItem* _boxItem = nullptr;
};
