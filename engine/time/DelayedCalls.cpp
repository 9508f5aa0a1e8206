/*
 * Holds functions to be called once the game or the real clock reaches their due time. After and
 * Invoke both go through Add, which gives the entry an id and an absolute due time; cancelling
 * only marks an entry, and the queries pass over marked ones. Step marks and runs what is due,
 * then has Compact erase the marked entries and lower the counts per target and invoker.
 */
#include "engine/time/DelayedCalls.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

DelayedCallId DelayedCalls::Add(Pending pending, float seconds) {
    pending.id = ++_lastId;
    // The due time is a clock reading, not a time left: 0.5 s asked for at game time 2.0 gives
    // 2.5. A negative delay counts as 0.
    pending.due = (pending.realTime ? _time.unscaledTime : _time.time) + static_cast<double>(std::max(seconds, 0.0f));
    _targets.Add(pending.target);
    _invokers.Add(pending.invoker);
    _pending.push_back(std::move(pending));
    return _lastId;
}

DelayedCallId DelayedCalls::After(float seconds, std::function<void()> call, Options options) {
    // An empty weak_ptr also reads as expired, so whether there is an owner is noted now; Step
    // could not tell the two cases apart.
    const bool hasOwner = !options.owner.expired();
    return Add({0, 0.0, options.realTime, options.target, nullptr, {}, std::move(options.owner), hasOwner, std::move(call)},
               seconds);
}

void DelayedCalls::Invoke(const Component& owner, std::string_view name, float seconds, std::function<void()> call) {
    Add({0, 0.0, false, nullptr, &owner, std::string(name), owner.gameObject().weak_from_this(), true, std::move(call)}, seconds);
}

void DelayedCalls::CancelInvoke(const Component& owner, std::string_view name) {
    if (!_invokers.Has(&owner)) return;
    for (Pending& pending : _pending) {
        if (pending.invoker == &owner && pending.name == name) pending.cancelled = true;
    }
}

void DelayedCalls::CancelInvokes(const Component& owner) {
    if (!_invokers.Has(&owner)) return;
    for (Pending& pending : _pending) {
        if (pending.invoker == &owner) pending.cancelled = true;
    }
}

bool DelayedCalls::IsInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(_pending.begin(), _pending.end(), [&](const Pending& pending) {
        return !pending.cancelled && pending.invoker == &owner && pending.name == name;
    });
}

// False for an unknown id, and also for a call that has begun to run, since Step marks it first.
bool DelayedCalls::Cancel(DelayedCallId id) {
    for (Pending& pending : _pending) {
        if (pending.id == id && !pending.cancelled) {
            pending.cancelled = true;
            return true;
        }
    }
    return false;
}

int DelayedCalls::CancelTarget(const void* target) {
    if (!_targets.Has(target)) return 0;
    int count = 0;
    for (Pending& pending : _pending) {
        if (pending.target == target && !pending.cancelled) {
            pending.cancelled = true;
            ++count;
        }
    }
    return count;
}

bool DelayedCalls::IsPending(DelayedCallId id) const {
    return std::any_of(_pending.begin(), _pending.end(),
                       [id](const Pending& pending) { return pending.id == id && !pending.cancelled; });
}

std::size_t DelayedCalls::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_pending.begin(), _pending.end(), [](const Pending& pending) { return !pending.cancelled; }));
}

void DelayedCalls::Step() {
    ++_stepping;
    // Due calls run in the order of their due time, then of scheduling.
    std::vector<std::size_t> due;
    // Entries are kept by index because a call may append to _pending and so move its storage.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        const Pending& pending = _pending[i];
        const double now = pending.realTime ? _time.unscaledTime : _time.time;
        if (!pending.cancelled && now + CLOCK_EPSILON >= pending.due) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) { return _pending[a].due < _pending[b].due; });
    for (const std::size_t i : due) {
        if (_pending[i].cancelled) continue;  // cancelled by an earlier call of this step
        _pending[i].cancelled = true;
        if (_pending[i].hasOwner && _pending[i].owner.expired()) continue;
        // Moved out of the entry before it runs: a call that schedules another may reallocate
        // _pending while this function is still executing.
        std::function<void()> call = std::move(_pending[i].call);
        ++_callsRun;
        if (call) call();
    }
    --_stepping;
    Compact();
}

void DelayedCalls::Compact() {
    for (const Pending& pending : _pending) {
        if (!pending.cancelled) continue;
        // Each entry gives back what Add counted for it, before the erase loses its keys.
        _targets.Remove(pending.target);
        _invokers.Remove(pending.invoker);
    }
    std::erase_if(_pending, [](const Pending& pending) { return pending.cancelled; });
}

NextWake DelayedCalls::Wake() const {
    NextWake wake;
    for (const Pending& pending : _pending) {
        if (pending.cancelled) continue;
        double& due = pending.realTime ? wake.realTime : wake.gameTime;
        if (pending.due < due) due = pending.due;
    }
    return wake;
}
