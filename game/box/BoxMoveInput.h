#pragma once
// The box's tap entry point. The box's tap recognizer calls OnTap once for every tap it
// recognises on the box. A tap is admitted only while the box is still in the level, is not in
// a bump and the level is OnPlay; anything else is ignored without notice or move charge. An
// admitted tap runs the box's touch handlers (the move validator), then the level's
// OnBoxTouched, which charges the move.
#include "engine/scene/Component.h"

class BoxItem;
class BoxRecycle;

class BoxMoveInput final : public Component {
public:
    void Awake() override;

    // What the tap recognizer calls; the gesture itself is not looked at.
    template <typename Gesture>
    void OnTap(const Gesture& /*gesture*/) {
        OnTap();
    }
    void OnTap();

private:
    BoxItem* _boxData = nullptr;
    BoxRecycle* _boxRecycle = nullptr;
};
