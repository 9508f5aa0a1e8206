#pragma once
// Calls made later: named calls of a component on the game clock ("Invoke"), and delayed calls
// on either clock that a target can cancel (a popup timer, a box's fade and destruction).
#include "engine/time/FramePacing.h"
#include "engine/core/KeyCounts.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Component;

using DelayedCallId = std::uint64_t;

class DelayedCalls {
public:
    explicit DelayedCalls(const TimeState& time) : _time(time) {}

    struct Options {
        bool realTime = true;             // real time by default, like a tweening library's delayed call
        const void* target = nullptr;     // CancelTarget(target) stops it
        std::weak_ptr<GameObject> owner;  // when set, the call is dropped once the object is gone
    };
    DelayedCallId After(float seconds, std::function<void()> call, Options options);
    DelayedCallId After(float seconds, std::function<void()> call) { return After(seconds, std::move(call), Options{}); }

    // Named calls of a component, on the game clock.
    void Invoke(const Component& owner, std::string_view name, float seconds, std::function<void()> call);
    void CancelInvoke(const Component& owner, std::string_view name);
    void CancelInvokes(const Component& owner);
    bool IsInvoking(const Component& owner, std::string_view name) const;

    bool Cancel(DelayedCallId id);
    int CancelTarget(const void* target);
    bool IsPending(DelayedCallId id) const;
    std::size_t Count() const;
    // The earliest due time of the pending calls on each clock.
    NextWake Wake() const;
    // Calls run since the start: something happened when it moves.
    std::uint64_t callsRun() const { return _callsRun; }

    // Runs the calls that are due; calls added meanwhile wait for a later step.
    void Step();

private:
    struct Pending {
        DelayedCallId id;
        double due;
        bool realTime;
        const void* target;
        const Component* invoker;
        std::string name;
        std::weak_ptr<GameObject> owner;
        bool hasOwner;
        std::function<void()> call;
        bool cancelled = false;
    };
    DelayedCallId Add(Pending pending, float seconds);
    // Drops the entries that ran or were cancelled, keeping the counts below.
    void Compact();

    const TimeState& _time;
    std::vector<Pending> _pending;
    DelayedCallId _lastId = 0;
    int _stepping = 0;
    std::uint64_t _callsRun = 0;
    // The entries of _pending (cancelled ones included) per target and per invoker: a level
    // teardown cancels per box and per component, so cancelling finds "none" without a scan.
    KeyCounts<const void*> _targets;
    KeyCounts<const Component*> _invokers;
};
