/*
 * Drives one callback per frame and keeps the clock so that time spent resting or minimised does
 * not enter the game's step. Each pass polls, measures from the previous frame's start, runs the
 * frame, swaps if it drew, waits for the frame rate limit and then rests if allowed.
 */
#include "platform/desktop/FrameLoop.h"

#include "platform/desktop/DesktopWindow.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

void FrameLoop::Run(const FrameCallback& onFrame) {
    double last = _window.Now();
    bool first = true;
    while (!_window.ShouldClose()) {
        _window.PollEvents();
        if (_window.iconified()) {
            // Until the window system says it is shown again (or closed): nothing runs meanwhile.
            _window.WaitEvents(std::numeric_limits<double>::infinity());
            first = true;  // the next frame starts the clock again
            continue;
        }
        const double now = _window.Now();
        const float realDt = first ? 0.0f : static_cast<float>(std::max(now - last, 0.0));
        last = now;
        first = false;
        // A hitch of 0.5 s with the default limit gives dt 0.1 and realDt 0.5.
        const float dt = std::min(realDt, maxDeltaTime);
        ++_frames;
        if (!onFrame(dt, realDt)) break;
        if (!drewFrame || drewFrame()) _window.SwapBuffers();
        if (frameShown) frameShown(_window.Now() - now);
        if (targetFrameRate > 0) {
            // At a target of 60, a frame that took 5 ms waits about 11.7 ms more.
            const double wait = now + 1.0 / targetFrameRate - _window.Now();
            if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
        const double rest = nextFrameIn ? std::min(nextFrameIn(), longestRest) : 0.0;
        if (rest > 0.0) {
            const double from = _window.Now();
            _window.WaitEvents(rest);
            const double slept = std::max(_window.Now() - from, 0.0);
            if (passStillTime) passStillTime(slept);
            // Moves the frame's start forward by the rest: started at 10.0 and rested 2.0, a next
            // frame at 12.02 steps 0.02.
            last += slept;
        }
    }
}
