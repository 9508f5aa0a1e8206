#include "engine/input/BoxCollider.h"

#include "engine/input/Physics.h"
#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Below this the box has no volume left in world space and cannot be inverted reliably.
constexpr float MIN_DETERMINANT = 1e-12f;
}  // namespace

void BoxCollider::OnEnable() { Physics::Add(*this); }
void BoxCollider::OnDisable() { Physics::Remove(*this); }

std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    if (!(maxDistance >= 0.0f) || ray.direction == glm::vec3(0.0f)) return std::nullopt;
    const glm::mat4& toWorld = transform().localToWorldMatrix();
    if (std::abs(glm::determinant(glm::mat3(toWorld))) < MIN_DETERMINANT) return std::nullopt;
    const glm::mat4 toLocal = glm::affineInverse(toWorld);
    // The map to local space is affine, so a point at distance t along the world ray is at
    // parameter t along the local one: the slab test's t is the world distance.
    const glm::vec3 origin(toLocal * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 direction(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 low = center - half;
    const glm::vec3 high = center + half;

    float enter = -INFINITY;
    float leave = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0.0f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        float t1 = (low[axis] - origin[axis]) / direction[axis];
        float t2 = (high[axis] - origin[axis]) / direction[axis];
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
    }
    if (!(enter <= leave) || enter < 0.0f || enter > maxDistance) return std::nullopt;
    return enter;
}
