/*
 * Holds the state changes and finger helpers shared by the gestures. A state set through SetState
 * is reported at once, while BeginFrame returns an ended gesture to Possible silently.
 */
#include "engine/input/GestureRecognizer.h"

void GestureRecognizer::SetState(GestureState state) {
    _state = state;
    NotifyStateUpdated();
}

void GestureRecognizer::Stop() {
    // Reported before the fingers are cleared, so the callback can still read the last touch count
    // and focus.
    if (isUnderWay()) SetState(GestureState::Ended);
    _touchCount = 0;
    Reset();
}

void GestureRecognizer::BeginFrame() {
    if (_state == GestureState::Ended) _state = GestureState::Possible;
}

bool GestureRecognizer::AnyMoved(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Moved) return true;
    }
    return false;
}

std::vector<int> GestureRecognizer::FingerIds(const std::vector<Touch>& touches) {
    std::vector<int> ids;
    ids.reserve(touches.size());
    for (const Touch& touch : touches) ids.push_back(touch.fingerId);
    return ids;
}

glm::vec2 GestureRecognizer::Centre(const std::vector<Touch>& touches) {
    glm::vec2 sum(0.0f);
    for (const Touch& touch : touches) sum += touch.position;
    // An empty list gives (0, 0) instead of a division by zero.
    return touches.empty() ? sum : sum / static_cast<float>(touches.size());
}
