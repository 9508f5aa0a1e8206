/*
 * Moves one tween along its own clock. Advance and Complete each work out a time and leave the
 * rest to Goto, which prepares once, waits out the delay, starts, renders and fires the callbacks
 * in that order. Render turns the time inside a loop into eased progress and hands it to the
 * virtual Apply. A callback may kill the tween, so Goto checks _active again before it goes on.
 */
#include "engine/tween/TweenCore.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

float TweenSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

TweenCore::TweenCore(float duration, long createdFrame)
    : _duration(static_cast<double>(TweenSeconds(duration))), _createdFrame(createdFrame) {}

void TweenCore::SetDelay(float seconds) { _delay = TweenSeconds(seconds); }

void TweenCore::SetLoops(int count, LoopType type) {
    _loops = count < 0 ? -1 : std::max(count, 1);
    _loopType = type;
}

void TweenCore::SetLink(const GameObject& object) {
    _link = object.weak_from_this();
    // An empty weak_ptr also reports expired, so without this flag a tween with no link would
    // count as dead.
    _hasLink = true;
}

// Callbacks are held through shared pointers so that one may replace itself (or be replaced by
// another callback) while it runs.
void TweenCore::SetOnStart(TweenCallback call) {
    _onStart = call ? std::make_shared<const TweenCallback>(std::move(call)) : nullptr;
}
void TweenCore::SetOnUpdate(TweenCallback call) {
    _onUpdate = call ? std::make_shared<const TweenCallback>(std::move(call)) : nullptr;
}
void TweenCore::SetOnComplete(TweenCallback call) {
    _onComplete = call ? std::make_shared<const TweenCallback>(std::move(call)) : nullptr;
}

void TweenCore::Fire(const SharedCallback& call) {
    if (!call) return;
    const SharedCallback keep = call;
    (*keep)();
}

long TweenCore::LoopCount() const {
    if (_loops > 0) return _loops;
    return (_nested || _duration <= 0.0) ? 1 : -1;
}

double TweenCore::FullDuration() const {
    const long loops = LoopCount();
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(_delay) + _duration * static_cast<double>(loops);
}

float TweenCore::Elapsed() const { return static_cast<float>(std::max(0.0, _time - static_cast<double>(_delay))); }

bool TweenCore::Alive() const { return !(_hasLink && _link.expired()) && TargetAlive(); }

bool TweenCore::AdoptBy(const TweenCore& sequence) {
    if (!_active || _nested || _started || _time > 0.0 || Contains(sequence)) return false;
    _nested = true;
    return true;
}

bool TweenCore::Contains(const TweenCore& other) const { return this == &other || ContainsChild(other); }

void TweenCore::Goto(double time) {
    if (!_active) return;
    if (!_prepared) {
        _prepared = true;
        Prepare();
    }
    const double full = FullDuration();
    time = std::clamp(time, 0.0, full);
    _time = time;
    if (!Alive()) {
        Kill();  // the object it moves is gone: stop quietly
        return;
    }
    const double delay = static_cast<double>(_delay);
    if (time < delay) {
        // Only a sequence playing backward brings a started tween back into its delay.
        if (_started) {
            Render(0, 0.0);
            _atEnd = false;
        }
        return;
    }
    if (!_started) {
        // Set before the callback, so a Complete called from OnStart passes through Goto without
        // starting the tween twice.
        _started = true;
        Startup();
        Fire(_onStart);
        if (!_active) return;
    }
    const long loops = LoopCount();
    const double duration = _duration;
    // With delay 0.5, duration 2 and 3 loops, time 5 gives played 4.5, loop 2 and local 0.5. Time
    // 6.5 is the end and takes loop 2 and local 2 without dividing, so a zero duration is fine
    // here.
    const bool finished = loops > 0 && time >= full;
    long loop = 0;
    double local = duration;
    if (finished) {
        loop = loops - 1;
    } else {
        // Not finished means duration > 0: a zero-length tween is finished at once.
        const double played = time - delay;
        loop = static_cast<long>(played / duration);  // played >= 0: truncation is floor
        if (loops > 0) loop = std::min(loop, loops - 1);
        local = std::clamp(played - static_cast<double>(loop) * duration, 0.0, duration);
    }
    Render(loop, local);
    if (!_active) return;
    Fire(_onUpdate);
    if (!_active) return;
    if (!finished) {
        _atEnd = false;
        return;
    }
    // A nested tween can be stepped again at its end; the flag keeps OnComplete from repeating
    // until ClearEnd or a step back before the end resets it.
    if (_atEnd) return;
    _atEnd = true;
    // Done before OnComplete, so the callback finds the tween complete and a Kill from it does
    // nothing. A nested tween stays active so that its sequence can rewind it.
    if (!_nested) FinishRoot();
    Fire(_onComplete);
}

void TweenCore::FinishRoot() {
    _active = false;
    _completed = true;
    OnKilled();
}

void TweenCore::Render(long loop, double local) {
    const double duration = _duration;
    float progress = duration > 0.0 ? static_cast<float>(std::clamp(local / duration, 0.0, 1.0)) : 1.0f;
    // With two loops the last one is loop 1, so a finished progress of 1 turns into 0, the start
    // value.
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0f - progress;
    Apply(EaseAt(_ease, progress));
}

void TweenCore::Advance(float dt) {
    const double step = std::isfinite(dt) && dt > 0.0f ? static_cast<double>(dt) : 0.0;
    Goto(_time + step);
}

void TweenCore::Complete() {
    if (!_active || _completing) return;
    _completing = true;
    if (LoopCount() < 0) {
        // Endless: finish the loop it is in.
        const double played = std::max(0.0, _time - static_cast<double>(_delay));
        // Played 4.5 at duration 2 gives floor(2.25) + 1 = 3 loops. LoopCount is negative only for
        // a positive duration, so this never divides by zero, and the cap keeps the cast within
        // int.
        _loops = static_cast<int>(std::min(std::floor(played / _duration) + 1.0, 1.0e9));
    }
    Goto(FullDuration());
    _completing = false;
    if (_nested) Kill();  // a completed tween inside a sequence is no longer driven by it
}

void TweenCore::Kill() {
    if (!_active) return;
    _active = false;
    OnKilled();
}
