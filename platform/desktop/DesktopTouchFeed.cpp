/*
 * Passes touches on and plays wheel notches as a two-finger gesture spread over several calls.
 * StartPinch puts the fingers down, then each later Feed makes one StepPinch: the opening move,
 * one queued scale step, or one idle frame counted toward the release. Feed must therefore run
 * every frame, even with no events, or a pinch stalls with its fingers down.
 */
#include "platform/desktop/DesktopTouchFeed.h"

#include <algorithm>
#include <cmath>

namespace {
// Limits for the finger gap in pixels, so long scrolling can neither bring the fingers together
// nor drive them endlessly apart.
constexpr float MIN_GAP = 40.0f;
constexpr float MAX_GAP = 8000.0f;

TouchAction ActionOf(DesktopTouchPhase phase) {
    switch (phase) {
        case DesktopTouchPhase::Began: return TouchAction::Down;
        case DesktopTouchPhase::Moved: return TouchAction::Move;
        case DesktopTouchPhase::Ended: return TouchAction::Up;
        case DesktopTouchPhase::Canceled: break;
    }
    return TouchAction::Cancel;
}
}  // namespace

void DesktopTouchFeed::Feed(const std::vector<DesktopEvent>& events, Input& input) {
    bool startedNow = false;
    for (const DesktopEvent& event : events) {
        switch (event.type) {
            case DesktopEventType::Touch:
                input.QueueTouch(event.fingerId, ActionOf(event.phase), event.position, event.time);
                break;
            case DesktopEventType::Pinch: {
                // Written as a negated test so that NaN is dropped too.
                if (!(event.scale > 0.0f) || !std::isfinite(event.scale)) break;
                // Further notches during a pinch only add steps; the centre and opening direction
                // stay those of the first.
                if (!_pinching) {
                    StartPinch(event.position, input);
                    _direction = event.scale >= 1.0f ? 1 : -1;
                    startedNow = true;
                }
                // The cube root of the scale, so three steps multiply back to it: 1.1 becomes
                // about 1.032 a step.
                const float step = std::pow(event.scale, 1.0f / static_cast<float>(PINCH_UPDATES_PER_NOTCH));
                for (int i = 0; i < PINCH_UPDATES_PER_NOTCH; ++i) _steps.push_back(step);
                _idleFrames = 0;
                break;
            }
            case DesktopEventType::Back:
                if (OnBack) OnBack();
                break;
        }
    }
    // The frame that puts the fingers down does not also move them.
    if (_pinching && !startedNow) StepPinch(input);
}

void DesktopTouchFeed::StartPinch(glm::vec2 centre, Input& input) {
    _pinching = true;
    _begun = false;
    _centre = centre;
    _gap = PINCH_GAP;
    _idleFrames = 0;
    _steps.clear();
    PlaceFingers(input, TouchAction::Down);
}

void DesktopTouchFeed::StepPinch(Input& input) {
    // The opening move only gets the pinch recognized: the gap goes from 240 to 264, or to 216
    // when closing. The notch's own scale follows from there.
    if (!_begun) {
        _gap += static_cast<float>(_direction) * PINCH_BEGIN_PIXELS;
        _begun = true;
        PlaceFingers(input, TouchAction::Move);
        return;
    }
    if (!_steps.empty()) {
        _gap = std::clamp(_gap * _steps.front(), MIN_GAP, MAX_GAP);
        _steps.pop_front();
        PlaceFingers(input, TouchAction::Move);
        return;
    }
    // For a single notch, call 1 puts the fingers down, call 2 opens, calls 3 to 5 scale, and call
    // 17, the twelfth idle one, lifts them.
    if (++_idleFrames < PINCH_RELEASE_FRAMES) return;
    PlaceFingers(input, TouchAction::Up);
    _pinching = false;
}

// Drops the steps not yet played; the next notch starts a new pinch at the default gap.
void DesktopTouchFeed::Cancel(Input& input) {
    if (!_pinching) return;
    PlaceFingers(input, TouchAction::Cancel);
    _pinching = false;
    _steps.clear();
}

void DesktopTouchFeed::PlaceFingers(Input& input, TouchAction action) {
    const glm::vec2 half(_gap * 0.5f, 0.0f);
    input.QueueTouch(PINCH_FINGER_A, action, _centre - half);
    input.QueueTouch(PINCH_FINGER_B, action, _centre + half);
}
