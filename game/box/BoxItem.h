#pragma once
// A box of the level: its cell, its direction, its path and its state flags, and the arrays of
// its behaviours by handler interface, through which a tap, a validated move, a blocked move and
// a special touch are dispatched.
//
// The behaviours of a box sign up with its BoxItem when the box first becomes active: each one
// calls AddBehaviour(*this) from its Awake. Awake runs in attachment order, so every array lists
// its behaviours in the order they were attached to the box, and a behaviour is filed under each
// interface it implements (decided at compile time, so a level of thousands of boxes sets up
// without searching its components). A behaviour that implements no interface still signs up
// when other parts look for it here (BoxRecycle, BoxNeighbors).
#include "engine/core/SmallList.h"
#include "box/IBoxOnInvalidTouch.h"
#include "box/IBoxOnRecycle.h"
#include "box/IBoxOnTouch.h"
#include "box/IBoxOnValidTouch.h"
#include "box/IBoxSpecialTouch.h"
#include "engine/scene/Component.h"
#include "levels/MoveDirections.h"

#include <cstdint>
#include <type_traits>
#include <vector>

class BoxNeighbors;
class BoxRecycle;
class BoxTrail;
class PillarLevel;

class BoxItem final : public Component {
public:
    // Written once by the level builder.
    std::uint32_t DataIndex = 0;  // the cell index in the level's arrays
    MoveDirections MoveDir = MoveDirections::None;
    int x = 0;
    int y = 0;
    int z = 0;
    PillarLevel* pillarLevel = nullptr;
    // The path: the cell indexes in front of the box along MoveDir, nearest first, up to the
    // grid's face. Refilled in place by BoxNeighbors, never replaced.
    std::vector<int> Neighbors;
    bool IsSpecialBox = false;  // leaves without a path check
    bool IsPunching = false;    // in a bump: taps are ignored

    const SmallList<IBoxOnTouch>& OnTouchedHandles() const { return _onTouched; }
    const SmallList<IBoxOnValidTouch>& OnValidTouchHandles() const { return _onValidTouch; }
    const SmallList<IBoxOnInvalidTouch>& OnInvalidTouchHandles() const { return _onInvalidTouch; }
    const SmallList<IBoxSpecialTouch>& OnSpecialTouchHandles() const { return _onSpecialTouch; }
    const SmallList<IBoxOnRecycle>& RecycleHandles() const { return _recycle; }

    // Two boxes are equal when they sit in the same cell.
    bool Equals(const BoxItem& other) const { return other.x == x && other.y == y && other.z == z; }

    template <typename T>
    void AddBehaviour(T& behaviour);

    // The box's own BoxRecycle and BoxNeighbors: those that signed up, or found on the box when
    // asked before they did (a box torn down before it was ever shown). Null when the box has none.
    BoxRecycle* Recycle();
    BoxNeighbors* Path();
    // The box's BoxTrail once it has signed up (from its first frame on), else null.
    BoxTrail* SignedUpTrail() const { return _trailPart; }

private:
    SmallList<IBoxOnTouch> _onTouched;
    SmallList<IBoxOnValidTouch> _onValidTouch;
    SmallList<IBoxOnInvalidTouch> _onInvalidTouch;
    SmallList<IBoxSpecialTouch> _onSpecialTouch;
    SmallList<IBoxOnRecycle> _recycle;
    BoxRecycle* _recyclePart = nullptr;
    BoxNeighbors* _pathPart = nullptr;
    BoxTrail* _trailPart = nullptr;
};

template <typename T>
void BoxItem::AddBehaviour(T& behaviour) {
    if constexpr (std::is_base_of_v<IBoxOnInvalidTouch, T>) _onInvalidTouch.push_back(&behaviour);
    if constexpr (std::is_base_of_v<IBoxOnValidTouch, T>) _onValidTouch.push_back(&behaviour);
    if constexpr (std::is_base_of_v<IBoxOnTouch, T>) _onTouched.push_back(&behaviour);
    if constexpr (std::is_base_of_v<IBoxSpecialTouch, T>) _onSpecialTouch.push_back(&behaviour);
    if constexpr (std::is_base_of_v<IBoxOnRecycle, T>) _recycle.push_back(&behaviour);
    if constexpr (std::is_same_v<T, BoxRecycle>) _recyclePart = &behaviour;
    if constexpr (std::is_same_v<T, BoxNeighbors>) _pathPart = &behaviour;
    if constexpr (std::is_same_v<T, BoxTrail>) _trailPart = &behaviour;
}
