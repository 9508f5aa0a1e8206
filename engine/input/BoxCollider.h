#pragma once
// A box that rays can hit, for picking. The box is given in the object's own space (center and
// size), so it turns, scales and moves with the object's transform, parents included.
//
// Only colliders that are enabled, on active objects, take part: a collider joins the scene's
// physics when it is enabled and leaves it when it is disabled or destroyed.
#include "engine/core/Ray.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <optional>

class BoxCollider final : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    // The distance along the ray at which it enters the box, when that is within maxDistance.
    // A ray that starts inside the box does not hit it. A box squashed flat (a zero scale)
    // is hit by nothing.
    std::optional<float> Intersect(const Ray& ray, float maxDistance) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    std::size_t _physicsIndex = 0;  // its place in the scene's list of colliders
    bool _registered = false;
};
