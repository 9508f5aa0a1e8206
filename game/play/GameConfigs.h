#pragma once
// The tuning of level play: from which level each camera gesture works, camera and gesture
// speeds, and the box animations. The lock flags are rewritten at every level start from the
// min...Level values and the level number.
#include "engine/scene/Component.h"
#include "play/BoxConfigs.h"

#include <glm/vec2.hpp>

class GameConfigs final : public Component {
public:
    // No box in a cell (BoxIndexes), and the code of an empty cell (BoxesData).
    static constexpr int InvaliIndex = -1;
    static constexpr int EmptyBox = 0;

    bool lockedPillarRotation = false;
    float pillarRotationSpeed = 100.0f;
    int minRotationLevel = 5;
    float DragThreshold = 10.0f;  // nothing reads it
    BoxConfigs boxConfigs;
    int NumberMoveBonus = 5;  // nothing reads it
    bool lockedZoom = false;
    int minZoomLevel = 11;
    float zoomThreshold = 0.88f;   // nothing reads it
    float zoomMinFOV = 12.0f;      // degrees
    float zoomDefaultFOV = 30.0f;  // set at every level start
    float zoomMaxFOV = 100.0f;
    float zoomCameraSpeed = 100.0f;  // how fast the field of view follows the pinch, per second
    float zoomModifier = 1.2f;       // field-of-view change per unit of pinch
    bool lockedMovePillar = false;
    int minMoveLevel = 11;
    float pillarMoveSpeed = 1.0f;
    glm::vec2 minPillarViewPoint{0.0f, 0.2f};  // viewport bounds of the pillar's centre when panned
    glm::vec2 maxPillarViewPoint{1.0f, 0.8f};
};
