#pragma once
// The pace of the decoration: motion nobody asked for (the backdrop's drifting dots, the emblem's
// bob, buttons fading in). It steps at RATE frames a second on the real clock, not at the frame
// rate, and rests (stands still) once REST_AFTER seconds have passed without a touch; the next
// touch wakes it. Decorative parts move only in a frame where stepped() is true, by step()
// seconds (the real time since their last step; none while resting).
//
// RATE was chosen by measurement (bench/DesktopRestBench): at 15 steps a second the drift still
// reads as smooth motion on a phone and the menu's CPU is a small fraction of the full rate's.
//
// Where a step's picture is slow to show (a big level behind the menu, a slow renderer), the
// steps space out so that showing them keeps the machine busy MAX_BUSY_SHARE of the time at
// most: the platform tells how long the last step took to show (StepShown).
#include <algorithm>
#include <limits>

class DecorClock {
public:
    static constexpr double RATE = 15.0;
    static constexpr double REST_AFTER = 20.0;
    static constexpr double MAX_BUSY_SHARE = 0.2;

    // A finger touched the screen at this real time.
    void Touched(double realTime) { _lastTouch = realTime; }

    // Called once at the start of every frame with the real clock.
    void Step(double realTime) {
        _stepped = false;
        _step = 0.0f;
        if (Resting(realTime)) {
            _resting = true;
            return;
        }
        if (_resting) {  // woken: no step spans the rest
            _resting = false;
            _lastStep = realTime;
        }
        if (realTime + 1e-9 < _lastStep + Interval()) return;
        _step = static_cast<float>(realTime - _lastStep);
        _lastStep = realTime;
        _stepped = true;
    }

    // The frame of the last step took this long (real seconds) to reach the screen.
    void StepShown(double seconds) { _shownIn = std::max(seconds, 0.0); }

    bool stepped() const { return _stepped; }
    float step() const { return _step; }
    bool Resting(double realTime) const { return realTime - _lastTouch >= REST_AFTER; }
    // The real time of the next step; infinity while resting.
    double NextStep(double realTime) const {
        return Resting(realTime) ? std::numeric_limits<double>::infinity() : _lastStep + Interval();
    }
    // Seconds from one step to the next.
    double Interval() const { return std::max(1.0 / RATE, _shownIn / MAX_BUSY_SHARE); }

private:
    double _lastTouch = 0.0;
    double _lastStep = 0.0;
    double _shownIn = 0.0;
    float _step = 0.0f;
    bool _stepped = false;
    bool _resting = false;
};
