#pragma once
// The shared state of one tween or sequence. The handles (Tween, TweenSequence) control it, and
// whatever drives it moves it along: the tween manager for a tween on its own, the sequence for a
// tween inside one. Game code uses the handles, never this class.
//
// Time model: Goto(t) puts the tween at t seconds after it was first stepped, its delay included.
// Past the delay it takes its start value (Startup) and runs OnStart once; each loop then covers
// `duration` seconds; the last loop ends on exactly the end value (or, for an even number of
// yo-yo loops, exactly the start value) and OnComplete runs after that value was set.
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <variant>

class GameObject;

enum class LoopType { Restart, Yoyo };

using TweenCallback = std::function<void()>;
// The value types a tween's start can be overridden with (From).
using TweenValue = std::variant<float, glm::vec2, glm::vec3, glm::vec4>;

// Interpolation that lands exactly on its ends.
template <typename T>
T TweenLerp(const T& start, const T& end, float eased) {
    if (eased == 0.0f) return start;
    if (eased == 1.0f) return end;
    return start + (end - start) * eased;
}

class TweenCore {
public:
    TweenCore(float duration, long createdFrame);
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    void SetEase(Ease ease) { _ease = ease; }
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void SetRealTime(bool realTime) { _realTime = realTime; }
    // A decorative tween moves at the decoration's pace (DecorClock) and keeps no frame awake.
    void SetDecor(bool decor) { _decor = decor; }
    bool IsDecor() const { return _decor; }
    void SetTarget(const void* target) { _target = target; }
    void SetLink(const GameObject& object);
    void SetOnStart(TweenCallback call);
    void SetOnUpdate(TweenCallback call);
    void SetOnComplete(TweenCallback call);
    // False when the tween has no value of that type.
    virtual bool SetStart(const TweenValue& /*value*/) { return false; }

    // Moves to `time` seconds after the first step (delay included), clamped to the whole length.
    void Goto(double time);
    // Moves on by a frame's time; a negative or non-finite step counts as 0.
    void Advance(float dt);
    // Jumps to the end and completes. An endless tween finishes the loop it is in.
    void Complete();
    // Stops where it stands; no callback runs.
    void Kill();
    void SetPaused(bool paused) { _paused = paused; }
    // Kills (or completes) the tweens inside this one with that target; the number.
    virtual int KillNested(const void* /*target*/, bool /*complete*/) { return 0; }

    bool IsActive() const { return _active; }
    bool IsComplete() const { return _completed; }
    bool IsPaused() const { return _paused; }
    bool IsStarted() const { return _started; }
    bool IsNested() const { return _nested; }
    bool RealTime() const { return _realTime; }
    const void* Target() const { return _target; }
    long CreatedFrame() const { return _createdFrame; }
    double Time() const { return _time; }
    float Delay() const { return _delay; }
    float Duration() const { return static_cast<float>(_duration); }
    // Lets a sequence rewind a tween that already reached its end.
    void ClearEnd() { _atEnd = false; }
    // Seconds played after the delay, over all loops.
    float Elapsed() const;
    // Delay plus every loop; infinite for an endless tween on its own. Inside a sequence an
    // endless tween plays one loop.
    double FullDuration() const;
    // Marks the tween as driven by a sequence. False if it cannot be: it already ran, was
    // killed, or belongs to another sequence.
    bool AdoptBy(const TweenCore& sequence);
    bool Contains(const TweenCore& other) const;

protected:
    using SharedCallback = std::shared_ptr<const TweenCallback>;
    static void Fire(const SharedCallback& call);

    // Takes the start value; runs when the delay is over, once.
    virtual void Startup() {}
    // Shows the tween at `local` seconds into loop `loop`.
    virtual void Render(long loop, double local);
    // Writes the value for an eased progress (0 = start, 1 = end).
    virtual void Apply(float /*eased*/) {}
    virtual bool TargetAlive() const { return true; }
    // Runs once before the first step; a sequence settles its length here.
    virtual void Prepare() {}
    virtual void OnKilled() {}
    virtual bool ContainsChild(const TweenCore& /*other*/) const { return false; }

    long LoopCount() const;  // -1: endless
    LoopType loopType() const { return _loopType; }
    Ease ease() const { return _ease; }
    double duration() const { return _duration; }
    void SetDuration(double seconds) { _duration = seconds; }
    bool active() const { return _active; }

private:
    bool Alive() const;
    void FinishRoot();

    // Read on every step first, so that they share the first cache lines.
    double _time = 0.0;
    double _duration;
    long _createdFrame;
    float _delay = 0.0f;
    Ease _ease = DEFAULT_EASE;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _realTime = false;
    bool _decor = false;
    bool _hasLink = false;
    bool _prepared = false;
    bool _started = false;
    bool _active = true;
    bool _completed = false;
    bool _atEnd = false;
    bool _paused = false;
    bool _nested = false;
    bool _completing = false;  // inside Complete: a callback asking again is ignored
    SharedCallback _onUpdate;

    const void* _target = nullptr;
    std::weak_ptr<const GameObject> _link;
    SharedCallback _onStart;
    SharedCallback _onComplete;
};

// Durations and delays: negative, NaN or infinite values count as 0.
float TweenSeconds(float seconds);
