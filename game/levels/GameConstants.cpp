#include "levels/GameConstants.h"

namespace {
// Each entry turns about a single axis. With the engine's rotations (a positive turn about x carries
// +y toward +z, about y carries +z toward +x) the box's own +z lands on the direction's grid step.
struct RotationEntry {
    MoveDirections direction;
    float x;
    float y;
    float z;
};
constexpr RotationEntry ROTATIONS[] = {
    {MoveDirections::Down, 90.0f, 0.0f, 0.0f},      // arrow -y, top +z
    {MoveDirections::Up, -90.0f, 0.0f, 0.0f},       // arrow +y, top -z
    {MoveDirections::Forward, 180.0f, 0.0f, 0.0f},  // arrow -z, top -y
    {MoveDirections::Back, 0.0f, 0.0f, 0.0f},       // the template itself
    {MoveDirections::Left, 0.0f, -90.0f, 0.0f},     // arrow -x
    {MoveDirections::Right, 0.0f, 90.0f, 0.0f},     // arrow +x
};
}  // namespace

bool GameConstants::DirectionRotations::TryGetValue(MoveDirections direction, glm::vec3& eulerDegrees) const {
    for (const RotationEntry& entry : ROTATIONS) {
        if (entry.direction == direction) {
            eulerDegrees = glm::vec3(entry.x, entry.y, entry.z);
            return true;
        }
    }
    return false;
}

bool GameConstants::DirectionRotations::ContainsKey(MoveDirections direction) const {
    glm::vec3 unused{};
    return TryGetValue(direction, unused);
}
