#pragma once
// Touch queries over the scene's touch input, for the camera behaviours. No state of its own;
// a scene without touch input has no touches.
#include "engine/input/Touch.h"

#include <glm/glm.hpp>

class Scene;

class PillarInput {
public:
    static int GetTouchCount(const Scene& scene);
    // The screen position of touch `index` (pixels, origin bottom left), or (0, 0) when there is
    // no such touch.
    static glm::vec2 GetTouchPosition(const Scene& scene, int index);
    // The platform's id of the finger of touch `index`, or -1 when there is no such touch.
    static int GetTouchFingerId(const Scene& scene, int index);
    // False with `phase` Ended when there is no touch at all (or none at `index`); otherwise
    // true with the phase of touch `index`.
    static bool GetTouchPhase(const Scene& scene, int index, TouchPhase& phase);
};
