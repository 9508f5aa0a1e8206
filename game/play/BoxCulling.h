#pragma once
// Leaves out of the draw list every box no view can see: a box whose six neighbour cells all
// hold a box still in the level is covered on every side. It sets MeshRenderer::occluded on the
// box's looks; the renderer leaves those out and counts them apart (drawn + culled is the boxes
// in the level). Recomputed after the frame's updates whenever the board changes (a box leaves
// and its neighbours may come into view), the level is built again or the skin changes. A box
// that has left the board (sliding out) is always drawn.
//
// During a level's intro the boxes fly in one by one: the intro calls Unsettle() as it begins
// and Settle(i) as box i reaches its cell. Only a settled box is left out, and only when its six
// neighbours have settled too. A board built without an intro counts as settled.
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class PillarLevel;

class BoxCulling final : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

    // No box of the current board is in its place yet.
    void Unsettle();
    // Box `index` of PillarLevel::BoxItems is in its cell (and every box, for SettleAll).
    void Settle(std::size_t index);
    void SettleAll();

    // The boxes left out by the last recompute.
    int culledCount() const { return _culled; }

private:
    struct Board {
        std::size_t boxes = 0;
        int remain = -1;
        int skin = -1;
        bool operator==(const Board&) const = default;
    };
    Board Current() const;
    void Recompute();

    PillarLevel* _level = nullptr;
    Board _board;
    std::vector<std::uint8_t> _settled;    // per BoxItems entry
    std::vector<std::uint8_t> _culledNow;  // per BoxItems entry: its looks are marked
    int _markedSkin = -1;
    bool _dirty = true;
    int _culled = 0;
};
