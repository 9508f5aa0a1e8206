#pragma once
// What the 3D pass draws this frame, gathered from the scene without changing it: one instance
// per visible mesh renderer or confetti piece, grouped into batches that each take one instanced
// draw. Materials travel with the instances, so the number of batches depends on the kinds of
// geometry on screen, never on the number of boxes or of looks.
#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class Scene;
class MeshRenderer;
class ParticleEmitter;
class GroundShadow;

// RoundedCubeFar: the same rounded box with fewer steps on its rounded edges, for boxes that
// cover few pixels.
enum class GeometryKind { RoundedCube, Sphere, Quad, RoundedCubeFar };
inline constexpr std::size_t GEOMETRY_KIND_COUNT = 4;

// The per-instance data of the mesh shader, in its attribute order.
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 surface{0.0f};   // smoothness, metalness, marks (0 none, 1 arrows, 2 dots texture),
                               // SurfacePattern (dots texture: its offset x)
    glm::vec4 emission{0.0f};  // rgb, dots texture offset y (with dots, smoothness holds their scale)
};

// A soft round shadow on the ground (GroundShadow), drawn under the meshes.
struct ShadowInstance {
    glm::vec3 centre{0.0f};  // world space; the shadow lies in the horizontal plane through it
    float radius = 0.0f;
    glm::vec4 color{0.0f};  // sRGB; alpha the darkness at the centre
};

struct DrawBatch {
    GeometryKind geometry = GeometryKind::RoundedCube;
    bool transparent = false;
    std::size_t first = 0;  // into instances()
    std::size_t count = 0;
};

class DrawList {
public:
    // Walks the active objects of the scene. Transparent instances are sorted back to front as
    // seen from cameraPosition; opaque batches come first.
    void Collect(const Scene& scene, const glm::vec3& cameraPosition);
    // From the next Collect on, rounded boxes whose rounded edges cover fewer than
    // FAR_BEVEL_PIXELS on the screen take the cheaper mesh; pixelsPerUnit 0 (the default) keeps
    // the full one everywhere. See RenderView for the two values.
    void SetDetail(float pixelsPerUnit, float perspective);
    static constexpr float FAR_BEVEL_PIXELS = 3.0f;
    void Clear();

    const std::vector<MeshInstance>& instances() const { return _instances; }
    const std::vector<DrawBatch>& batches() const { return _batches; }
    // The ground shadows, apart from the meshes: they count as no instance and no box.
    const std::vector<ShadowInstance>& shadows() const { return _shadows; }
    // How many of the instances are the game's boxes (MeshKind::Box), whatever their look.
    std::size_t boxInstances() const { return _boxInstances; }
    // How many boxes were left out because the game marked them occluded (no view sees them).
    std::size_t culledBoxes() const { return _culledBoxes; }

private:
    // Which object an instance belongs to (its creation order) and, for a particle, which piece
    // of its emitter: the order of blended instances at equal distances, the same every frame
    // whatever happens to the registries' order.
    struct Origin {
        std::uint64_t object = 0;
        std::uint32_t piece = 0;
    };
    struct Ranked {
        float distance;
        Origin origin;
        std::uint32_t index;
    };

    void Add(const MeshRenderer& renderer);
    void Add(const ParticleEmitter& emitter);
    void Add(const GroundShadow& shadow);
    void Put(GeometryKind geometry, bool transparent, const MeshInstance& instance, Origin origin);
    std::size_t Slot(GeometryKind geometry, bool transparent) const;
    void SortBackToFront(std::size_t slot, const glm::vec3& cameraPosition);

    std::array<std::vector<MeshInstance>, 2 * GEOMETRY_KIND_COUNT> _buckets;
    std::array<std::vector<Origin>, 2 * GEOMETRY_KIND_COUNT> _origins;  // kept for blended buckets
    std::vector<Ranked> _order;
    std::vector<MeshInstance> _sorted;
    std::vector<MeshInstance> _instances;
    std::vector<DrawBatch> _batches;
    std::vector<ShadowInstance> _shadows;
    std::size_t _boxInstances = 0;
    std::size_t _culledBoxes = 0;
    glm::vec3 _cameraPosition{0.0f};
    float _pixelsPerUnit = 0.0f;
    float _perspective = 1.0f;
};
