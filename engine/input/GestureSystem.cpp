/*
 * Turns the scene's touches into taps and gesture updates, once a frame from a hook on the
 * Gestures phase. Taps come first: StepTaps follows each finger until it lifts, then FinishTap
 * judges it and calls the recognizer that Pick finds with a ray from the main camera. StepGestures
 * then runs the registered gestures on the fingers still down. Gestures are held by weak pointers,
 * so entries can expire at any time and are swept out along the way.
 */
#include "engine/input/GestureSystem.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/input/Physics.h"
#include "engine/input/TapRecognizer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

GestureSystem::GestureSystem(Scene& scene) : _scene(&scene) {
    // The hook captures this, so the system must stay at one address for as long as the scene can
    // run it.
    scene.AddFrameHook(FramePhase::Gestures, [this] { Step(); });
}

void GestureSystem::AddGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
    if (!gesture) return;
    for (const auto& known : _gestures) {
        if (known.lock() == gesture) return;
    }
    _gestures.push_back(gesture);
}

void GestureSystem::RemoveGesture(const GestureRecognizer& gesture) {
    std::erase_if(_gestures, [&gesture](const std::weak_ptr<GestureRecognizer>& known) {
        const auto alive = known.lock();
        return !alive || alive.get() == &gesture;
    });
}

int GestureSystem::gestureCount() const {
    // Expired entries stay in the list until the next removal or gesture pass, so its plain size
    // could be too high.
    return static_cast<int>(std::count_if(_gestures.begin(), _gestures.end(),
                                          [](const std::weak_ptr<GestureRecognizer>& known) { return !known.expired(); }));
}

float GestureSystem::pixelsPerPoint() const {
    const Screen* screen = _scene->GetService<Screen>();
    return screen ? screen->pixelsPerPoint() : 1.0f;
}

// One willing side is enough for each pair: beside a running pinch that does not allow others, a
// pan may begin only if it allows them itself. With several under way, each one has to pass.
bool GestureSystem::CanBegin(const GestureRecognizer& gesture) const {
    if (gesture.allowsSimultaneousExecutionWithAll()) return true;
    for (const auto& known : _gestures) {
        const auto other = known.lock();
        if (!other || other.get() == &gesture || !other->isUnderWay()) continue;
        if (!other->allowsSimultaneousExecutionWithAll()) return false;
    }
    return true;
}

TapRecognizer* GestureSystem::PickTapRecognizer(const glm::vec2& screenPosition) const {
    bool hitSomething = false;
    return Pick(screenPosition, hitSomething);
}

TapRecognizer* GestureSystem::Pick(const glm::vec2& screenPosition, bool& hitSomething) const {
    hitSomething = false;
    const Camera* camera = Camera::main(*_scene);
    if (!camera) {
        Logs::Info("GestureSystem: no main camera to pick a tap with");
        return nullptr;
    }
    const std::optional<RaycastHit> hit = Physics::Raycast(*_scene, camera->ScreenPointToRay(screenPosition));
    if (!hit) return nullptr;
    // Set before the recognizer is looked up: a collider without an active recognizer still counts
    // as something hit, so a tap there reaches nobody but is not a tap on empty space either.
    hitSomething = true;
    TapRecognizer* recognizer = hit->collider->gameObject().GetComponentInParent<TapRecognizer>();
    return recognizer && recognizer->isActiveAndEnabled() ? recognizer : nullptr;
}

void GestureSystem::Step() {
    const Input* input = _scene->GetService<Input>();
    if (!input) return;
    StepTaps(input->touches());
    StepGestures(input->touches());
}

void GestureSystem::StepTaps(const std::vector<Touch>& touches) {
    auto find = [this](int fingerId) {
        return std::find_if(_taps.begin(), _taps.end(), [fingerId](const TapCandidate& c) { return c.fingerId == fingerId; });
    };
    // Forget fingers that are gone, and start following new ones.
    std::erase_if(_taps, [&touches](const TapCandidate& candidate) {
        return std::none_of(touches.begin(), touches.end(),
                            [&candidate](const Touch& touch) { return touch.fingerId == candidate.fingerId; });
    });
    for (const Touch& touch : touches) {
        if (find(touch.fingerId) != _taps.end()) continue;
        TapCandidate candidate;
        candidate.fingerId = touch.fingerId;
        candidate.start = touch.position;
        // A finger first seen in a later phase has an unknown start. It is still followed, marked
        // invalid, so that it is not taken for a new finger on the next frame.
        candidate.valid = touch.phase == TouchPhase::Began;
        _taps.push_back(candidate);
    }

    for (TapCandidate& candidate : _taps) {
        for (const Touch& touch : touches) {
            if (touch.fingerId == candidate.fingerId) {
                // The largest distance is kept, not the current one: a finger that strays 60
                // pixels and comes back still counts as having moved 60.
                candidate.farthest = std::max(candidate.farthest, glm::distance(touch.position, candidate.start));
                continue;
            }
            auto other = std::find_if(candidate.others.begin(), candidate.others.end(),
                                      [&touch](const TapCandidate::Other& o) { return o.fingerId == touch.fingerId; });
            if (other == candidate.others.end()) {
                // Another finger is measured from where it was when this candidate first met it,
                // so its earlier travel does not count against this tap.
                candidate.others.push_back({touch.fingerId, touch.position});
            } else {
                candidate.othersFarthest = std::max(candidate.othersFarthest, glm::distance(touch.position, other->seenAt));
            }
        }
    }

    // Lifts are handled only after all distances are updated, so movement in the final frame still
    // counts, for the lifted finger and for the others.
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
        const auto candidate = find(touch.fingerId);
        if (candidate == _taps.end()) continue;
        // Copied and erased before FinishTap, because erasing invalidates the iterator and
        // FinishTap runs callbacks of the game.
        const TapCandidate finished = *candidate;
        _taps.erase(candidate);
        if (touch.phase == TouchPhase::Ended && finished.valid) FinishTap(finished, touch);
    }
}

void GestureSystem::FinishTap(const TapCandidate& candidate, const Touch& lifted) {
    bool hitSomething = false;
    // Picked where the finger went down, not where it lifted, so a small drift off the object's
    // edge still taps that object.
    TapRecognizer* recognizer = Pick(candidate.start, hitSomething);
    // Empty space has no recognizer of its own: it takes a tap as a recognizer does by default.
    const float maxMovePoints = recognizer ? recognizer->maxMovePoints : TapRecognizer::DEFAULT_MAX_MOVE_POINTS;
    const float maxSeconds = recognizer ? recognizer->maxSeconds : TapRecognizer::DEFAULT_MAX_SECONDS;
    // The limit is set in points and the distances are in pixels: 8 points at 2.5 pixels per point
    // allow 20 pixels.
    const float limit = maxMovePoints * pixelsPerPoint();
    // Another finger that moves too far spoils the tap as well, so a resting finger does not tap
    // while a second one drags.
    const bool still = candidate.farthest <= limit && candidate.othersFarthest <= limit;
    // Held for as long as the finger's own events say, not for as long as the frames took.
    const bool quick = lifted.heldSeconds <= static_cast<double>(maxSeconds) + CLOCK_EPSILON;
    if (!still || !quick) return;
    const bool empty = !hitSomething;
    // Must be worked out before the two fields below are overwritten. Taps on empty space counted
    // 1, 2, 3 raise the event once, at the second.
    const bool secondOfPair = empty && _lastTapEmpty && _lastTapCount == 1 && lifted.tapCount == 2;
    _lastTapCount = lifted.tapCount;
    _lastTapEmpty = empty;
    if (recognizer) recognizer->Tap(candidate.start);
    if (secondOfPair) EmptyDoubleTapped.Raise(candidate.start);
}

void GestureSystem::StepGestures(const std::vector<Touch>& touches) {
    // Fingers that lifted this frame are left out, so a gesture notices a lift as a finger missing
    // from the list.
    std::vector<Touch> down;
    for (const Touch& touch : touches) {
        if (touch.isDown()) down.push_back(touch);
    }
    // Held for the whole pass: a callback may drop its owner's pointer or register others.
    std::vector<std::shared_ptr<GestureRecognizer>> running;
    // Sweeping first means each lock below yields a live gesture. The copy is also a snapshot: a
    // gesture added by a callback first runs in the next frame.
    std::erase_if(_gestures, [](const std::weak_ptr<GestureRecognizer>& known) { return known.expired(); });
    for (const auto& known : _gestures) running.push_back(known.lock());
    // A separate loop, so every gesture has left its Ended state before the first Update of the
    // pass, whatever its place in the list.
    for (const auto& gesture : running) gesture->BeginFrame();
    for (const auto& gesture : running) {
        // Skip one that an earlier callback of this pass removed, or whose owner let it go
        // (this pass would then hold the only pointer to it).
        const bool registered =
            std::any_of(_gestures.begin(), _gestures.end(),
                        [&gesture](const std::weak_ptr<GestureRecognizer>& known) { return known.lock() == gesture; });
        if (registered && gesture.use_count() > 1) gesture->Update(down, *this);
    }
}
