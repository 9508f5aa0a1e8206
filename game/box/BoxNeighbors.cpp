/*
 * Walks from the box's cell one step at a time and stores each cell's index in BoxItem::Neighbors
 * until it leaves the grid. The path depends on the box's cell, its direction and the level's
 * size, and not on which cells are occupied.
 */
#include "box/BoxNeighbors.h"

#include "box/BoxItem.h"
#include "engine/scene/GameObject.h"
#include "levels/PillarUtils.h"
#include "play/PillarLevel.h"

namespace {
// How many cells lie from (x, y, z), itself included, to the grid's face along one step.
int CellsToFace(const MoveStep& step, int x, int y, int z, int width, int height, int depth) {
    // With width 5 and x = 2, going up leaves cells 2, 3 and 4 (5 - 2 = 3), and going down leaves
    // 2, 1 and 0 (2 + 1 = 3).
    if (step.Dx != 0) return step.Dx > 0 ? width - x : x + 1;
    if (step.Dy != 0) return step.Dy > 0 ? height - y : y + 1;
    return step.Dz > 0 ? depth - z : z + 1;
}
}  // namespace

void BoxNeighbors::Awake() {
    _boxItem = gameObject().GetComponent<BoxItem>();
    _boxItem->AddBehaviour(*this);
    UpdateNeighborsWithMoveDir();
}

void BoxNeighbors::UpdateNeighborsWithMoveDir() {
    if (!_boxItem) _boxItem = gameObject().GetComponent<BoxItem>();
    std::vector<int>& path = _boxItem->Neighbors;
    path.clear();
    const PillarLevel* level = _boxItem->pillarLevel;
    if (!level) return;
    const int width = level->Data.Width;
    const int height = level->Data.Height;
    const int depth = level->Data.Depth;
    // A code outside 1 to 6 takes the step of Back.
    const MoveStep step = StepOf(_boxItem->MoveDir);
    int x = _boxItem->x + step.Dx;
    int y = _boxItem->y + step.Dy;
    int z = _boxItem->z + step.Dz;
    auto inside = [&] { return x >= 0 && x < width && y >= 0 && y < height && z >= 0 && z < depth; };
    // A box already at the face keeps an empty path. This also keeps a negative count from being
    // cast to a huge size in the reserve below.
    if (!inside()) return;
    path.reserve(static_cast<std::size_t>(CellsToFace(step, x, y, z, width, height, depth)));
    while (inside()) {
        path.push_back(PillarUtils::CalcDataIndex(width, depth, x, y, z));
        x += step.Dx;
        y += step.Dy;
        z += step.Dz;
    }
}
