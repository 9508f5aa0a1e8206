#pragma once
// Zooms the camera with a pinch and moves the pillar across the screen with a two-finger drag,
// from the OnZoom and OnPan game events (TouchManager raises them). Sits on the boxes container.
// Locked on the first levels (GameConfigs::lockedZoom, lockedMovePillar). Takes part in the
// camera input's slot as Zoom and Moving.
//
// Zoom: the field of view moves towards f - zoomModifier * Z by a blend of zoomCameraSpeed per
// second, kept within [zoomMinFOV, zoomMaxFOV]: spreading the fingers narrows it (zooms in).
// Pan: the container moves in the plane of the screen at its distance from the camera, by
// pillarMoveSpeed world units per pixel per second, and its origin never leaves the viewport
// area between minPillarViewPoint and maxPillarViewPoint. The container is expected under an
// unturned, unscaled parent at the origin: its local position is taken as a world point.
#include "engine/graphics/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class GameConfigs;
class PanRecognizer;
class PillarActionData;
class Transform;

class PillarZoomMove final : public Component {
public:
    Ref<Camera> zoomCamera;          // the main camera when still empty before the first frame
    GameConfigs* configs = nullptr;  // set by the game controller; nothing moves without it
    Ref<Transform> boxContainer;     // set by the game controller

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnZoom(float zoom);
    void OnPan(PanRecognizer* gesture);

    Transform* _transform = nullptr;
    PillarActionData* _actionData = nullptr;
    bool _listening = false;
};
