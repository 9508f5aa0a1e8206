#pragma once
// The pillar's shadow on the ground, so the pillar stands in a space instead of floating on the
// background: it places the GroundShadow on its own object every frame, after the pillar has
// been turned, zoomed or moved.
//
// The ground lies below the lowest point the pillar's boxes could reach by any turn about the
// container's origin (less `gap`), so it never moves while the player turns the pillar; the shadow is centred under the boxes' bounds and as wide as their turned
// footprint (`spread` times the farthest corner from the centre, across the ground). The bounds
// are those of the boxes still in the level: as boxes leave, the shadow narrows, settling in
// about `settleTime`; with no box left it fades out. It shows only while the boxes container
// does, and fades in with each new level. A second, wider GroundShadow (`lightPool`, in a light
// colour) may lie under it as the lit patch of ground the pillar stands over.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

class GroundShadow;
class PillarLevel;

class PillarShadow final : public Component {
public:
    Ref<Transform> boxesContainer;  // the turned parent of the boxes
    Ref<PillarLevel> level;         // whose occupancy tells where boxes remain
    float gap = 0.25f;              // world units between the pillar's reach and the ground
    float spread = 1.2f;
    float darkness = 0.6f;        // the shadow's alpha at its centre while boxes remain
    float settleTime = 0.12f;     // seconds for most of a change of place or size
    float fadeTime = 0.3f;        // seconds for most of a fade in or out
    Ref<GroundShadow> lightPool;  // optional: follows the shadow, `poolSpread` times as wide
    float poolSpread = 2.2f;
    float poolStrength = 0.15f;  // its alpha at the centre while boxes remain

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Where the shadow goes for the container's pose and the boxes' bounds in its space (cell
    // corners): the centre on the ground and the radius.
    struct Placement {
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
    };
    static Placement Place(const glm::mat4& containerToWorld, const glm::vec3& boundsMin, const glm::vec3& boundsMax, float gap,
                           float spread);

private:
    // The bounds of the remaining boxes in the container's space; false when none remains.
    bool MeasureBounds();

    GroundShadow* _shadow = nullptr;
    bool _snap = true;  // the next frame takes its place at once (a new level)
    bool _boundsStale = true;
    int _measuredRemain = -1;
    bool _hasBoxes = false;
    glm::vec3 _boundsMin{0.0f};
    glm::vec3 _boundsMax{0.0f};
    glm::vec3 _centre{0.0f};
    float _radius = 0.0f;
    float _alpha = 0.0f;
};
