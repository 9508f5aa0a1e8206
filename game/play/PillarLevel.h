#pragma once
// The level being played: its grid, its occupancy arrays, its boxes, its counters and its state.
// The builder fills it, the box behaviours read and update the arrays, the game controller counts
// moves and drives the state, the saver writes it out.
//
// Per-cell arrays use the cell index z + Depth * (x + Width * y). After a build, for every box b
// of BoxItems that has not left: BoxIndexes[b.DataIndex] is b's position in BoxItems and
// BoxesData[b.DataIndex] is b's direction code; BoxRemainCount counts those boxes. A cell blocks
// a path exactly when its BoxesData value is 1 or more (7 to 9 occupy a cell without a box).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelData.h"
#include "play/BoxConfigs.h"
#include "play/LevelStates.h"

#include <functional>
#include <vector>

class BoxItem;
class GameConfigs;

class PillarLevel final : public Component {
public:
    static constexpr std::size_t BOX_ITEMS_CAPACITY = 512;

    LevelData Data;  // sizes and parsed cell codes of the level
    int RemainMoveCount = 0;
    std::vector<int> BoxesData;   // per cell: 0 empty, 1 to 6 a box's direction, 7 to 9 occupied
    std::vector<int> BoxIndexes;  // per cell: the box's position in BoxItems, or -1
    // Every box built for the level, in build order. Boxes that have left stay listed until the
    // next build, and their objects may be gone: check each handle before use.
    std::vector<Ref<BoxItem>> BoxItems;
    LevelStates State = LevelStates::None;
    GameConfigs* configs = nullptr;  // set by the game controller
    int BoxRemainCount = 0;          // boxes not yet removed
    // Called once for every admitted tap, after the box's own handlers. Does nothing until the
    // game controller sets it.
    std::function<void(BoxItem&)> OnBoxTouched = [](BoxItem&) {};
    int CurrentLevel = 0;  // counting from 1

    PillarLevel() { BoxItems.reserve(BOX_ITEMS_CAPACITY); }

    // The box animation values of `configs`, or an all-zero record while none is set.
    const BoxConfigs& BoxTuning() const;
};
