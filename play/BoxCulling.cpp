/*
 * Marks a box as occluded when settled boxes cover all six of its sides, so the draw list can
 * leave it out. Settle, SettleAll and Unsettle record which boxes stand in their places and raise
 * a dirty flag. LateUpdate calls Recompute when that flag is up or the board (box count, boxes
 * remaining, skin) has changed. Recompute keeps the last answer per box in _culledNow and skips
 * boxes whose answer stands, unless the skin changed.
 */
#include "play/BoxCulling.h"

#include "box/BoxItem.h"
#include "box/BoxRecycle.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "levels/MoveDirections.h"
#include "play/PillarLevel.h"
#include "progression/GameManager.h"

#include <array>

namespace {
// Marks every look of the box (shown or not, so a look shown later keeps the mark).
void MarkLooks(const Transform& t, bool occluded) {
    if (MeshRenderer* renderer = t.gameObject().GetComponent<MeshRenderer>()) renderer->occluded = occluded;
    for (const Transform* child : t.children()) MarkLooks(*child, occluded);
}
}  // namespace

void BoxCulling::Awake() { _level = gameObject().GetComponent<PillarLevel>(); }

BoxCulling::Board BoxCulling::Current() const {
    Board board;
    board.boxes = _level->BoxItems.size();
    board.remain = _level->BoxRemainCount;
    const GameManager* manager = GameManager::Instance();
    board.skin = manager && manager->playerData ? manager->playerData->SkinIndex : -1;
    return board;
}

// With no box settled, the next Recompute hides nothing. _culledNow is kept, so that pass still
// knows which boxes to unmark.
void BoxCulling::Unsettle() {
    _settled.assign(_level ? _level->BoxItems.size() : 0, 0);
    _dirty = true;
}

// An index out of range or a box already settled leaves the dirty flag alone, so repeated calls
// cause no recount.
void BoxCulling::Settle(std::size_t index) {
    if (index < _settled.size() && !_settled[index]) {
        _settled[index] = 1;
        _dirty = true;
    }
}

void BoxCulling::SettleAll() {
    _settled.assign(_level ? _level->BoxItems.size() : 0, 1);
    _culledNow.assign(_settled.size(), 0);
    _dirty = true;
}

void BoxCulling::LateUpdate() {
    if (!_level) return;
    const Board board = Current();
    if (!_dirty && board == _board) return;
    _board = board;
    _dirty = false;
    Recompute();
}

void BoxCulling::Recompute() {
    const PillarLevel& level = *_level;
    const LevelData& data = level.Data;
    const std::vector<Ref<BoxItem>>& boxes = level.BoxItems;
    // Flags of another length belong to another set of boxes, so all boxes count as settled then.
    if (_settled.size() != boxes.size()) _settled.assign(boxes.size(), 1);
    if (_culledNow.size() != boxes.size()) _culledNow.assign(boxes.size(), 0);
    // A new skin can bring looks without the mark, so hidden boxes are marked again even when
    // their answer stands.
    const bool lookChanged = _board.skin != _markedSkin;
    _markedSkin = _board.skin;
    const std::size_t cells = level.BoxesData.size();
    // A neighbour cell covers the box when it holds a box still in the level, in its place.
    auto covers = [&](int x, int y, int z) {
        // Nothing covers a side at the grid's edge. This test must come before the index: with
        // Width 3 and Depth 4, (1, 2, -1) would give 27, the cell of (0, 2, 3).
        if (x < 0 || y < 0 || z < 0 || x >= data.Width || y >= data.Height || z >= data.Depth) return false;
        const std::size_t cell = static_cast<std::size_t>(z + data.Depth * (x + data.Width * y));
        if (cell >= cells || !IsBoxCode(level.BoxesData[cell])) return false;
        const int index = level.BoxIndexes[cell];
        return index >= 0 && static_cast<std::size_t>(index) < _settled.size() && _settled[static_cast<std::size_t>(index)];
    };
    static constexpr std::array<std::array<int, 3>, 6> SIDES = {
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
    int culled = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const BoxItem* box = boxes[i].get();
        if (!box) continue;
        const std::size_t cell = box->DataIndex;
        // The cell must still point back to this box: a box that has left its cell is never
        // hidden.
        bool hidden = _settled[i] && cell < cells && IsBoxCode(level.BoxesData[cell]) &&
                      level.BoxIndexes[cell] == static_cast<int>(i);
        for (std::size_t side = 0; hidden && side < SIDES.size(); ++side) {
            hidden = covers(box->x + SIDES[side][0], box->y + SIDES[side][1], box->z + SIDES[side][2]);
        }
        if (hidden) ++culled;
        if (static_cast<bool>(_culledNow[i]) == hidden && !(lookChanged && hidden)) continue;
        _culledNow[i] = hidden ? 1 : 0;
        MarkLooks(box->transform(), hidden);
    }
    _culled = culled;
}
