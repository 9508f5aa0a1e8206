#pragma once
// The six ways a box can leave the pillar. The values are also the cell codes of the level text
// and of the level's occupancy array: 0 is an empty cell.
#include <cstdint>

enum class MoveDirections : std::uint8_t {
    None = 0,
    Down = 1,     // -y
    Up = 2,       // +y
    Forward = 3,  // -z, toward the player
    Back = 4,     // +z, away from the player
    Left = 5,     // -x
    Right = 6,    // +x
};

// One grid step along a direction, in cells.
struct MoveStep {
    int Dx = 0;
    int Dy = 0;
    int Dz = 0;
};

// True for the codes 1 to 6, the cells that hold a box.
constexpr bool IsBoxCode(int code) { return code >= 1 && code <= 6; }

// The grid step of a direction. A value outside 1 to 6 takes the step of Back, as the path scan does.
constexpr MoveStep StepOf(MoveDirections direction) {
    switch (direction) {
        case MoveDirections::Down: return {0, -1, 0};
        case MoveDirections::Up: return {0, 1, 0};
        case MoveDirections::Forward: return {0, 0, -1};
        case MoveDirections::Left: return {-1, 0, 0};
        case MoveDirections::Right: return {1, 0, 0};
        case MoveDirections::Back:
        case MoveDirections::None: break;
    }
    return {0, 0, 1};
}

// The direction's name as the code writes it ("Down", "Up", ...), "None" for anything else.
constexpr const char* NameOf(MoveDirections direction) {
    switch (direction) {
        case MoveDirections::Down: return "Down";
        case MoveDirections::Up: return "Up";
        case MoveDirections::Forward: return "Forward";
        case MoveDirections::Back: return "Back";
        case MoveDirections::Left: return "Left";
        case MoveDirections::Right: return "Right";
        case MoveDirections::None: break;
    }
    return "None";
}
