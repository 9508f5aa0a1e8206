#pragma once
// Ray casts against the box colliders of a scene, for picking what lies under a finger.
//
// Cost: every cast tests every enabled collider on an active object, one after another, with a
// slab test in the collider's own space (one affine inverse of its world matrix and six
// divisions). Picking among the 5,832 boxes of an 18 x 18 x 18 pillar is one such pass per tap,
// about half a millisecond on a desktop core; bench/PickingBench.cpp prints the figure.
#include "engine/core/Ray.h"
#include "engine/input/RaycastHit.h"

#include <limits>
#include <optional>
#include <vector>

class BoxCollider;
class Scene;

class Physics {
public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance, or nothing.
    static std::optional<RaycastHit> Raycast(const Scene& scene, const Ray& ray, float maxDistance = INFINITE_DISTANCE);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Scene& scene, const Ray& ray, float maxDistance = INFINITE_DISTANCE);

private:
    friend class BoxCollider;
    struct Registry;  // the enabled colliders of a scene, a scene service

    static void Add(BoxCollider& collider);
    static void Remove(BoxCollider& collider);
};
