/*
 * Stores the container's rotation and position and the camera's field of view when a level begins
 * loading, and eases back to them on a double tap. RememberStart fills the target, ResetView
 * records where the ease begins, and Step blends the two as one tween runs from 0 to 1. The tween
 * carries this component as its owner, which is how StopEase and LateUpdate find it to kill it.
 */
#include "camera/PillarViewReset.h"

#include "camera/PillarActionData.h"
#include "engine/input/GestureSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "progression/GameEvents.h"

void PillarViewReset::Awake() {
    _actionData = gameObject().GetComponent<PillarActionData>();
    // The container wakes with its first level, before that level's start is announced.
    GameEvents::LevelBeginLoading.Add([this](int) { RememberStart(); }, this);
    if (GestureSystem* gestures = scene().GetService<GestureSystem>()) {
        gestures->EmptyDoubleTapped.Add(
            [this](glm::vec2) {
                // The subscription lasts until OnDestroy, also while the container is inactive, so
                // the check is made at each tap.
                if (gameObject().activeInHierarchy()) ResetView();
            },
            this);
    }
}

void PillarViewReset::Start() {
    if (!zoomCamera) zoomCamera = Camera::main(scene());
    // Covers a container that has heard no level start before its first frame; a view already
    // remembered is kept.
    if (!_known) RememberStart();
}

void PillarViewReset::OnDestroy() {
    GameEvents::LevelBeginLoading.RemoveOwner(this);
    if (GestureSystem* gestures = scene().GetService<GestureSystem>()) gestures->EmptyDoubleTapped.RemoveOwner(this);
}

void PillarViewReset::RememberStart() {
    // Step reads _start live, so an ease still running would head for the new view as soon as it
    // is overwritten.
    StopEase();
    if (!zoomCamera) zoomCamera = Camera::main(scene());
    _start.rotation = transform().localRotation();
    _start.localPosition = transform().localPosition();
    const Camera* camera = zoomCamera.get();
    _start.fieldOfView = camera ? camera->fieldOfView : 0.0f;
    _known = true;
}

void PillarViewReset::ResetView() {
    if (!_known) return;
    StopEase();
    _from.rotation = transform().localRotation();
    _from.localPosition = transform().localPosition();
    const Camera* camera = zoomCamera.get();
    _from.fieldOfView = camera ? camera->fieldOfView : 0.0f;
    _easing = true;
    Tweens(*this)
        .To([] { return 0.0f; }, [this](float t) { Step(t); }, 1.0f, EASE_SECONDS, this)
        .SetLink(gameObject())
        .OnComplete([this] { _easing = false; });
}

void PillarViewReset::Step(float t) {
    // A gesture claimed the view this frame: it has it from now on.
    if (!_easing || (_actionData && _actionData->inputAction != PillarInputActions::None)) {
        _easing = false;
        return;
    }
    transform().SetLocalRotation(glm::slerp(_from.rotation, _start.rotation, t));
    transform().SetLocalPosition(glm::mix(_from.localPosition, _start.localPosition, t));
    // An orthographic camera keeps its field of view. Otherwise, with 60 at the level's start and
    // 40 when the ease began, t = 0.5 gives 50.
    if (Camera* camera = zoomCamera.get(); camera && !camera->orthographic) {
        camera->fieldOfView = glm::mix(_from.fieldOfView, _start.fieldOfView, t);
    }
}

void PillarViewReset::StopEase() {
    _easing = false;
    Tweens(*this).Kill(this);
}

// A finger that turns, zooms or pans has the last word: the ease leaves the view to it.
void PillarViewReset::LateUpdate() {
    if (_actionData && _actionData->inputAction != PillarInputActions::None && Tweens(*this).Kill(this) > 0) _easing = false;
}
