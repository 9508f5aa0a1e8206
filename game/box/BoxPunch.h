#pragma once
// The bump of a blocked box, pure presentation: no cell of the level's data changes.
//
// - Room in front (the first cell of the path is empty): the approach. The box slides up to the
//   first box in its way, stopping one cell short, and comes back; InvalidTapButMoveable is raised.
// - The obstacle right in front: the punch. The box jolts along its direction of travel and back,
//   then the jolt passes down the line of boxes in front of it, one after another, for at most
//   PunchMax boxes, stopping at the first gap or at a box already in a bump. BoxCollide is raised
//   at once and then every PunchDuration seconds, once per pushed box.
//
// Either way the nearest box on the path, the one in the way, flashes (BoxFlash).
//
// Every box in a bump has IsPunching set until the bump has finished, so taps on it are ignored.
#include "box/IBoxOnInvalidTouch.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenSequence.h"
#include "levels/MoveDirections.h"

#include <glm/vec3.hpp>

class BoxItem;

class BoxPunch final : public Component, public IBoxOnInvalidTouch {
public:
    void Awake() override;
    void OnDestroy() override;
    void OnInvalidTouch() override;

    // The axis of the jolt: the direction of travel for every direction, so a blocked box jolts
    // toward what blocks it; (-1, 0, 0) for a code outside 1 to 6.
    static glm::vec3 GetPunchDir(MoveDirections direction);

    // The nearest box on this box's path, or null when the path holds none.
    BoxItem* FirstBoxOnPath() const;

private:
    void MoveTo();
    void PunchAnim();
    static void RaiseEventBoxCollide();

    BoxItem* _boxItem = nullptr;
    TweenSequence _punchSequence;  // the running approach, or empty
};
