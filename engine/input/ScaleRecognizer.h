#pragma once
// The pinch: two fingers moving apart or together. Create it, set StateUpdated, and register
// it with the scene's GestureSystem (which runs it while the creator keeps it alive).
//
// It follows exactly two fingers. It begins once the distance between them has changed by
// thresholdPoints since they both came down; from then on each frame in which either finger
// moves is one Executing update. A third finger, or one of the two lifting, ends it.
#include "engine/input/GestureRecognizer.h"

#include <functional>
#include <vector>

class ScaleRecognizer : public GestureRecognizer {
public:
    std::function<void(ScaleRecognizer&)> StateUpdated;
    // The size of scaleMultiplierRange()'s steps.
    float zoomSpeed = 1.0f;

    // Finger distance now over finger distance at the previous update: above 1 while they
    // spread, below 1 while they close.
    float scaleMultiplier() const { return _scaleMultiplier; }
    // Signed: scaleMultiplier * zoomSpeed while spreading, -zoomSpeed / scaleMultiplier while
    // closing, 0 when unchanged.
    float scaleMultiplierRange() const;
    float distance() const { return _previousDistance; }  // between the fingers, pixels

protected:
    void Update(const std::vector<Touch>& downTouches, const GestureSystem& system) override;
    void Reset() override;
    void NotifyStateUpdated() override {
        if (StateUpdated) StateUpdated(*this);
    }

private:
    std::vector<int> _fingers;
    float _startDistance = 0.0f;
    float _previousDistance = 0.0f;
    float _scaleMultiplier = 1.0f;
};
