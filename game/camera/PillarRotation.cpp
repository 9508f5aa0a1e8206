/*
 * Turns its own object by the drag of a single finger, measured from the touch stored at the end
 * of the previous frame. Update compares the current touch with that sample, applies two turns and
 * raises OnRotate; LateUpdate then stores the new sample and frees the shared action slot. The
 * order matters: a sample stored before Update ran would make the difference zero.
 */
#include "camera/PillarRotation.h"

#include "camera/PillarActionData.h"
#include "camera/PillarInput.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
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
    if (PillarInput::GetTouchCount(scene()) != 1 || !PillarInput::GetTouchPhase(scene(), 0, phase) || phase != TouchPhase::Moved) {
        return;
    }
    if (!_actionData->Allows(PillarInputActions::Rotate)) return;
    _actionData->inputAction = PillarInputActions::Rotate;

    // Another finger than the one measured last frame: nothing to measure its movement from.
    const bool sameFinger = PillarInput::GetTouchFingerId(scene(), 0) == _prevFinger;
    const Screen* screen = scene().GetService<Screen>();
    const float pixelsPerPoint = screen ? screen->pixelsPerPoint() : 1.0f;
    // At 2 pixels a point, a 20 pixel drag is 10 points, or 2.8 units of scaled movement. A
    // changed finger gives zero, or the pillar would jump by the distance between the two fingers.
    _positionDelta = sameFinger ? (TouchPoint() - _prevPos) / pixelsPerPoint * MOVE_SCALE : glm::vec3(0.0f);
    const Transform* camera = cameraTransform.get();
    const glm::vec3 right = camera ? camera->right() : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = camera ? camera->up() : glm::vec3(0.0f, 1.0f, 0.0f);
    const float step = Configs->pillarRotationSpeed * REFERENCE_FRAME_TIME;
    _transform->Rotate(glm::vec3(0.0f, -1.0f, 0.0f), glm::dot(_positionDelta, right) * step, rotateSpace);
    _transform->Rotate(glm::vec3(1.0f, 0.0f, 0.0f), glm::dot(_positionDelta, up) * step, rotateSpace);
    if (glm::length(_positionDelta) > 0.0f) GameEvents::OnRotate.Raise();
}

void PillarRotation::RememberTouch() {
    _prevPos = TouchPoint();
    _prevFinger = PillarInput::GetTouchFingerId(scene(), 0);
}

void PillarRotation::LateUpdate() {
    RememberTouch();
    // Frees the slot only when Rotate holds it, so another behaviour's claim is left alone. A
    // single finger resting still keeps the slot, as the count is still one.
    if (_actionData && PillarInput::GetTouchCount(scene()) != 1 && _actionData->inputAction == PillarInputActions::Rotate) {
        _actionData->inputAction = PillarInputActions::None;
    }
}

// A finger still down after switching away and back must not make the pillar jump.
void PillarRotation::OnApplicationFocus(bool) { RememberTouch(); }
