#pragma once
// Touch input, as a scene service: scene.AddService<Input>(scene).
//
// The platform queues raw finger events at any time; in the frame's Input phase they become
// this frame's touches:
//   a finger that went down            Began (at the last position it reached this frame)
//   moved since the previous frame     Moved
//   did not move                       Stationary
//   lifted / taken away                Ended / Canceled for one frame, then gone
// A finger that goes down and up between two frames is still seen: Began in one frame and
// Ended in the next; likewise a finger lifted and put down again shows its end first. Touches
// are listed in the order they began.
//
// A touch that goes down on a widget (the UI layer's hit test says so) belongs to the UI for its
// whole life: touchCount() and GetTouch() leave it out, so neither the 3D scene nor the gesture
// recognizers ever see it. allTouches() lists every touch with its overUI flag.
#include "engine/core/Event.h"
#include "engine/input/Touch.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class Scene;

enum class TouchAction { Down, Move, Up, Cancel };

class Input {
public:
    using UIHitTest = std::function<bool(glm::vec2 screenPosition)>;

    // How close in time and place a touch must follow a tap to count as the next tap of a series.
    static constexpr float MULTI_TAP_SECONDS = 0.3f;
    static constexpr float MULTI_TAP_RADIUS_POINTS = 20.0f;

    explicit Input(Scene& scene);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // From the platform: a position in screen pixels from the lower-left corner. A position that
    // is not a finite number is dropped with a warning. `eventSeconds` is when the event happened
    // by the platform's own clock (any monotonic clock in seconds, the same for all its events):
    // durations and the gaps between taps are measured on it, so a frame that is late to take
    // the events does not make a tap a long press. Without it (or when it is not a finite
    // number) the event counts at the real time of the frame that takes it.
    void QueueTouch(int fingerId, TouchAction action, const glm::vec2& position, std::optional<double> eventSeconds = std::nullopt);
    // Queues a cancel for every finger down, as when the platform takes the touches away.
    void CancelAllTouches();
    // Raised with every event queued (cancels included), in order, as it is queued: a recorder
    // keeps them to play the same fingers again.
    Event<int, TouchAction, glm::vec2, std::optional<double>> queued;

    // Installed by the UI layer: true when a widget would take a touch at this point.
    void SetUIHitTest(UIHitTest hitTest) { _uiHitTest = std::move(hitTest); }
    bool IsOverUI(const glm::vec2& screenPosition) const { return _uiHitTest && _uiHitTest(screenPosition); }

    // The scene's touches this frame (not those that belong to the UI).
    int touchCount() const { return static_cast<int>(_sceneTouches.size()); }
    // An index out of range gets a touch with fingerId -1 in the Canceled phase, and a warning.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return _sceneTouches; }
    const std::vector<Touch>& allTouches() const { return _allTouches; }

private:
    struct RawEvent {
        int fingerId;
        TouchAction action;
        glm::vec2 position;
        std::optional<double> eventSeconds;
    };
    // When something happened: the real time of the frame that took it and, when the platform
    // stamped it, the event's own time. Two moments are compared on the event clock when both
    // have it, else on the frame clock.
    struct Moment {
        double frame = 0.0;
        std::optional<double> event;
    };
    static double SecondsBetween(const Moment& from, const Moment& to);
    struct Finger {
        Touch touch;
        glm::vec2 framePosition{0.0f};  // where it was at the end of the previous frame
        glm::vec2 startPosition{0.0f};
        Moment start;
    };

    void Step();
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const RawEvent& event, double now);
    void Begin(const RawEvent& event, double now);
    void End(Finger& finger, const RawEvent& event, double now);
    Finger* FindFinger(int fingerId);
    float PixelsPerPoint() const;

    Scene* _scene;
    UIHitTest _uiHitTest;
    std::vector<RawEvent> _queue;
    std::vector<Finger> _fingers;
    std::vector<Touch> _allTouches;
    std::vector<Touch> _sceneTouches;
    Touch _noTouch;
    // The last tap, for tap counts.
    Moment _lastTapTime;
    glm::vec2 _lastTapPosition{0.0f};
    int _lastTapCount = 0;
};
