/*
 * Slides a freed box by a tween on its transform. The level's tuning gives distance and speed, and
 * OnDestroy kills the tween so that it doesn't outlive the transform.
 */
#include "box/BoxMovement.h"

#include "box/BoxItem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "play/PillarLevel.h"
#include "progression/GameEvents.h"

void BoxMovement::Awake() {
    _boxData = gameObject().GetComponent<BoxItem>();
    _boxData->AddBehaviour(*this);
}

void BoxMovement::OnDestroy() {
    if (TweenManager* tweens = scene().GetService<TweenManager>()) tweens->Kill(&transform());
}

void BoxMovement::OnValidTouch() {
    Transform& box = transform();
    const glm::vec3 forward = box.forward();
    const BoxConfigs& tuning = _boxData->pillarLevel ? _boxData->pillarLevel->BoxTuning() : BoxConfigs{};
    const float distance = tuning.MoveMaxDistance;
    // Distance 20 at speed 10 takes 2 seconds; a speed of zero or less gives 0 instead of a
    // division by zero.
    const float duration = tuning.MoveSpeed > 0.0f ? distance / tuning.MoveSpeed : 0.0f;
    GameEvents::BoxStartMove.Raise(&box);
    Tweens(*this).Move(box, box.position() + forward * distance, duration);
    box.SetParent(nullptr, true);
}
