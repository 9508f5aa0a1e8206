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

// The action's name as the code writes it ("None", "Moving", ...).
constexpr const char* NameOf(PillarInputActions action) {
    switch (action) {
        case PillarInputActions::Moving: return "Moving";
        case PillarInputActions::Zoom: return "Zoom";
        case PillarInputActions::Rotate: return "Rotate";
        case PillarInputActions::None: break;
    }
    return "None";
}
