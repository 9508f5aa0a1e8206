#pragma once
// How far back the camera must stand for the whole pillar to show. The camera looks along +z at
// the pillar's centre; `points` are the pillar's extreme points relative to that centre, already
// turned as the pillar stands, in the camera's axes (x right, y up, z away from it). Each must
// project inside the middle part of the screen that `margin` leaves: margin.x of the width off
// each side, margin.y of the height off the top and the bottom.
//
// For a point q at distance L + q.z in front of the camera, it is inside when
// |q.x| <= (L + q.z) * tan(fov/2) * aspect * (1 - 2 margin.x), and the same for y with
// tan(fov/2) * (1 - 2 margin.y). The least L that keeps every point inside is the largest of
// |q.x| / tx - q.z and |q.y| / ty - q.z over the points: that is the distance returned.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>
#include <vector>

struct CameraFit {
    float verticalFovDegrees = 30.0f;
    float aspect = 9.0f / 16.0f;            // width over height
    glm::vec2 margin{0.0f, 0.0f};

    // The least distance from the camera to the centre; 0 for no points.
    float Distance(std::span<const glm::vec3> points) const;

    // The corners of every occupied cell of a W x H x D grid (cell (x, y, z) of one unit around
    // (x, y, z)), relative to the grid's centre, turned by `rotation`. `occupied` is in grid index
    // order (z + D * (x + W * y)); a value of 1 or more marks a box.
    static std::vector<glm::vec3> BoxCorners(int width, int height, int depth, const std::vector<int>& occupied,
                                             const glm::quat& rotation);
};
