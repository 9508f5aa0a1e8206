#pragma once
// A half-line in world space: an origin and a unit direction.
#include <glm/glm.hpp>

#include <cmath>

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is normalised; a zero (or non-finite) direction is kept as zero, and such a
    // ray hits nothing.
    Ray(const glm::vec3& rayOrigin, const glm::vec3& rayDirection) : origin(rayOrigin) {
        const float length = glm::length(rayDirection);
        direction = (std::isfinite(length) && length > 0.0f) ? rayDirection / length : glm::vec3(0.0f);
    }

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};
