#pragma once
// Fingers dragged together: the centre of the fingers moves. Create it, set StateUpdated, and
// register it with the scene's GestureSystem (which runs it while the creator keeps it alive).
//
// It follows between minimumNumberOfTouches and maximumNumberOfTouches fingers (a maximum
// below the minimum counts as the minimum). It begins once their centre has moved
// thresholdPoints from where it was when they came down; from then on each frame in which a
// finger moves is one Executing update, with the centre's movement since the previous one.
// A finger added or lifted within the range moves the centre without a jump; leaving the range
// ends the gesture.
#include "engine/input/GestureRecognizer.h"

#include <functional>
#include <vector>

class PanRecognizer : public GestureRecognizer {
public:
    std::function<void(PanRecognizer&)> StateUpdated;
    int minimumNumberOfTouches = 1;
    int maximumNumberOfTouches = 2;

    PanRecognizer() { thresholdPoints = 10.0f; }

    // The centre's movement since the previous update, in screen pixels.
    float deltaX() const { return _delta.x; }
    float deltaY() const { return _delta.y; }
    glm::vec2 deltaTranslation() const { return _delta; }

protected:
    void Update(const std::vector<Touch>& downTouches, const GestureSystem& system) override;
    void Reset() override;
    void NotifyStateUpdated() override {
        if (StateUpdated) StateUpdated(*this);
    }

private:
    std::vector<int> _fingers;
    glm::vec2 _startFocus{0.0f};
    glm::vec2 _previousFocus{0.0f};
    glm::vec2 _delta{0.0f};
};
