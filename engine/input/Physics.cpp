/*
 * Keeps one list of colliders per scene, held as a scene service, and answers ray casts by walking
 * it. The first Add creates the list, so a cast in a scene that never had one finds nothing. Each
 * listed collider stores its own slot, which lets Remove work without a search as long as both
 * functions keep slot and list in step.
 */
#include "engine/input/Physics.h"

#include "engine/input/BoxCollider.h"
#include "engine/scene/Scene.h"

#include <algorithm>

struct Physics::Registry {
    std::vector<BoxCollider*> colliders;  // unordered: removal swaps the last one in
};

void Physics::Add(BoxCollider& collider) {
    if (collider._registered) return;
    Scene& scene = collider.scene();
    Registry* registry = scene.GetService<Registry>();
    if (!registry) registry = &scene.AddService<Registry>();
    // Read before push_back, while the size still equals the slot the collider is about to fill.
    collider._physicsIndex = registry->colliders.size();
    collider._registered = true;
    registry->colliders.push_back(&collider);
}

void Physics::Remove(BoxCollider& collider) {
    if (!collider._registered) return;
    collider._registered = false;
    Registry* registry = collider.scene().GetService<Registry>();
    if (!registry) return;
    std::vector<BoxCollider*>& list = registry->colliders;
    const std::size_t index = collider._physicsIndex;
    if (index >= list.size() || list[index] != &collider) return;
    // Removing B from A, B, C, D moves D into slot 1 and leaves A, D, C. D's stored slot must
    // change too, or its own removal would fail the check above.
    list[index] = list.back();
    list[index]->_physicsIndex = index;
    list.pop_back();
}

std::optional<RaycastHit> Physics::Raycast(const Scene& scene, const Ray& ray, float maxDistance) {
    const Registry* registry = scene.GetService<Registry>();
    if (!registry) return std::nullopt;
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : registry->colliders) {
        // The reach shrinks with each nearer hit: after one at 5, later boxes are tested only up
        // to 5.
        const float reach = nearest ? nearest->distance : maxDistance;
        if (const std::optional<float> distance = collider->Intersect(ray, reach)) {
            // Of two boxes entered at the same distance, the one found first stays.
            if (nearest && *distance >= nearest->distance) continue;
            nearest = RaycastHit{collider, ray.GetPoint(*distance), *distance};
        }
    }
    return nearest;
}

std::vector<RaycastHit> Physics::RaycastAll(const Scene& scene, const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    const Registry* registry = scene.GetService<Registry>();
    if (!registry) return hits;
    for (BoxCollider* collider : registry->colliders) {
        if (const std::optional<float> distance = collider->Intersect(ray, maxDistance)) {
            hits.push_back({collider, ray.GetPoint(*distance), *distance});
        }
    }
    // Stable, so hits at equal distance keep list order, the same tie rule as in Raycast.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}
