#pragma once
// When the game needs its next frame: at once while something on the screen moves, or only at
// the next timer while nothing does, so a platform can wait for events instead of drawing the
// same picture again (the game at rest). The scene owns one; the parts that know what moves tell
// it each frame:
//   - the frame's gatherer: the picture differs from the last frame's (PictureChanged);
//   - anything animating that the picture may not show every frame (tweens, particles, a finger
//     on the screen, a video playing): KeepAwake.
// The routines and delayed calls of the scene report their own due times, and the decoration
// (DecorClock) its next step. A picture change in a frame in which only the decoration stepped is
// the decoration's own and keeps nothing awake.
//
// The host (the window's loop, the page) asks SecondsToNextFrame() after each frame: 0 means
// draw the next one at the full rate, more means nothing is due before that (infinity: nothing at
// all until an input). The headless runner keeps running every frame it is asked for.
#include "engine/time/Time.h"

#include <limits>

// What the scene's timers wait for: every frame, or the earliest time on each clock.
struct NextWake {
    bool everyFrame = false;
    double gameTime = std::numeric_limits<double>::infinity();
    double realTime = std::numeric_limits<double>::infinity();

    void Merge(const NextWake& other) {
        everyFrame = everyFrame || other.everyFrame;
        if (other.gameTime < gameTime) gameTime = other.gameTime;
        if (other.realTime < realTime) realTime = other.realTime;
    }
};

class FramePacing {
public:
    // Frames after the last picture change that still run at the full rate, so a change one
    // part makes in answer to another's (a frame later) is seen before the game rests.
    static constexpr long STILL_FRAMES = 3;

    explicit FramePacing(const TimeState& time) : _time(time) {}

    void PictureChanged(bool decorStepped) {
        if (!decorStepped) _changedFrame = _time.frameCount;
    }
    void KeepAwake() { _awakeFrame = _time.frameCount; }

    // True while the last frames moved something (or something asked to stay awake).
    bool Busy() const { return _time.frameCount - _changedFrame < STILL_FRAMES || _awakeFrame == _time.frameCount; }

    // Seconds on the real clock until the next frame is needed, after this frame: 0 while busy.
    double SecondsToNextFrame(NextWake timers) const {
        if (Busy() || timers.everyFrame) return 0.0;
        double next = timers.realTime;
        // A paused game clock never reaches its timers.
        if (_time.timeScale > 0.0f && timers.gameTime < std::numeric_limits<double>::infinity()) {
            const double real = _time.unscaledTime + (timers.gameTime - _time.time) / static_cast<double>(_time.timeScale);
            if (real < next) next = real;
        }
        const double seconds = next - _time.unscaledTime;
        return seconds > 0.0 ? seconds : 0.0;
    }

private:
    const TimeState& _time;
    long _changedFrame = -STILL_FRAMES;
    long _awakeFrame = -1;
};
