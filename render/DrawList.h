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

// Cheaper forms of the rounded box, for boxes that cover few pixels: RoundedCubeMid has plain
// corners (its rounded edges keep every step), RoundedCubeFar fewer steps on its rounded edges too.
enum class GeometryKind { RoundedCube, Sphere, Quad, RoundedCubeFar, RoundedCubeMid };
inline constexpr std::size_t GEOMETRY_KIND_COUNT = 5;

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

// What the draw list may leave out or simplify where no one can tell; both off draws every box
// with the full mesh (the benchmarks and picture tests compare against that).
struct DrawDetail {
    // Where the cheaper forms stay within half a pixel of the full box (plain corners within 4 %
    // of the rounding's radius, fewer steps within 8 %): the picture changes only where an
    // outline moves by less than that, which no eye sees on a phone's screen. Fewer steps also
    // light the rounded edges a little differently along their length, so they wait for 3 px.
    static constexpr float MID_BEVEL_PIXELS = 12.0f;
    static constexpr float FAR_BEVEL_PIXELS = 3.0f;
    // Boxes the game marks occluded (MeshRenderer::occluded: no view sees them) are left out.
    bool leaveOutHidden = true;
    // A rounded box whose rounding's radius covers fewer pixels than these on the screen takes a
    // cheaper mesh: GeometryKind::RoundedCubeMid below the first, RoundedCubeFar below the second;
    // 0: never.
    float midBevelPixels = MID_BEVEL_PIXELS;
    float farBevelPixels = FAR_BEVEL_PIXELS;
};

class DrawList {
public:
    // Walks the active objects of the scene. Transparent instances are sorted back to front as
    // seen from cameraPosition; opaque batches come first.
    void Collect(const Scene& scene, const glm::vec3& cameraPosition);
    // From the next Collect on, rounded boxes whose rounding covers few pixels on the screen take
    // a cheaper mesh (see DrawDetail); pixelsPerUnit 0 (the default) keeps the full one
    // everywhere. See RenderView for the two values.
    void SetDetail(float pixelsPerUnit, float perspective);
    void SetDetail(const DrawDetail& detail) { _detail = detail; }
    const DrawDetail& detail() const { return _detail; }
    void Clear();

    const std::vector<MeshInstance>& instances() const { return _instances; }
    const std::vector<DrawBatch>& batches() const { return _batches; }
    // The ground shadows, apart from the meshes: they count as no instance and no box.
    const std::vector<ShadowInstance>& shadows() const { return _shadows; }
    // How many of the instances are the game's boxes (MeshKind::Box), whatever their look.
    std::size_t boxInstances() const { return _boxInstances; }
    // How many boxes were left out because the game marked them occluded (no view sees them).
    std::size_t culledBoxes() const { return _culledBoxes; }
    // How many boxes took a cheaper mesh (either).
    std::size_t cheaperBoxes() const { return _cheaperBoxes; }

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
    std::size_t _cheaperBoxes = 0;
    DrawDetail _detail;
    glm::vec3 _cameraPosition{0.0f};
    float _pixelsPerUnit = 0.0f;
    float _perspective = 1.0f;
};
