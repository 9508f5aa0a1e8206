#pragma once
// The desktop's frame loop: polls the window, measures the frame, calls the frame callback with
// the game step and the real step, and swaps the buffers. While the window is minimised it
// sleeps and calls nothing; the time spent minimised is not handed to the game as one frame.
#include <functional>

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

private:
    DesktopWindow& _window;
    long _frames = 0;
};
