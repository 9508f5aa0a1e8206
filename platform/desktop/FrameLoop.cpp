/*
 * Each pass of the loop polls events, measures the step, calls the callback and swaps the buffers,
 * in that order.
 */
#include "platform/desktop/FrameLoop.h"

#include "platform/desktop/DesktopWindow.h"

#include <algorithm>

void FrameLoop::Run(const FrameCallback& onFrame) {
    double last = _window.Now();
    bool first = true;
    while (!_window.ShouldClose()) {
        _window.PollEvents();
        if (_window.iconified()) {
            _window.WaitEvents(0.25);
            first = true;   // the next frame starts the clock again
            continue;
        }
        const double now = _window.Now();
        // The measured step is 0 whenever the clock starts again. After a 0.3 s stall, realDt is
        // 0.3 while dt stays at 0.1.
        const float realDt = first ? 0.0f : static_cast<float>(std::max(now - last, 0.0));
        last = now;
        first = false;
        const float dt = std::min(realDt, maxDeltaTime);
        ++_frames;
        if (!onFrame(dt, realDt)) break;
        _window.SwapBuffers();
    }
}
