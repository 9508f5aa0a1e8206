#pragma once
// Turns the pillar with one finger. Sits on the boxes container and turns it directly, every
// frame in which a single finger moves, by an angle proportional to how far the finger moved
// since the previous frame: no inertia, no limit. The distance is counted in points (1/160 inch,
// a CSS pixel on the page), not pixels, so the same finger travel turns the same angle on a 1x,
// 2x or 3x screen. The angle depends on the distance only, not on the frame rate:
// pillarRotationSpeed degrees per second at 60 frames a second, that is pillarRotationSpeed / 60
// degrees per unit of scaled movement (MOVE_SCALE units a point: with the default speed a
// phone's full width of 390 points turns about 180 degrees). When the finger left on the screen
// is another one than the previous frame's first (the first of two fingers lifted), the turn
// starts again from where it is. A finger moving right turns the side facing the camera to the
// right; a finger moving up turns it upward. Locked on the first levels
// (GameConfigs::lockedPillarRotation). Takes part in the camera input's slot as Rotate.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

class GameConfigs;
class PillarActionData;

class PillarRotation final : public Component {
public:
    // Scaling from points of finger movement to the movement the speed applies to: 0.28 * 100 / 60
    // = 0.47 degrees a point at the default speed. Chosen by playing: a swipe across a phone
    // turns the pillar half round, a short flick a box's side or two.
    static constexpr float MOVE_SCALE = 0.28f;
    // The frame time the speed is given for: each frame turns as a frame of this length would.
    static constexpr float REFERENCE_FRAME_TIME = 1.0f / 60.0f;

    Space rotateSpace = Space::World;  // the space of the two turning axes
    GameConfigs* Configs = nullptr;    // set by the game controller; nothing turns without it
    // The camera whose right and up axes the finger's movement is measured along; the main
    // camera's when still empty before the first frame.
    Ref<Transform> cameraTransform;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    glm::vec3 TouchPoint() const;
    void RememberTouch();

    glm::vec3 _prevPos{0.0f};        // the first touch at the end of the previous frame (pixels)
    int _prevFinger = -1;            // its finger, or -1 when there was none
    glm::vec3 _positionDelta{0.0f};  // the last frame's scaled finger movement
    Transform* _transform = nullptr;
    PillarActionData* _actionData = nullptr;
};
