/*
 * Owns started coroutines and resumes each when its wait is met. A co_await turns into a
 * RoutineWait through await_transform, the awaiter stores it in the promise, and Resume then
 * stamps it with the current frame and clock; Step later asks Due about it. Stopping or finishing
 * only marks an entry, and Compact destroys the marked ones once no routine is being resumed,
 * which _stepping tracks.
 */
#include "engine/time/RoutineRunner.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

using Promise = Routine::promise_type;

Promise::Awaiter Promise::await_transform(NextFrame) { return {this, {RoutineWait::Kind::NextFrame, 0, 0.0, {}}}; }
Promise::Awaiter Promise::await_transform(EndOfFrame) { return {this, {RoutineWait::Kind::EndOfFrame, 0, 0.0, {}}}; }
// The wait holds only its length here; Resume adds the clock's reading after the coroutine has
// suspended.
Promise::Awaiter Promise::await_transform(WaitForSeconds request) {
    return {this, {RoutineWait::Kind::GameTime, 0, static_cast<double>(request.seconds), {}}};
}
Promise::Awaiter Promise::await_transform(WaitForSecondsRealtime request) {
    return {this, {RoutineWait::Kind::RealTime, 0, static_cast<double>(request.seconds), {}}};
}
Promise::Awaiter Promise::await_transform(WaitUntil request) {
    return {this, {RoutineWait::Kind::Until, 0, 0.0, std::move(request.condition)}};
}
// The inner routine runs up to its first wait here, before the outer one suspends. Without a
// runner, or with an empty inner routine, no flag comes back, so one already true is used and the
// wait counts as met.
Promise::Awaiter Promise::await_transform(Routine&& inner) {
    std::shared_ptr<bool> finished;
    if (runner) runner->StartNested(std::move(inner), Routine::Handle::from_promise(*this), finished);
    if (!finished) finished = std::make_shared<bool>(true);
    return {this, {RoutineWait::Kind::Nested, 0, 0.0, [finished] { return *finished; }}};
}

RoutineRunner::~RoutineRunner() {
    for (Running& running : _running) {
        if (running.handle) running.handle.destroy();
    }
}

RoutineId RoutineRunner::Start(Routine routine, const Component* owner) {
    if (!routine.valid()) return 0;
    Running running;
    running.id = ++_lastId;
    // From here the runner owns the coroutine frame, and Compact or the destructor destroys it.
    running.handle = routine.Release();
    running.owner = owner;
    if (owner) running.ownerObject = owner->gameObject().weak_from_this();
    running.finished = std::make_shared<bool>(false);
    // Must be set before the first resume, because awaiting another routine reads it.
    running.handle.promise().runner = this;
    _owners.Add(owner);
    _running.push_back(std::move(running));
    Resume(_running.size() - 1);
    if (_stepping == 0) Compact();
    return _lastId;
}

RoutineId RoutineRunner::StartNested(Routine routine, Routine::Handle parent, std::shared_ptr<bool>& finished) {
    // The inner routine takes its parent's owner, so it stops when that owner is gone.
    const Component* owner = nullptr;
    for (const Running& running : _running) {
        if (running.handle == parent) owner = running.owner;
    }
    const RoutineId id = Start(std::move(routine), owner);
    for (const Running& running : _running) {
        if (running.id == id) finished = running.finished;
    }
    return id;
}

void RoutineRunner::Resume(std::size_t index) {
    Routine::Handle handle = _running[index].handle;
    // While _stepping is raised Compact does nothing, so a routine that stops itself keeps its
    // frame until it has suspended, and the index still names its entry.
    ++_stepping;
    handle.resume();
    --_stepping;
    Running& running = _running[index];  // the vector may have grown during the resume
    if (handle.done()) {
        *running.finished = true;
        running.stopped = true;
        return;
    }
    running.handle.promise().wait.requestedFrame = _time.frameCount;
    RoutineWait& wait = running.handle.promise().wait;
    // Turns a length into a due time: WaitForSeconds(0.5f) awaited at game time 2.0 is due at 2.5.
    if (wait.kind == RoutineWait::Kind::GameTime) wait.until += _time.time;
    if (wait.kind == RoutineWait::Kind::RealTime) wait.until += _time.unscaledTime;
}

// During a step this only marks the entry; its frame is destroyed when the outermost step ends. A
// routine it awaits has an entry of its own, which this leaves running.
void RoutineRunner::Stop(RoutineId id) {
    for (Running& running : _running) {
        if (running.id == id) running.stopped = true;
    }
    if (_stepping == 0) Compact();
}

// A null owner passes the shortcut and stops the routines that were started without one.
void RoutineRunner::StopOwner(const Component* owner) {
    // Outside a step nothing stopped waits to be dropped, so an owner without routines leaves
    // nothing to do (a level teardown asks for every component of every box).
    if (owner && !_owners.Has(owner)) return;
    for (Running& running : _running) {
        if (running.owner == owner) running.stopped = true;
    }
    if (_stepping == 0) Compact();
}

void RoutineRunner::StopAll() {
    for (Running& running : _running) running.stopped = true;
    if (_stepping == 0) Compact();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(_running.begin(), _running.end(),
                       [id](const Running& running) { return running.id == id && !running.stopped; });
}

NextWake RoutineRunner::Wake() const {
    using Kind = RoutineWait::Kind;
    NextWake wake;
    for (const Running& running : _running) {
        if (running.stopped || !running.handle || running.handle.done()) continue;
        const RoutineWait& wait = running.handle.promise().wait;
        switch (wait.kind) {
            case Kind::GameTime: wake.gameTime = std::min(wake.gameTime, wait.until); break;
            case Kind::RealTime: wake.realTime = std::min(wake.realTime, wait.until); break;
            case Kind::Nested: break;
            case Kind::NextFrame:
            case Kind::EndOfFrame:
            // A condition can turn true without notice, so it has to be tested every frame.
            case Kind::Until: wake.everyFrame = true; break;
        }
    }
    return wake;
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_running.begin(), _running.end(), [](const Running& running) { return !running.stopped; }));
}

bool RoutineRunner::OwnerGone(const Running& running) const {
    if (!running.owner) return false;
    const auto object = running.ownerObject.lock();
    // The component is read only after the lock has shown that its object still exists.
    return !object || running.owner->_destroyed;
}

// The end-of-frame tests come before the frame test: an EndOfFrame wait begun in frame 10 can be
// met in frame 10, while a NextFrame or zero-second wait begun then is first due in frame 11.
bool RoutineRunner::Due(const RoutineWait& wait, bool endOfFrame) const {
    using Kind = RoutineWait::Kind;
    if (endOfFrame) return wait.kind == Kind::EndOfFrame;
    if (wait.kind == Kind::EndOfFrame) return false;
    if (wait.requestedFrame >= _time.frameCount) return false;  // waits begun this frame resume later
    switch (wait.kind) {
        case Kind::NextFrame: return true;
        case Kind::GameTime: return _time.time + CLOCK_EPSILON >= wait.until;
        case Kind::RealTime: return _time.unscaledTime + CLOCK_EPSILON >= wait.until;
        case Kind::Until:
        case Kind::Nested: return !wait.condition || wait.condition();
        case Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineRunner::Step(bool endOfFrame) {
    ++_stepping;
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_running[i].stopped) continue;
        if (OwnerGone(_running[i])) {
            _running[i].stopped = true;
            continue;
        }
        // Only routines present when the step began run in it: one that waits for the end of
        // the frame again from inside this step resumes at the end of the next frame.
        if (!Due(_running[i].handle.promise().wait, endOfFrame)) continue;
        ++_resumed;
        Resume(i);
    }
    --_stepping;
    Compact();
}

void RoutineRunner::StepFrame() { Step(false); }

void RoutineRunner::StepEndOfFrame() { Step(true); }

void RoutineRunner::Compact() {
    if (_stepping > 0) return;
    // A stopped routine sets its flag as a finished one does, so a routine awaiting it goes on
    // instead of waiting forever.
    for (Running& running : _running) {
        if (running.stopped && running.handle) {
            *running.finished = true;
            running.handle.destroy();
            running.handle = nullptr;
        }
    }
    // The predicate runs once per entry, so each dropped entry lowers its owner's count once,
    // matching the Add in Start.
    std::erase_if(_running, [this](const Running& running) {
        if (running.stopped) _owners.Remove(running.owner);
        return running.stopped;
    });
}
