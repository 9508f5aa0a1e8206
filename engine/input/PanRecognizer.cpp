/*
 * Follows the centre of the down fingers. Update stops when the finger count leaves the range,
 * takes a new reference centre when the set of fingers changes, and otherwise measures the
 * movement since _previousFocus.
 */
#include "engine/input/PanRecognizer.h"

#include "engine/input/GestureSystem.h"

#include <algorithm>

void PanRecognizer::Reset() {
    _fingers.clear();
    _delta = glm::vec2(0.0f);
}

void PanRecognizer::Update(const std::vector<Touch>& downTouches, const GestureSystem& system) {
    const int fewest = std::max(minimumNumberOfTouches, 1);
    const int most = std::max(maximumNumberOfTouches, fewest);
    const int count = static_cast<int>(downTouches.size());
    if (!enabled || count < fewest || count > most) {
        Stop();
        return;
    }
    const glm::vec2 focus = Centre(downTouches);
    SetFingers(count, focus);
    if (FingerIds(downTouches) != _fingers) {
        // A finger came or went: carry on from the new centre (an idle gesture starts over).
        if (!isUnderWay()) _startFocus = focus;
        _fingers = FingerIds(downTouches);
        _previousFocus = focus;
        _delta = glm::vec2(0.0f);
        return;
    }
    if (!AnyMoved(downTouches)) return;
    _delta = focus - _previousFocus;
    _previousFocus = focus;
    if (state() == GestureState::Possible) {
        // _previousFocus advances while the gesture is still waiting, so Began carries only the
        // latest step: moves of 4, 4 and 4 pixels against a threshold of 10 begin at 12 with a
        // delta of 4.
        const bool farEnough = glm::distance(focus, _startFocus) >= thresholdPoints * system.pixelsPerPoint();
        if (farEnough && system.CanBegin(*this)) SetState(GestureState::Began);
        return;
    }
    SetState(GestureState::Executing);
}
