/*
 * Applies pinch and pan events to the camera's field of view and the container's position, both
 * held within configured bounds. Each handler checks its lock and the shared action slot, claims
 * the slot and then makes one step scaled by the frame time. LateUpdate frees the slot once the
 * touch count is no longer two, so a gesture keeps it between its events.
 */
#include "camera/PillarZoomMove.h"

#include "camera/PillarActionData.h"
#include "camera/PillarInput.h"
#include "engine/input/PanRecognizer.h"
#include "engine/scene/Scene.h"
#include "play/GameConfigs.h"
#include "progression/GameEvents.h"

#include <algorithm>

namespace {
// Within [low, high]; bounds given the wrong way round from the editor still give a value
// between them instead of undefined behaviour.
float Between(float value, float low, float high) { return std::max(low, std::min(value, high)); }
}  // namespace

void PillarZoomMove::Awake() { _actionData = gameObject().GetComponent<PillarActionData>(); }

void PillarZoomMove::Start() {
    _transform = &transform();
    if (!zoomCamera) zoomCamera = Camera::main(scene());
    // A repeated Start must not add the handlers again, or each event would be applied twice.
    if (_listening) return;
    _listening = true;
    GameEvents::OnZoom.Add([this](float zoom) { OnZoom(zoom); }, this);
    GameEvents::OnPan.Add([this](PanRecognizer* gesture) { OnPan(gesture); }, this);
}

void PillarZoomMove::OnDestroy() {
    GameEvents::OnZoom.RemoveOwner(this);
    GameEvents::OnPan.RemoveOwner(this);
}

void PillarZoomMove::OnZoom(float zoom) {
    Camera* camera = zoomCamera.get();
    if (!configs || configs->lockedZoom || !_actionData || !camera) return;
    if (!_actionData->Allows(PillarInputActions::Zoom)) return;
    _actionData->inputAction = PillarInputActions::Zoom;

    const float from = camera->fieldOfView;
    const float target = from - configs->zoomModifier * zoom;
    // Capped at 1 so that a long frame cannot overshoot the target. With a speed of 10 and a frame
    // of 0.02 s the blend is 0.2: going from 60 towards 50 gives 58 before the bounds apply.
    const float blend = Between(configs->zoomCameraSpeed * time().deltaTime, 0.0f, 1.0f);
    camera->fieldOfView = Between(from + (target - from) * blend, configs->zoomMinFOV, configs->zoomMaxFOV);
}

void PillarZoomMove::OnPan(PanRecognizer* gesture) {
    const Camera* camera = zoomCamera.get();
    if (!configs || configs->lockedMovePillar || !_actionData || !camera || !gesture || !_transform) return;
    if (_actionData->inputAction == PillarInputActions::Zoom || _actionData->inputAction == PillarInputActions::Rotate) {
        return;
    }
    _actionData->inputAction = PillarInputActions::Moving;

    const float step = configs->pillarMoveSpeed * time().deltaTime;
    const glm::vec3 moved = _transform->localPosition() + glm::vec3(gesture->deltaX() * step, gesture->deltaY() * step, 0.0f);
    // Only x and y are limited; z passes through unchanged, so the conversion back keeps the
    // container at its depth from the camera.
    glm::vec3 viewport = camera->WorldToViewportPoint(moved);
    viewport.x = Between(viewport.x, configs->minPillarViewPoint.x, configs->maxPillarViewPoint.x);
    viewport.y = Between(viewport.y, configs->minPillarViewPoint.y, configs->maxPillarViewPoint.y);
    _transform->SetLocalPosition(camera->ViewportToWorldPoint(viewport));
}

void PillarZoomMove::LateUpdate() {
    if (!_actionData || PillarInput::GetTouchCount(scene()) == 2) return;
    if (_actionData->inputAction == PillarInputActions::Moving || _actionData->inputAction == PillarInputActions::Zoom) {
        _actionData->inputAction = PillarInputActions::None;
    }
}
