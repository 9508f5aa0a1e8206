#pragma once
// The game on the desktop: in a window, or drawn for a number of frames into a picture.
//
//   pillar [--frames N] [--data-dir DIR] [--levels FILE] [--screen WxH] [--scale S] [--seed N]
//       opens the window (WxH: its size, 540x960 unless told) and plays until it is closed, or
//       for N frames
//   pillar --screenshot FILE [--frames N] [--data-dir DIR] [--levels FILE] [--screen WxH] [--scale S] [--seed N] [SCRIPT]
//       runs the runner's commands of SCRIPT (if any), then N frames (60 unless told) of 1/60 s,
//       drawing every frame at the screen size (1080x1920 unless told) in a hidden window, and
//       writes the last picture to FILE as a PNG
//
// Both need a display; without one they say so and exit with status 1. Unusable options: 2.
#include <functional>
#include <string>
#include <vector>

class Game;

// What a measurement adds to a window run (bench/DesktopRestBench): a step once the game has
// started, before the first frame, and the end of the run. keepGoing is asked after every frame
// (a resting window runs none until an event: post one to have it asked).
struct WindowRunHooks {
    std::function<void(Game&)> prepare;
    std::function<bool(Game&)> keepGoing;
};

int RunDesktopWindow(std::vector<std::string> args, const WindowRunHooks& hooks = {});
int RunDesktopScreenshot(std::vector<std::string> args);
const char* DesktopUsage();
