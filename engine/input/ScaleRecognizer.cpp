#include "engine/input/ScaleRecognizer.h"

#include "engine/input/GestureSystem.h"

#include <algorithm>
#include <cmath>

namespace {
// Two fingers closer than this count as this far apart, so the ratio stays finite.
constexpr float MIN_DISTANCE_PIXELS = 1.0f;
}  // namespace

float ScaleRecognizer::scaleMultiplierRange() const {
    if (_scaleMultiplier > 1.0f) return _scaleMultiplier * zoomSpeed;
    if (_scaleMultiplier < 1.0f) return -zoomSpeed / _scaleMultiplier;
    return 0.0f;
}

void ScaleRecognizer::Reset() {
    _fingers.clear();
    _scaleMultiplier = 1.0f;
}

void ScaleRecognizer::Update(const std::vector<Touch>& downTouches, const GestureSystem& system) {
    if (!enabled || downTouches.size() != 2) {
        Stop();
        return;
    }
    const float distanceNow = std::max(glm::distance(downTouches[0].position, downTouches[1].position), MIN_DISTANCE_PIXELS);
    if (FingerIds(downTouches) != _fingers) {
        // A new pair: the old one (if any) ends, and the new one is watched from here.
        Stop();
        _fingers = FingerIds(downTouches);
        _startDistance = _previousDistance = distanceNow;
        SetFingers(2, Centre(downTouches));
        return;
    }
    SetFingers(2, Centre(downTouches));
    if (!AnyMoved(downTouches)) return;
    _scaleMultiplier = distanceNow / _previousDistance;
    _previousDistance = distanceNow;
    if (state() == GestureState::Possible) {
        const bool farEnough = std::abs(distanceNow - _startDistance) >= thresholdPoints * system.pixelsPerPoint();
        if (farEnough && system.CanBegin(*this)) SetState(GestureState::Began);
        return;
    }
    SetState(GestureState::Executing);
}
