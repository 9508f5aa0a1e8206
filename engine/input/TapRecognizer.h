#pragma once
// A tap on the object: put one on each object that can be tapped, next to (or above) its
// BoxCollider, and listen to OnTapped.
//
// The scene's GestureSystem decides what a tap is: a finger that goes down and comes up again
// within maxSeconds (by the touch events' own times where the platform stamps them), without moving more than maxMovePoints (1/160 inch each), while no other
// finger down at the same time moved that far either (so the still finger of a pinch is no
// tap). It then casts a ray from the main camera through the point where the finger went down
// and taps the recognizer of the object that owns the nearest collider hit, or of its nearest
// ancestor that has one; only that one, and only when it is active and enabled.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class TapRecognizer : public Component {
public:
    static constexpr float DEFAULT_MAX_MOVE_POINTS = 10.0f;
    static constexpr float DEFAULT_MAX_SECONDS = 0.3f;

    float maxMovePoints = DEFAULT_MAX_MOVE_POINTS;
    float maxSeconds = DEFAULT_MAX_SECONDS;

    // Raised once for every tap, with this recognizer.
    Event<TapRecognizer&> OnTapped;

    // Taps this recognizer as a recognised tap does (the entry point for scripted taps).
    // False, and nothing raised, when the recognizer is not active and enabled.
    bool Tap(const glm::vec2& screenPosition = glm::vec2(0.0f));

    // Where the finger of the last tap went down, in screen pixels.
    const glm::vec2& tapPosition() const { return _tapPosition; }

private:
    glm::vec2 _tapPosition{0.0f};
};
