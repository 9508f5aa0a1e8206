/*
 * Drives tweens and callbacks along one timeline by translating the sequence's time into a local
 * time for each entry. While Editable allows it, the Add methods fill _entries and stretch the
 * duration; Prepare must sort the entries before Render plays them. Render turns a loop number and
 * a local time into a timeline position, and RenderAt brings the entries to it. _lastTime,
 * _lastLoop and the reached flags carry direction, pass and progress between renders. A callback
 * may kill the sequence, so the playing loops test active() as they go.
 */
#include "engine/tween/TweenSequenceCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

TweenSequenceCore::TweenSequenceCore(long createdFrame) : TweenCore(0.0f, createdFrame) { SetEase(Ease::Linear); }

TweenSequenceCore::~TweenSequenceCore() = default;

bool TweenSequenceCore::Editable(const char* what) const {
    if (IsActive() && !IsStarted() && Time() == 0.0 && !IsNested()) return true;
    Logs::Warn("Tween sequence:", what, "ignored; a sequence is built before it plays or joins another one");
    return false;
}

void TweenSequenceCore::Extend(double end) {
    // The length only grows: with a length of 2, a 0.5 second tween inserted at 1 ends at 1.5 and
    // leaves it at 2.
    if (end > Length()) SetDuration(end);
}

bool TweenSequenceCore::Add(const std::shared_ptr<TweenCore>& tween, double at) {
    // Editable is asked before AdoptBy, so a sequence that refuses the tween has not already taken
    // it over.
    if (!tween || !Editable("adding a tween")) return false;
    if (!tween->AdoptBy(*this)) {
        Logs::Warn("Tween sequence: a tween that already plays, was killed or belongs to a sequence cannot be added");
        return false;
    }
    // Negative and non-finite times become 0. A NaN would pass through std::max unchanged and
    // break the ordering the sort depends on.
    at = std::isfinite(at) ? std::max(at, 0.0) : 0.0;
    _entries.push_back({at, tween, nullptr});
    _lastStart = at;
    Extend(at + tween->FullDuration());
    return true;
}

bool TweenSequenceCore::AddCallback(TweenCallback call, double at) {
    if (!call || !Editable("adding a callback")) return false;
    at = std::isfinite(at) ? std::max(at, 0.0) : 0.0;
    _entries.push_back({at, nullptr, std::make_shared<const TweenCallback>(std::move(call))});
    Extend(at);
    return true;
}

bool TweenSequenceCore::AddInterval(double seconds) {
    if (!Editable("adding an interval")) return false;
    // An interval has no entry; it only moves the end, so the next Append starts later.
    Extend(Length() + static_cast<double>(TweenSeconds(static_cast<float>(seconds))));
    return true;
}

void TweenSequenceCore::Prepare() {
    // Entries in time order; entries at the same time keep the order they were added in.
    std::stable_sort(_entries.begin(), _entries.end(), [](const Entry& a, const Entry& b) { return a.at < b.at; });
    for (const Entry& entry : _entries) {
        // Measured again because a tween's full duration may have grown since it was added.
        if (entry.tween) Extend(entry.at + entry.tween->FullDuration());
    }
}

void TweenSequenceCore::Render(long loop, double local) {
    const bool yoyo = loopType() == LoopType::Yoyo;
    if (loop != _lastLoop) {
        // Finish the pass that was playing, then set up the new one.
        const bool wasForward = !(yoyo && _lastLoop % 2 == 1);
        // Shows what lay between the last step and the end of the old pass. With a length of 2, a
        // step from 1.9 to 0.1 of the next pass first renders 2, so a callback at 1.95 still runs.
        // A backward yoyo pass ends at 0 instead.
        RenderAt(wasForward ? Length() : 0.0);
        if (!active()) return;
        _lastLoop = loop;
        if (!yoyo) {
            Rewind();
        } else if (loop % 2 == 0) {
            // A new forward yoyo pass lets callbacks run again. Tweens keep their flag because
            // they retrace the same values.
            for (Entry& entry : _entries) {
                if (entry.callback) entry.reached = false;
            }
        }
    }
    double time = local;
    const double length = Length();
    if (ease() != Ease::Linear && length > 0.0) {
        // Easing bends the time of the whole sequence: at local 1 of 2, an eased value of 0.75
        // gives 1.5. The clamp keeps curves that overshoot inside the timeline.
        time = length * static_cast<double>(std::clamp(EaseAt(ease(), static_cast<float>(local / length)), 0.0f, 1.0f));
    }
    if (yoyo && loop % 2 == 1) time = length - time;
    RenderAt(time);
}

void TweenSequenceCore::RenderAt(double time) {
    // Equal times count as forward, so a callback at 0 runs on a first render at 0.
    const bool forward = time >= _lastTime;
    _lastTime = time;
    const std::size_t count = _entries.size();
    for (std::size_t k = 0; k < count && active(); ++k) {
        // Entries cannot be added while the sequence plays, so indexes stay valid.
        Entry& entry = _entries[forward ? k : count - 1 - k];
        if (entry.callback) {
            if (forward && !entry.reached && time >= entry.at) {
                entry.reached = true;
                Fire(entry.callback);
            }
            continue;
        }
        TweenCore& tween = *entry.tween;
        if (!tween.IsActive()) continue;
        // Compared the way the length was summed, so the entry that ends the sequence lands on
        // its end however the subtraction rounds.
        const double full = tween.FullDuration();
        const double local = time >= entry.at + full ? full : std::clamp(time - entry.at, 0.0, full);
        if (!entry.reached) {
            // The first visit calls Goto even when the local time is 0, which lets the tween
            // start. Afterwards it is called only on a change, so a finished tween does not
            // overwrite a later one on the same property.
            if (time < entry.at) continue;
            entry.reached = true;
            tween.Goto(local);
        } else if (local != tween.Time()) {
            tween.Goto(local);
        }
    }
}

void TweenSequenceCore::Rewind() {
    // Latest first, so a property moved by several tweens ends at the start value of the earliest.
    for (std::size_t k = _entries.size(); k-- > 0 && active();) {
        Entry& entry = _entries[k];
        if (entry.reached && entry.tween && entry.tween->IsActive()) {
            if (entry.tween->FullDuration() > 0.0) entry.tween->Goto(0.0);
            entry.tween->ClearEnd();
        }
        entry.reached = false;
    }
    // Without this the next pass would begin at a smaller time than the last, be taken as backward
    // and skip its callbacks.
    _lastTime = 0.0;
}

// Killed tweens keep their entry and the length is unchanged, so the rest of the timeline keeps
// its timing; RenderAt passes over the inactive ones.
int TweenSequenceCore::KillNested(const void* target, bool complete) {
    int count = 0;
    for (std::size_t k = 0; k < _entries.size(); ++k) {
        const std::shared_ptr<TweenCore> tween = _entries[k].tween;
        if (!tween || !tween->IsActive()) continue;
        if (tween->Target() == target) {
            if (complete) {
                tween->Complete();
            } else {
                tween->Kill();
            }
            ++count;
        } else {
            count += tween->KillNested(target, complete);
        }
    }
    return count;
}

void TweenSequenceCore::OnKilled() {
    for (const Entry& entry : _entries) {
        // Nested tweens have no other driver, since the manager skips and drops them, so they end
        // with the sequence.
        if (entry.tween) entry.tween->Kill();
    }
}

bool TweenSequenceCore::ContainsChild(const TweenCore& other) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& entry) { return entry.tween && entry.tween->Contains(other); });
}
