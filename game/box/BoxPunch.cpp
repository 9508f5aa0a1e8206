/*
 * Plays the answer to a blocked tap. OnInvalidTouch marks the box as punching, flashes the nearest
 * box in the way, then chooses PunchAnim or MoveTo by whether the first path cell is occupied.
 * Both find other boxes by going from a path cell through BoxIndexes to a slot in BoxItems.
 * IsPunching is the state shared between boxes: it is set before a box's tweens are built and
 * cleared when the sequence completes.
 */
#include "box/BoxPunch.h"

#include "box/BoxFlash.h"
#include "box/BoxItem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "play/PillarLevel.h"
#include "progression/GameEvents.h"

#include <glm/geometric.hpp>

#include <vector>

void BoxPunch::Awake() {
    _boxItem = gameObject().GetComponent<BoxItem>();
    _boxItem->AddBehaviour(*this);
}

void BoxPunch::OnDestroy() {
    // The approach's completion callback captures this, so the sequence must not keep running
    // after the component is gone.
    _punchSequence.Kill();
    _punchSequence = {};
}

glm::vec3 BoxPunch::GetPunchDir(MoveDirections direction) {
    if (!IsBoxCode(static_cast<int>(direction))) return {-1.0f, 0.0f, 0.0f};
    const MoveStep step = StepOf(direction);
    return {static_cast<float>(step.Dx), static_cast<float>(step.Dy), static_cast<float>(step.Dz)};
}

void BoxPunch::OnInvalidTouch() {
    // Both animations take the box's current position as the place to return to. Starting again in
    // the middle of a bump would make a displaced position its new home.
    if (_boxItem->IsPunching) return;
    const PillarLevel* level = _boxItem->pillarLevel;
    // The validator found an occupied cell in the path, so it is not empty.
    if (!level || _boxItem->Neighbors.empty()) return;
    const std::size_t first = static_cast<std::size_t>(_boxItem->Neighbors.front());
    _boxItem->IsPunching = true;
    if (BoxItem* blocker = FirstBoxOnPath()) {
        BoxFlash* flash = blocker->gameObject().GetComponent<BoxFlash>();
        (flash ? flash : blocker->gameObject().AddComponent<BoxFlash>())->Flash();
    }
    // Neighbors runs nearest first, so this tests the cell touching the box. Occupied means no
    // room to travel, hence the punch; otherwise the blocker is further along and the box can
    // approach it.
    if (first < level->BoxesData.size() && level->BoxesData[first] >= 1) {
        PunchAnim();
        return;
    }
    MoveTo();
    GameEvents::InvalidTapButMoveable.Raise();
}

BoxItem* BoxPunch::FirstBoxOnPath() const {
    const PillarLevel* level = _boxItem ? _boxItem->pillarLevel : nullptr;
    if (!level) return nullptr;
    for (const int cell : _boxItem->Neighbors) {
        const std::size_t index = static_cast<std::size_t>(cell);
        const int slot = index < level->BoxIndexes.size() ? level->BoxIndexes[index] : -1;
        // An empty cell is skipped, not taken as the end, because the blocker may stand beyond a
        // gap.
        if (slot < 0 || static_cast<std::size_t>(slot) >= level->BoxItems.size()) continue;
        if (BoxItem* box = level->BoxItems[static_cast<std::size_t>(slot)].get()) return box;
    }
    return nullptr;
}

void BoxPunch::MoveTo() {
    if (_punchSequence) return;
    const PillarLevel& level = *_boxItem->pillarLevel;
    const glm::vec3 start = transform().localPosition();
    const BoxItem* blocker = FirstBoxOnPath();
    const glm::vec3 obstacle = blocker ? blocker->transform().localPosition() : start;
    const float distance = glm::length(obstacle - start);
    // With no blocker, or one at the same position, the direction is zero. That avoids dividing by
    // zero and makes the travel zero as well, so the box stays in place.
    const glm::vec3 direction = distance > 0.00001f ? (obstacle - start) / distance : glm::vec3(0.0f);
    // Stop one cell short of the obstacle, touching it.
    const glm::vec3 travel = direction * (distance - 1.0f);
    const float speed = level.BoxTuning().MoveSpeed;
    // An obstacle 3 units away gives a travel of 2; at speed 10 the time is 0.2 s, so the way out
    // lasts about 0.17 s (0.2 / 1.2) and the way back about 0.13 s (0.2 / 1.5).
    const float time = speed > 0.0f ? glm::length(travel) / speed : 0.0f;

    TweenManager& tweens = Tweens(*this);
    Transform& box = transform();
    _punchSequence = tweens.Sequence()
                         .Append(tweens.LocalMove(box, start + travel, time / 1.2f))
                         .Append(tweens.LocalMove(box, start, time / 1.5f))
                         .SetLink(gameObject())
                         .OnComplete([this] {
                             _boxItem->IsPunching = false;
                             GameEvents::BoxStopMove.Raise(&transform());
                             _punchSequence.Kill();
                             // Emptying the handle lets a later blocked tap through the check at
                             // the top of MoveTo.
                             _punchSequence = {};
                         });
}

void BoxPunch::PunchAnim() {
    RaiseEventBoxCollide();
    const PillarLevel& level = *_boxItem->pillarLevel;
    const BoxConfigs& tuning = level.BoxTuning();
    const float duration = tuning.PunchDuration;
    // One offset, taken from the tapped box's direction, serves the whole line; the pushed boxes'
    // own directions play no part.
    const glm::vec3 jolt = GetPunchDir(_boxItem->MoveDir) * tuning.PunchStrength;

    TweenManager& tweens = Tweens(*this);
    Transform& box = transform();
    const glm::vec3 start = box.localPosition();
    TweenSequence punch =
        tweens.Sequence().Append(tweens.LocalMove(box, start + jolt, duration)).Append(tweens.LocalMove(box, start, duration));
    // Released together when the whole punch is over; a box torn down meanwhile is skipped.
    std::vector<Ref<BoxItem>> pushed{Ref<BoxItem>(_boxItem)};

    const std::vector<int>& path = _boxItem->Neighbors;
    // A negative PunchMax must become 0 before the cast, or it would turn into a huge limit. With
    // PunchMax 3 and five boxes in a row, the first three are pushed.
    const std::size_t most = tuning.PunchMax > 0 ? static_cast<std::size_t>(tuning.PunchMax) : 0;
    for (std::size_t i = 0; i < path.size() && i < most; ++i) {
        const std::size_t cell = static_cast<std::size_t>(path[i]);
        const int slot = cell < level.BoxIndexes.size() ? level.BoxIndexes[cell] : -1;
        // Unlike FirstBoxOnPath, the walk ends at the first empty cell: the jolt passes only
        // between boxes that touch.
        if (slot < 0 || static_cast<std::size_t>(slot) >= level.BoxItems.size()) break;
        BoxItem* next = level.BoxItems[static_cast<std::size_t>(slot)].get();
        // A box in another bump may be away from its cell, so its position can't serve as home,
        // and its flag belongs to that other bump.
        if (!next || next->IsPunching) break;
        next->IsPunching = true;
        Transform& pushedBox = next->transform();
        const glm::vec3 home = pushedBox.localPosition();
        punch.Append(tweens.LocalMove(pushedBox, home + jolt, duration)).Append(tweens.LocalMove(pushedBox, home, duration / 1.2f));
        pushed.emplace_back(next);
        // With a duration of 0.1 s, the first pushed box raises its event after 0.1 s and the
        // second after 0.2 s, following the one raised at once.
        scene().delayedCalls().After(duration * static_cast<float>(i + 1), RaiseEventBoxCollide,
                                     {true, nullptr, gameObject().weak_from_this()});
    }
    // The list is captured by value because the local one is gone long before the sequence ends.
    // It begins with the tapped box, which is released along with those it pushed.
    punch.OnComplete([pushed] {
        for (const Ref<BoxItem>& entry : pushed) {
            if (BoxItem* alive = entry.get()) alive->IsPunching = false;
        }
    });
}

void BoxPunch::RaiseEventBoxCollide() { GameEvents::BoxCollide.Raise(); }
