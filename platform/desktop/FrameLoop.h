#pragma once
// The desktop's frame loop: polls the window, measures the frame, calls the frame callback with
// the game step and the real step, and swaps the buffers when the frame drew. While the window is
// minimised it sleeps until an event (the window shown again) and calls nothing; the time spent minimised is not handed to the game as
// one frame. With a target frame rate the loop also waits out what is left of each frame's share
// of a second, so a display faster than the target (or none with vsync, as under Xvfb) does not
// run the game faster; a slower display's vsync is the limit.
//
// At rest: after each frame the loop asks how long it may wait before the next (nextFrameIn; 0:
// at once) and sleeps until then or until an event (a touch, a key, a resize, the window shown
// again), then hands the time slept to passStillTime, never to the next frame's step.
#include <functional>
#include <limits>

class DesktopWindow;

class FrameLoop {
public:
    // dt: the step for the game clock, at most maxDeltaTime; realDt: the measured step.
    // Returning false ends the loop.
    using FrameCallback = std::function<bool(float dt, float realDt)>;

    explicit FrameLoop(DesktopWindow& window) : _window(window) {}

    // Runs until the window is asked to close or the callback returns false.
    void Run(const FrameCallback& onFrame);
    long frameCount() const { return _frames; }

    float maxDeltaTime = 0.1f;
    int targetFrameRate = 0;              // frames per second at most; 0 or less: as fast as the swap allows
    std::function<double()> nextFrameIn;  // none: every frame at once
    std::function<void(double seconds)> passStillTime;
    std::function<bool()> drewFrame;                               // none: every frame drew
    std::function<void(double seconds)> frameShown;                // the frame's time, from its start to its swap
    double longestRest = std::numeric_limits<double>::infinity();  // the loop wakes at least this often

private:
    DesktopWindow& _window;
    long _frames = 0;
};
