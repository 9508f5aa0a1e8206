#pragma once
// Takes a box out of the level: clears its cell from the level's data (RemoveBoxData) and
// disposes of its object (RecycleInTime). The one way any part of the game gets rid of a box.
#include "engine/scene/Component.h"

class BoxCollider;
class BoxItem;

class BoxRecycle final : public Component {
public:
    void Awake() override;

    // The box has left the level's data. Goes from false to true once.
    bool IsRemoved() const { return _isRemoved; }

    // Marks the box removed, switches its collider off and clears its cell: BoxesData 0,
    // BoxIndexes -1, BoxRemainCount one lower. A second call does not lower the count again.
    void RemoveBoxData();

    // Removes the box from the level's data if not done yet, then, once only: raises BoxStopMove,
    // stops every tween of the box's transform and destroys the box `delayTime` seconds later.
    void RecycleInTime(float delayTime);
    // The box leaves with its whole level: it counts as removed at once, without touching the
    // level's arrays (the next level's replace them). RecycleByCaller later does the rest of
    // RecycleInTime but the destruction, which the caller sees to; false when the box was on
    // its way out already (it goes at the time set then).
    void LeaveWithLevel() { _isRemoved = true; }
    bool RecycleByCaller();

private:
    BoxItem& Item();
    bool StopForGood();

    BoxItem* _boxItem = nullptr;
    BoxCollider* _collider = nullptr;
    bool _isRemoved = false;
    bool _inDestroy = false;
};
