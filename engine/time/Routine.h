#pragma once
// Routines: work spread over frames, written as C++20 coroutines.
//
//   Routine Intro() {
//       co_await WaitForSeconds(0.5f);   // game clock
//       while (busy) co_await NextFrame();
//       co_await EndOfFrame();           // after this frame has been drawn
//   }
//   StartCoroutine(Intro());
//
// A started routine runs at once up to its first co_await. It resumes in the routine step of a
// later frame (NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil) or at the end of
// the frame (EndOfFrame). Awaiting another Routine runs it and resumes when it has finished.
#include "engine/core/Coro.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class RoutineRunner;
class Routine;

using RoutineId = std::uint64_t;

struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};

// What a suspended routine waits for.
struct RoutineWait {
    // Nested: waits for a routine it started (that routine's own wait tells when it goes on).
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Until, Nested };
    Kind kind = Kind::NextFrame;
    long requestedFrame = 0;  // the frame in which the wait began
    double until = 0.0;       // for GameTime and RealTime
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        RoutineRunner* runner = nullptr;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        struct Awaiter {
            promise_type* promise;
            RoutineWait request;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle) noexcept { promise->wait = std::move(request); }
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(EndOfFrame);
        Awaiter await_transform(WaitForSeconds request);
        Awaiter await_transform(WaitForSecondsRealtime request);
        Awaiter await_transform(WaitUntil request);
        Awaiter await_transform(Routine&& inner);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(_handle); }
    Handle Release() { return std::exchange(_handle, nullptr); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = nullptr;
    }
    Handle _handle = nullptr;
};
