/*
 * Collects raw finger events in a queue and turns them, once a frame, into touches with a phase, a
 * movement and a tap count. Queueing only appends. Step, hooked to the Input phase, prepares the
 * fingers it knows, passes the queue through Apply and rebuilds the two lists that readers see.
 * Apply hands starts and lifts to Begin and End, which share the record of the last tap, and an
 * event that cannot be shown yet goes back into the queue.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace {
bool Finished(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
}  // namespace

Input::Input(Scene& scene) : _scene(&scene) {
    scene.AddFrameHook(FramePhase::Input, [this] { Step(); });
}

void Input::QueueTouch(int fingerId, TouchAction action, const glm::vec2& position, std::optional<double> eventSeconds) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        Logs::Warn("Input: dropped a touch event of finger", fingerId, "at a position that is not a number");
        return;
    }
    if (eventSeconds && !std::isfinite(*eventSeconds)) eventSeconds.reset();
    _queue.push_back({fingerId, action, position, eventSeconds});
    queued.Raise(fingerId, action, position, eventSeconds);
}

double Input::SecondsBetween(const Moment& from, const Moment& to) {
    // A platform clock that stepped back counts as no time at all.
    if (from.event && to.event) return std::max(*to.event - *from.event, 0.0);
    return std::max(to.frame - from.frame, 0.0);
}

void Input::CancelAllTouches() {
    for (const Finger& finger : _fingers) {
        if (Finished(finger.touch.phase)) continue;
        // The cancels go through the queue like other events, so touches change only in the next
        // Step, behind whatever was queued before.
        _queue.push_back({finger.touch.fingerId, TouchAction::Cancel, finger.touch.position, std::nullopt});
        queued.Raise(finger.touch.fingerId, TouchAction::Cancel, finger.touch.position, std::nullopt);
    }
}

// The reference points into a list that Step rebuilds, so it must not be kept beyond the frame.
const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Logs::Warn("Input: no touch", index, "among", touchCount());
        return _noTouch;
    }
    return _sceneTouches[static_cast<std::size_t>(index)];
}

float Input::PixelsPerPoint() const {
    const Screen* screen = _scene->GetService<Screen>();
    return screen ? screen->pixelsPerPoint() : 1.0f;
}

Input::Finger* Input::FindFinger(int fingerId) {
    for (Finger& finger : _fingers) {
        if (finger.touch.fingerId == fingerId) return &finger;
    }
    return nullptr;
}

void Input::Step() {
    const TimeState& time = _scene->time();
    const double now = time.unscaledTime;

    // Lifted fingers had their one frame. They go before the queue is read, so a new Down with the
    // same id starts a fresh finger.
    std::erase_if(_fingers, [](const Finger& finger) { return Finished(finger.touch.phase); });
    for (Finger& finger : _fingers) {
        // Saved before any event moves the finger, because the frame's movement is measured from
        // here further down.
        finger.framePosition = finger.touch.position;
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.deltaTime = time.unscaledDeltaTime;
        // A running value on the frame clock. End replaces it with the time between the events
        // when both are stamped.
        finger.touch.heldSeconds = std::max(now - finger.start.frame, 0.0);
    }

    // A finger shows at most one change of phase per frame: once one of its events has to wait,
    // its later events wait behind it, in order.
    std::vector<RawEvent> pending;
    // The swap leaves _queue empty, so events that must wait can be put back while the old ones
    // are walked.
    pending.swap(_queue);
    std::vector<int> waiting;
    for (const RawEvent& event : pending) {
        // Down, Up, Down of one finger within a frame takes three: Began in the first, Ended in
        // the second, and Began again in the third.
        const bool fingerWaits = std::find(waiting.begin(), waiting.end(), event.fingerId) != waiting.end();
        if (fingerWaits || !Apply(event, now)) {
            if (!fingerWaits) waiting.push_back(event.fingerId);
            _queue.push_back(event);
        }
    }

    _allTouches.clear();
    _sceneTouches.clear();
    for (Finger& finger : _fingers) {
        Touch& touch = finger.touch;
        if (touch.phase != TouchPhase::Began) {
            // Several moves in a frame become one difference. If they cancel out, as from 100 to
            // 110 and back, the finger is reported as Stationary.
            touch.deltaPosition = touch.position - finger.framePosition;
            if (touch.phase == TouchPhase::Moved && touch.deltaPosition == glm::vec2(0.0f)) touch.phase = TouchPhase::Stationary;
        }
        _allTouches.push_back(touch);
        if (!touch.overUI) _sceneTouches.push_back(touch);
    }
    // A finger on the screen: every frame counts (the pillar follows it), and the decoration
    // wakes from its rest.
    if (!_fingers.empty() || !_queue.empty()) {
        _scene->pacing().KeepAwake();
        _scene->decor().Touched(now);
    }
}

bool Input::Apply(const RawEvent& event, double now) {
    Finger* finger = FindFinger(event.fingerId);
    if (event.action == TouchAction::Down && !finger) {
        Begin(event, now);
        return true;
    }
    // Returning true uses the event up. Put back in the queue, it would keep waiting for a finger
    // that may never come down.
    if (!finger) {
        Logs::Info("Input: ignored an event of finger", event.fingerId, "which is not down");
        return true;
    }
    Touch& touch = finger->touch;
    if (Finished(touch.phase)) return false;  // it lifted this frame; the new events are for the next
    switch (event.action) {
        case TouchAction::Down:  // down again without having lifted: the platform lost the lift
        case TouchAction::Move:
            touch.position = event.position;
            // A move in the first frame updates the position but must not hide Began, or readers
            // would miss the start of the touch.
            if (touch.phase != TouchPhase::Began) touch.phase = TouchPhase::Moved;
            return true;
        case TouchAction::Up:
        case TouchAction::Cancel:
            if (touch.phase == TouchPhase::Began) return false;  // let the frame see it begin
            End(*finger, event, now);
            return true;
    }
    return true;
}

void Input::Begin(const RawEvent& event, double now) {
    const Moment moment{now, event.eventSeconds};
    // A last count of 0 means there is no tap to follow. The gap runs from the previous lift to
    // this touch, and at 2 pixels per point it may land up to 40 pixels away.
    const bool follows = _lastTapCount > 0 && SecondsBetween(_lastTapTime, moment) <= MULTI_TAP_SECONDS + CLOCK_EPSILON &&
                         glm::distance(event.position, _lastTapPosition) <= MULTI_TAP_RADIUS_POINTS * PixelsPerPoint();

    Finger finger;
    finger.touch.fingerId = event.fingerId;
    finger.touch.position = event.position;
    finger.touch.phase = TouchPhase::Began;
    finger.touch.tapCount = follows ? _lastTapCount + 1 : 1;
    // Asked only here, so the answer holds even when the finger later slides on or off a widget.
    finger.touch.overUI = IsOverUI(event.position);
    finger.framePosition = event.position;
    finger.startPosition = event.position;
    finger.start = moment;
    _fingers.push_back(finger);
}

void Input::End(Finger& finger, const RawEvent& event, double now) {
    Touch& touch = finger.touch;
    touch.position = event.position;
    touch.phase = event.action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;

    const Moment moment{now, event.eventSeconds};
    touch.heldSeconds = SecondsBetween(finger.start, moment);

    const bool quick = touch.heldSeconds <= MULTI_TAP_SECONDS + CLOCK_EPSILON;
    // Compares only the start and the end; the path between them is not looked at.
    const bool still = glm::distance(event.position, finger.startPosition) <= MULTI_TAP_RADIUS_POINTS * PixelsPerPoint();
    if (touch.phase == TouchPhase::Ended && quick && still) {
        _lastTapTime = moment;
        _lastTapPosition = event.position;
        // Storing the touch's own count lets the series grow: after a tap counted 2, a quick touch
        // nearby gets 3. A slow, moved or cancelled touch clears it, and the next starts again at
        // 1.
        _lastTapCount = touch.tapCount;
    } else {
        _lastTapCount = 0;
    }
}
