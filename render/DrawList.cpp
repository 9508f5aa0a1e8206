#include "render/DrawList.h"

#include "engine/graphics/GroundShadow.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace {
// A piece this faint is not drawn at all.
constexpr float MIN_VISIBLE_ALPHA = 1.0f / 255.0f;
// The rounding of the box mesh (MeshFactory::BOX_BEVEL), in the box's units.
constexpr float BOX_BEVEL_UNITS = 0.12f;

GeometryKind GeometryOf(MeshKind mesh) {
    switch (mesh) {
        case MeshKind::Box:
        case MeshKind::Cube: return GeometryKind::RoundedCube;
        case MeshKind::Sphere: return GeometryKind::Sphere;
        case MeshKind::Quad: return GeometryKind::Quad;
    }
    return GeometryKind::RoundedCube;
}
}  // namespace

void DrawList::SetDetail(float pixelsPerUnit, float perspective) {
    _pixelsPerUnit = pixelsPerUnit;
    _perspective = perspective;
}

void DrawList::Clear() {
    for (auto& bucket : _buckets) bucket.clear();
    for (auto& origins : _origins) origins.clear();
    _instances.clear();
    _batches.clear();
    _shadows.clear();
    _boxInstances = 0;
    _culledBoxes = 0;
    _cheaperBoxes = 0;
}

std::size_t DrawList::Slot(GeometryKind geometry, bool transparent) const {
    return static_cast<std::size_t>(geometry) * 2 + (transparent ? 1 : 0);
}

void DrawList::Put(GeometryKind geometry, bool transparent, const MeshInstance& instance, Origin origin) {
    const std::size_t slot = Slot(geometry, transparent);
    _buckets[slot].push_back(instance);
    if (transparent) _origins[slot].push_back(origin);
}

void DrawList::Collect(const Scene& scene, const glm::vec3& cameraPosition) {
    Clear();
    _cameraPosition = cameraPosition;
    // The registries list exactly the active, enabled renderers and emitters.
    for (const MeshRenderer* renderer : ComponentRegistry<MeshRenderer>::Items(scene)) {
        if (!renderer->gameObject().isDestroying()) Add(*renderer);
    }
    for (const ParticleEmitter* emitter : ComponentRegistry<ParticleEmitter>::Items(scene)) {
        if (!emitter->gameObject().isDestroying()) Add(*emitter);
    }
    for (const GroundShadow* shadow : ComponentRegistry<GroundShadow>::Items(scene)) {
        if (!shadow->gameObject().isDestroying()) Add(*shadow);
    }

    // Wider shadows first, so a small dark one lies on a wide patch of light ground.
    std::stable_sort(_shadows.begin(), _shadows.end(),
                     [](const ShadowInstance& a, const ShadowInstance& b) { return a.radius > b.radius; });

    for (std::size_t pass = 0; pass < 2; ++pass) {
        const bool transparent = pass == 1;
        for (std::size_t kind = 0; kind < GEOMETRY_KIND_COUNT; ++kind) {
            const std::size_t slot = Slot(static_cast<GeometryKind>(kind), transparent);
            const auto& bucket = _buckets[slot];
            if (bucket.empty()) continue;
            if (transparent) SortBackToFront(slot, cameraPosition);
            _batches.push_back({static_cast<GeometryKind>(kind), transparent, _instances.size(), bucket.size()});
            _instances.insert(_instances.end(), bucket.begin(), bucket.end());
        }
    }
}

void DrawList::Add(const MeshRenderer& renderer) {
    const Material& material = renderer.material;
    if (material.color.a < MIN_VISIBLE_ALPHA) return;
    if (renderer.occluded && _detail.leaveOutHidden) {
        if (renderer.mesh == MeshKind::Box) ++_culledBoxes;
        return;
    }
    // The dots texture is see-through between its dots, its alpha their strength: it is drawn
    // blended with the opaque meshes, farthest back, not faded and sorted with the transparent.
    const bool dotted = material.mainTexture == MaterialTexture::Dots;
    const bool transparent = material.transparent || (!dotted && material.color.a < 1.0f);
    MeshInstance instance;
    instance.model = renderer.transform().localToWorldMatrix();
    instance.color = material.color;
    // The surface's third value picks the face marks: 1 the box's arrows, 2 the unlit dots
    // texture, whose scale and offset then ride in the values a lit surface would use.
    const float marks = renderer.mesh == MeshKind::Box ? 1.0f : dotted ? 2.0f : 0.0f;
    instance.surface = {dotted ? material.mainTextureScale : material.smoothness, material.metalness, marks,
                        dotted ? material.mainTextureOffset.x : static_cast<float>(material.pattern)};
    instance.emission = glm::vec4(material.emission, dotted ? material.mainTextureOffset.y : 0.0f);
    GeometryKind geometry = GeometryOf(renderer.mesh);
    if (geometry == GeometryKind::RoundedCube && _pixelsPerUnit > 0.0f) {
        // The rounding's radius on the screen: the box's size times the pixels a unit covers there.
        const float scale = glm::length(glm::vec3(instance.model[0]));
        const float distance = glm::length(glm::vec3(instance.model[3]) - _cameraPosition);
        const float pixels = _pixelsPerUnit * (_perspective > 0.0f ? 1.0f / std::max(distance, 0.001f) : 1.0f);
        const float radius = BOX_BEVEL_UNITS * scale * pixels;
        if (radius < _detail.farBevelPixels) {
            geometry = GeometryKind::RoundedCubeFar;
        } else if (radius < _detail.midBevelPixels) {
            geometry = GeometryKind::RoundedCubeMid;
        }
        // Only boxes count: the tutorial's highlight and other rounded shapes are not boxes drawn.
        if (geometry != GeometryKind::RoundedCube && renderer.mesh == MeshKind::Box) ++_cheaperBoxes;
    }
    Put(geometry, transparent, instance, {renderer.gameObject().creationOrder(), 0});
    if (renderer.mesh == MeshKind::Box) ++_boxInstances;
}

void DrawList::Add(const ParticleEmitter& emitter) {
    const std::uint64_t object = emitter.gameObject().creationOrder();
    std::uint32_t number = 0;
    for (const ParticleEmitter::Particle& piece : emitter.particles()) {
        ++number;
        const float alpha = piece.color.a * piece.opacity;
        if (alpha < MIN_VISIBLE_ALPHA) continue;
        MeshInstance instance;
        instance.model = glm::translate(glm::mat4(1.0f), piece.position) * glm::mat4_cast(piece.rotation) *
                         glm::scale(glm::mat4(1.0f), glm::vec3(piece.size, 1.0f));
        instance.color = glm::vec4(glm::vec3(piece.color), alpha);
        instance.surface = {0.4f, 0.0f, 0.0f, 0.0f};
        Put(GeometryKind::Quad, alpha < 1.0f, instance, {object, number});
    }
}

void DrawList::Add(const GroundShadow& shadow) {
    if (shadow.radius <= 0.0f || shadow.color.a < MIN_VISIBLE_ALPHA) return;
    _shadows.push_back({shadow.transform().position(), shadow.radius, shadow.color});
}

void DrawList::SortBackToFront(std::size_t slot, const glm::vec3& cameraPosition) {
    std::vector<MeshInstance>& bucket = _buckets[slot];
    const std::vector<Origin>& origins = _origins[slot];
    _order.clear();
    for (std::size_t i = 0; i < bucket.size(); ++i) {
        const glm::vec3 offset = glm::vec3(bucket[i].model[3]) - cameraPosition;
        _order.push_back({glm::dot(offset, offset), origins[i], static_cast<std::uint32_t>(i)});
    }
    // Farthest first; equal distances in the order the objects were made (an emitter's pieces in
    // their own order), so the picture does not flicker when a renderer is switched off and on.
    std::stable_sort(_order.begin(), _order.end(), [](const Ranked& a, const Ranked& b) {
        if (a.distance != b.distance) return a.distance > b.distance;
        if (a.origin.object != b.origin.object) return a.origin.object < b.origin.object;
        return a.origin.piece < b.origin.piece;
    });
    _sorted.clear();
    for (const Ranked& ranked : _order) _sorted.push_back(bucket[ranked.index]);
    bucket.swap(_sorted);
}
