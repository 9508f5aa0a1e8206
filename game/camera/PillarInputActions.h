#pragma once
// What the camera input is doing with the pillar right now. Turning, zooming and panning share
// one slot of this kind, so only one of them acts at a time.
#include <cstdint>

enum class PillarInputActions : std::uint8_t {
    None = 0,
    Moving = 1,  // two-finger pan
    Zoom = 2,    // pinch
    Rotate = 3,  // one-finger turn
};
