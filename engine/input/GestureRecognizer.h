#pragma once
// The base of the gestures that follow fingers over several frames (pinch, pan). The
// GestureSystem runs every registered gesture once a frame, in the frame's Gestures phase,
// with the scene's touches that are down (touches on widgets never reach a gesture).
//
// States:
//   Possible   watching the fingers; nothing reported yet
//   Began      the fingers have moved past the gesture's threshold (reported once)
//   Executing  reported on each later frame in which a tracked finger moved
//   Ended      the fingers no longer fit the gesture (reported once); Possible again next frame
// Each report calls the gesture's StateUpdated callback, with the values of that update.
//
// A gesture begins only while no other gesture is under way, unless one of the two allows
// simultaneous execution with all gestures.
#include "engine/input/Touch.h"

#include <glm/glm.hpp>

#include <vector>

enum class GestureState { Possible, Began, Executing, Ended };

class GestureSystem;

class GestureRecognizer {
public:
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;
    virtual ~GestureRecognizer() = default;

    // A disabled gesture ends (if under way) and reports nothing until enabled again.
    bool enabled = true;
    // How far the fingers must move before the gesture begins, in points (1/160 inch).
    float thresholdPoints = 8.0f;

    GestureState state() const { return _state; }
    bool isUnderWay() const { return _state == GestureState::Began || _state == GestureState::Executing; }

    void AllowSimultaneousExecutionWithAllGestures(bool allow = true) { _simultaneousWithAll = allow; }
    bool allowsSimultaneousExecutionWithAll() const { return _simultaneousWithAll; }

    // The fingers the gesture follows and their centre, in screen pixels.
    int touchCount() const { return _touchCount; }
    glm::vec2 focusPosition() const { return _focus; }
    float focusX() const { return _focus.x; }
    float focusY() const { return _focus.y; }

protected:
    GestureRecognizer() = default;

    // One frame: the scene's touches that are down, in the order they began.
    virtual void Update(const std::vector<Touch>& downTouches, const GestureSystem& system) = 0;
    // Forgets the fingers followed, so the next frame starts watching afresh.
    virtual void Reset() = 0;
    // Calls the derived class's typed callback.
    virtual void NotifyStateUpdated() = 0;

    void SetState(GestureState state);
    // Ends the gesture if it is under way, and forgets its fingers.
    void Stop();
    void SetFingers(int count, const glm::vec2& focus) {
        _touchCount = count;
        _focus = focus;
    }
    // Whether any of the given fingers moved this frame.
    static bool AnyMoved(const std::vector<Touch>& touches);
    static std::vector<int> FingerIds(const std::vector<Touch>& touches);
    static glm::vec2 Centre(const std::vector<Touch>& touches);

private:
    friend class GestureSystem;
    // Called by the system before Update: an ended gesture is possible again.
    void BeginFrame();

    GestureState _state = GestureState::Possible;
    bool _simultaneousWithAll = false;
    int _touchCount = 0;
    glm::vec2 _focus{0.0f};
};
