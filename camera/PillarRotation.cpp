/*
 * Turns the pillar with a one-finger drag. Update turns it by the finger's movement since
 * _prevPos, and LateUpdate then stores the new point; storing it before Update would make every
 * delta zero. The inputAction slot in PillarActionData is claimed before turning and released once
 * the touch count is no longer one.
 */
#include "camera/PillarRotation.h"

#include "camera/PillarActionData.h"
#include "camera/PillarInput.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "play/GameConfigs.h"
#include "progression/GameEvents.h"

void PillarRotation::Awake() { _actionData = gameObject().GetComponent<PillarActionData>(); }

void PillarRotation::Start() {
    _transform = &transform();
    if (!cameraTransform) {
        if (Camera* camera = Camera::main(scene())) cameraTransform = &camera->transform();
    }
}

glm::vec3 PillarRotation::TouchPoint() const { return glm::vec3(PillarInput::GetTouchPosition(scene(), 0), 0.0f); }

void PillarRotation::Update() {
    if (!Configs || Configs->lockedPillarRotation || !_actionData || !_transform) return;
    TouchPhase phase = TouchPhase::Ended;
    if (PillarInput::GetTouchCount(scene()) != 1 || !PillarInput::GetTouchPhase(scene(), 0, phase) ||
        phase != TouchPhase::Moved) {
        return;
    }
    if (!_actionData->Allows(PillarInputActions::Rotate)) return;
    _actionData->inputAction = PillarInputActions::Rotate;

    _positionDelta = (TouchPoint() - _prevPos) * MOVE_SCALE;
    const Transform* camera = cameraTransform.get();
    const glm::vec3 right = camera ? camera->right() : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = camera ? camera->up() : glm::vec3(0.0f, 1.0f, 0.0f);
    const float step = Configs->pillarRotationSpeed * time().deltaTime;
    // Movement along the camera's right turns about y, movement along its up about x. With an
    // unturned camera a purely sideways drag has a zero dot product with up, so the second turn is
    // by 0.
    _transform->Rotate(glm::vec3(0.0f, -1.0f, 0.0f), glm::dot(_positionDelta, right) * step, rotateSpace);
    _transform->Rotate(glm::vec3(1.0f, 0.0f, 0.0f), glm::dot(_positionDelta, up) * step, rotateSpace);
    if (glm::length(_positionDelta) > 0.0f) GameEvents::OnRotate.Raise();
}

void PillarRotation::LateUpdate() {
    _prevPos = TouchPoint();
    // Only a Rotate claim is cleared, so a pinch or pan under way keeps the slot.
    if (_actionData && PillarInput::GetTouchCount(scene()) != 1 &&
        _actionData->inputAction == PillarInputActions::Rotate) {
        _actionData->inputAction = PillarInputActions::None;
    }
}

// A finger still down after switching away and back must not make the pillar jump.
void PillarRotation::OnApplicationFocus(bool) { _prevPos = TouchPoint(); }
