/*
 * Turns each building call into a start time on the sequence's core: the present length for
 * Append, the last tween's start for Join, the given time for Insert. On an empty handle the calls
 * do nothing and still return the handle, so a chain can go on.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/TweenSequenceCore.h"

TweenSequence::TweenSequence(std::shared_ptr<TweenSequenceCore> core) : TweenHandle(std::move(core)) {}

// The cast holds because the constructor that takes a core accepts nothing but a
// TweenSequenceCore.
TweenSequenceCore* TweenSequence::sequence() const { return static_cast<TweenSequenceCore*>(core().get()); }

TweenSequence TweenSequence::Append(const Tween& tween) const {
    if (TweenSequenceCore* s = sequence()) s->Add(tween.core(), s->Length());
    return *this;
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    // Intervals and callbacks do not move LastStart: after a tween at 1.0 and an interval, Join
    // still places its tween at 1.0.
    if (TweenSequenceCore* s = sequence()) s->Add(tween.core(), s->LastStart());
    return *this;
}

TweenSequence TweenSequence::Insert(float time, const Tween& tween) const {
    if (TweenSequenceCore* s = sequence()) s->Add(tween.core(), static_cast<double>(time));
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    if (TweenSequenceCore* s = sequence()) s->AddInterval(static_cast<double>(seconds));
    return *this;
}

TweenSequence TweenSequence::AppendCallback(TweenCallback call) const {
    if (TweenSequenceCore* s = sequence()) s->AddCallback(std::move(call), s->Length());
    return *this;
}

TweenSequence TweenSequence::InsertCallback(float time, TweenCallback call) const {
    if (TweenSequenceCore* s = sequence()) s->AddCallback(std::move(call), static_cast<double>(time));
    return *this;
}
