#pragma once
// Where a ray met a collider.
#include <glm/glm.hpp>

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;  // valid until the end of the frame in which it was found
    glm::vec3 point{0.0f};            // in world space
    float distance = 0.0f;            // from the ray's origin, in world units
};
