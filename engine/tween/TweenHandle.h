#pragma once
// What Tween and TweenSequence handles share: the fluent settings, the controls and the state
// queries. A handle shares ownership of the tween's state, so it stays safe to use after the tween
// has finished or been killed; an empty handle (default-constructed) ignores everything.
//
// Settings take effect on the next step. Set delay and loops before the tween starts, and before
// it is added to a sequence (the sequence places it by its length at that moment).
#include "engine/tween/TweenCore.h"

#include <memory>
#include <utility>

class GameObject;

template <typename Derived>
class TweenHandle {
public:
    Derived SetEase(Ease ease) const {
        return Set([&](TweenCore& t) { t.SetEase(ease); });
    }
    Derived SetDelay(float seconds) const {
        return Set([&](TweenCore& t) { t.SetDelay(seconds); });
    }
    // count: how many times it plays (-1: forever); a yo-yo loop plays backward every other time.
    Derived SetLoops(int count, LoopType type = LoopType::Restart) const {
        return Set([&](TweenCore& t) { t.SetLoops(count, type); });
    }
    // realTime: advance on the real clock, ignoring the time scale (game time by default).
    // Inside a sequence the sequence's clock counts.
    Derived SetUpdate(bool realTime) const {
        return Set([&](TweenCore& t) { t.SetRealTime(realTime); });
    }
    // Moves at the decoration's pace: a few steps a second, none while it rests (DecorClock).
    Derived SetDecor() const {
        return Set([](TweenCore& t) { t.SetDecor(true); });
    }
    // What TweenManager::Kill(target) matches. Transform tweens have their transform already.
    Derived SetTarget(const void* target) const {
        return Set([&](TweenCore& t) { t.SetTarget(target); });
    }
    // Ties the tween to an object: once the object is gone the tween stops quietly. For value
    // tweens whose getter or setter reach into an object.
    Derived SetLink(const GameObject& object) const {
        return Set([&](TweenCore& t) { t.SetLink(object); });
    }
    // Once, when the delay is over and the start value has been taken.
    Derived OnStart(TweenCallback call) const {
        return Set([&](TweenCore& t) { t.SetOnStart(std::move(call)); });
    }
    // After every step that set a value.
    Derived OnUpdate(TweenCallback call) const {
        return Set([&](TweenCore& t) { t.SetOnUpdate(std::move(call)); });
    }
    // After the final value was set. Not run when the tween is killed without completing.
    Derived OnComplete(TweenCallback call) const {
        return Set([&](TweenCore& t) { t.SetOnComplete(std::move(call)); });
    }

    // Stops the tween where it stands; with complete, first jumps to the end and completes.
    void Kill(bool complete = false) const {
        const std::shared_ptr<TweenCore> keep = _core;  // a callback may drop the last handle
        if (!keep) return;
        if (complete) keep->Complete();
        keep->Kill();
    }
    // Jumps to the end values and runs OnComplete (an endless tween finishes its current loop).
    void Complete() const {
        const std::shared_ptr<TweenCore> keep = _core;
        if (keep) keep->Complete();
    }
    // Pausing holds a tween that runs on its own; inside a sequence only the sequence pauses.
    void Pause() const {
        Set([](TweenCore& t) { t.SetPaused(true); });
    }
    void Play() const {
        Set([](TweenCore& t) { t.SetPaused(false); });
    }

    // Not finished and not killed.
    bool IsActive() const { return _core && _core->IsActive(); }
    bool IsPlaying() const { return IsActive() && !_core->IsPaused(); }
    bool IsComplete() const { return _core && _core->IsComplete(); }
    // Seconds played after the delay, over all loops.
    float Elapsed() const { return _core ? _core->Elapsed() : 0.0f; }
    // The length of one loop (of a sequence: of its whole timeline).
    float Duration() const { return _core ? _core->Duration() : 0.0f; }
    float Delay() const { return _core ? _core->Delay() : 0.0f; }
    const void* target() const { return _core ? _core->Target() : nullptr; }

    // True when the handle refers to a tween, finished or not.
    explicit operator bool() const { return _core != nullptr; }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a._core == b._core; }

    // The shared state, for the engine's own use.
    const std::shared_ptr<TweenCore>& core() const { return _core; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

private:
    template <typename Change>
    Derived Set(Change change) const {
        if (_core) change(*_core);
        return static_cast<const Derived&>(*this);
    }

    std::shared_ptr<TweenCore> _core;
};
