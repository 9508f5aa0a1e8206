/*
 * Keeps a ground shadow, and an optional wider light pool, under the boxes that remain. Events and
 * a changed box count mark the bounds as out of date; LateUpdate then scans the occupancy array
 * again, works out a target centre and radius from the container's pose, and eases the drawn
 * values towards it. The bounds are held in the container's space, so turning the pillar needs no
 * new scan. A new level or a hidden container sets _snap, which makes the next placement jump.
 */
#include "play/PillarShadow.h"

#include "engine/graphics/GroundShadow.h"
#include "engine/scene/Scene.h"
#include "play/PillarLevel.h"
#include "progression/GameEvents.h"

#include <algorithm>
#include <cmath>

namespace {
// The share of the way to a target covered in dt, for a change that covers most of it in `time`.
float Approach(float dt, float time) { return time > 0.0f ? 1.0f - std::exp(-3.0f * dt / time) : 1.0f; }
}  // namespace

void PillarShadow::Awake() {
    _shadow = gameObject().GetComponent<GroundShadow>();
    if (!_shadow) _shadow = gameObject().AddComponent<GroundShadow>();
    _shadow->color.a = 0.0f;
}

void PillarShadow::Start() {
    // A new level can have as many boxes as the last, which the count check in LateUpdate would
    // miss.
    GameEvents::LevelBeginLoading.Add([this](int) { _snap = _boundsStale = true; }, this);
    GameEvents::OnTakedBox.Add([this] { _boundsStale = true; }, this);
}

void PillarShadow::OnDestroy() {
    GameEvents::LevelBeginLoading.RemoveOwner(this);
    GameEvents::OnTakedBox.RemoveOwner(this);
}

bool PillarShadow::MeasureBounds() {
    const PillarLevel* playing = level.get();
    if (!playing) return false;
    const LevelData& data = playing->Data;
    const std::size_t cells = static_cast<std::size_t>(std::max(data.CellCount(), 0));
    if (playing->BoxesData.size() < cells) return false;
    // Low starts past the grid and high before it, so the first occupied cell sets both; high
    // still at -1 means none was found.
    glm::ivec3 low(data.Width, data.Height, data.Depth);
    glm::ivec3 high(-1);
    std::size_t index = 0;
    for (int y = 0; y < data.Height; ++y) {
        for (int x = 0; x < data.Width; ++x) {
            for (int z = 0; z < data.Depth; ++z, ++index) {
                if (playing->BoxesData[index] < 1) continue;
                low = glm::min(low, glm::ivec3(x, y, z));
                high = glm::max(high, glm::ivec3(x, y, z));
            }
        }
    }
    if (high.x < 0) return false;
    // The container sits at the grid's centre, so cell c lies at c - (size - 1) / 2 in its space.
    const glm::vec3 centre = (glm::vec3(data.Width, data.Height, data.Depth) - 1.0f) * 0.5f;
    // Half a cell each way takes cell centres to cell faces: with Width 3 and only x = 2 occupied,
    // centre.x is 1 and the bounds run from 0.5 to 1.5.
    _boundsMin = glm::vec3(low) - centre - 0.5f;
    _boundsMax = glm::vec3(high) - centre + 0.5f;
    return true;
}

PillarShadow::Placement PillarShadow::Place(const glm::mat4& containerToWorld, const glm::vec3& boundsMin,
                                            const glm::vec3& boundsMax, float gap, float spread) {
    // The pillar turns about the container's origin: no turn brings a corner lower than the
    // origin less the farthest corner's distance from it.
    const glm::vec3 pivot(containerToWorld[3]);
    const glm::vec3 middle = glm::vec3(containerToWorld * glm::vec4((boundsMin + boundsMax) * 0.5f, 1.0f));
    float reach = 0.0f;
    float across = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local((corner & 1) ? boundsMax.x : boundsMin.x, (corner & 2) ? boundsMax.y : boundsMin.y,
                              (corner & 4) ? boundsMax.z : boundsMin.z);
        const glm::vec3 world = glm::vec3(containerToWorld * glm::vec4(local, 1.0f));
        reach = std::max(reach, glm::length(world - pivot));
        across = std::max(across, glm::length(glm::vec2(world.x - middle.x, world.z - middle.z)));
    }
    // For bounds of -1 to 1 on each axis and an unturned, unscaled container at height 0.5, reach
    // is 1.732, so a gap of 0.25 puts the ground at -1.482; across is 1.414, so a spread of 1.2
    // gives radius 1.697.
    return {{middle.x, pivot.y - reach - gap, middle.z}, across * spread};
}

void PillarShadow::LateUpdate() {
    if (!_shadow) return;
    const Transform* container = boxesContainer.get();
    const PillarLevel* playing = level.get();
    GroundShadow* pool = lightPool.get();
    if (!container || !playing || !container->gameObject().activeInHierarchy()) {
        // Hidden with the pillar at once; the next showing fades in again.
        _alpha = 0.0f;
        _shadow->color.a = 0.0f;
        if (pool) pool->color.a = 0.0f;
        _snap = true;
        return;
    }
    if (_boundsStale || _measuredRemain != playing->BoxRemainCount) {
        _hasBoxes = MeasureBounds();
        _measuredRemain = playing->BoxRemainCount;
        _boundsStale = false;
    }
    const float dt = time().unscaledDeltaTime;
    // With no boxes left the last centre and radius stay, so the shadow fades out where it stood.
    if (_hasBoxes) {
        const Placement target = Place(container->localToWorldMatrix(), _boundsMin, _boundsMax, gap, spread);
        const float share = _snap ? 1.0f : Approach(dt, settleTime);
        _centre += (target.centre - _centre) * share;
        _radius += (target.radius - _radius) * share;
        if (_snap) _alpha = 0.0f;
        _snap = false;
    }
    const float targetAlpha = _hasBoxes ? darkness : 0.0f;
    _alpha += (targetAlpha - _alpha) * Approach(dt, fadeTime);
    transform().SetPosition(_centre);
    _shadow->radius = _radius;
    _shadow->color.a = _alpha;
    if (pool) {
        pool->transform().SetPosition(_centre);
        pool->radius = _radius * poolSpread;
        // Fades in step with the shadow: darkness 0.6, _alpha 0.3 and poolStrength 0.15 give
        // 0.075. The test avoids dividing by zero.
        pool->color.a = darkness > 0.0f ? poolStrength * _alpha / darkness : 0.0f;
    }
}
