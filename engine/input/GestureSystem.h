#pragma once
// Runs the gestures of a scene, as a scene service: scene.AddService<GestureSystem>(scene).
// It works on the Input service's touches in the frame's Gestures phase, after the touches of
// the frame are known and before any FixedUpdate or Update:
//   1. taps: finds the fingers that made a tap and taps the TapRecognizer under each
//      (TapRecognizer.h says what a tap is and which recognizer gets it); a second tap close
//      after a first one (Input's tap count), both where the ray meets no collider at all, is
//      a double tap on empty space: EmptyDoubleTapped;
//   2. every registered gesture (pinch, pan) in the order registered.
// Touches on widgets are not the scene's (Input.h), so they make no tap and no gesture.
//
// The system does not arbitrate between gestures and the game's own touch handling: a pinch
// and a pan may both run, and a one-finger drag is left to whoever reads the touches.
#include "engine/core/Event.h"
#include "engine/input/Touch.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class GestureRecognizer;
class Scene;
class TapRecognizer;

class GestureSystem {
public:
    explicit GestureSystem(Scene& scene);
    GestureSystem(const GestureSystem&) = delete;
    GestureSystem& operator=(const GestureSystem&) = delete;

    // The system runs a gesture for as long as someone else holds it: dropping the last
    // shared pointer unregisters it, so a callback never outlives its owner. Adding one twice
    // changes nothing.
    void AddGesture(const std::shared_ptr<GestureRecognizer>& gesture);
    void RemoveGesture(const GestureRecognizer& gesture);
    int gestureCount() const;

    // The recognizer a tap at this screen point would reach, or null.
    TapRecognizer* PickTapRecognizer(const glm::vec2& screenPosition) const;

    // Screen pixels per point (1/160 inch), from the Screen service; 1 without one.
    float pixelsPerPoint() const;
    // Whether the gesture may begin now, given the gestures under way.
    bool CanBegin(const GestureRecognizer& gesture) const;

    // Two taps in a row on empty space (nothing under either finger, no widget), with the point
    // of the second, in screen pixels. A tap on an object between them, a third tap, or a
    // finger that moved too far or stayed too long breaks the pair; each tap on an object
    // still taps it.
    Event<glm::vec2> EmptyDoubleTapped;

private:
    // A finger that may still turn out to be a tap.
    struct TapCandidate {
        int fingerId = 0;
        glm::vec2 start{0.0f};
        float farthest = 0.0f;        // its own largest distance from start
        float othersFarthest = 0.0f;  // the largest move of another finger meanwhile
        bool valid = true;            // false when it was already down before the system saw it
        struct Other {
            int fingerId;
            glm::vec2 seenAt;
        };
        std::vector<Other> others;  // each other finger where it was first seen meanwhile
    };

    void Step();
    void StepTaps(const std::vector<Touch>& touches);
    void FinishTap(const TapCandidate& candidate, const Touch& lifted);
    void StepGestures(const std::vector<Touch>& touches);
    // The recognizer a tap here reaches; `hitSomething` tells whether the ray met any collider.
    TapRecognizer* Pick(const glm::vec2& screenPosition, bool& hitSomething) const;

    Scene* _scene;
    std::vector<TapCandidate> _taps;
    // The last tap made: its place in Input's count of taps in a row, and whether it met nothing.
    int _lastTapCount = 0;
    bool _lastTapEmpty = false;
    std::vector<std::weak_ptr<GestureRecognizer>> _gestures;
};
