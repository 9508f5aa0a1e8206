#pragma once
// Constants of the game that several subsystems share.
#include "levels/MoveDirections.h"

#include <cstddef>
#include <glm/vec3.hpp>

class GameConstants {
public:
    // Read-only map from a box direction to the rotation that turns the box template (modelled with
    // its arrow along its own +z) onto that direction: Euler angles (x, y, z) in degrees. Six
    // entries; None has none, so no box of that direction is ever oriented.
    class DirectionRotations {
    public:
        bool TryGetValue(MoveDirections direction, glm::vec3& eulerDegrees) const;
        bool ContainsKey(MoveDirections direction) const;
        constexpr std::size_t Count() const { return 6; }
    };

    static constexpr DirectionRotations RotateDirections{};
};
