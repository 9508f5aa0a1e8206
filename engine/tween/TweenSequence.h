#pragma once
// A handle to a sequence: tweens and callbacks on one timeline, built first, then played as
// one tween (delay, loops, callbacks, kill). Tweens added to a sequence are driven by it and no
// longer step on their own; each takes its start value when the sequence reaches it.
//
//     Tweens(scene).Sequence()
//         .Append(tweens.LocalMove(box, out, 0.1f))
//         .Append(tweens.LocalMove(box, home, 0.1f))
//         .OnComplete(done);
//
// Build it in one go: once it has been stepped (or added to another sequence) it takes nothing
// more; what is refused is reported with a warning. A sequence's timeline is linear unless
// SetEase changes it; its callbacks run each time the sequence passes them going forward.
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

class TweenSequenceCore;

class TweenSequence : public TweenHandle<TweenSequence> {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::shared_ptr<TweenSequenceCore> core);

    // At the current end of the sequence.
    TweenSequence Append(const Tween& tween) const;
    // At the same time as the tween added last.
    TweenSequence Join(const Tween& tween) const;
    // At `time` seconds from the sequence's start.
    TweenSequence Insert(float time, const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(TweenCallback call) const;
    TweenSequence InsertCallback(float time, TweenCallback call) const;

    // A sequence is a tween too: it can go into another sequence.
    operator Tween() const { return Tween(core()); }

private:
    TweenSequenceCore* sequence() const;
};
