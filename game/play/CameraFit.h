#pragma once
// How far back the camera must stand, and how far aside, for the whole pillar to show in the
// part of the screen left free for it. The camera looks along +z; `points` are the pillar's
// extreme points relative to its centre, already turned as the pillar stands, in the camera's
// axes (x right, y up, z away from it). Each must project inside the play area: the rectangle
// areaMin..areaMax of the viewport (0..1 from the lower left) less `margin` of its width off
// each side and of its height off the top and the bottom.
//
// The camera stands aside by Offset(L) from the pillar's centre so that the centre projects to
// the middle of that inner rectangle, whose middle is c and half-size h in normalised device
// units (-1..1). A point q at distance L + q.z in front then lies at c + (q.x - c.x tx q.z) /
// ((L + q.z) tx) across, with tx = tan(fov/2) * aspect (ty = tan(fov/2) for y), so it is inside
// when |q.x - c.x tx q.z| <= h.x tx (L + q.z). The least L that keeps every point inside is the
// largest of |q.x - c.x tx q.z| / (h.x tx) - q.z and the same for y over the points: that is the
// distance returned. With the whole viewport as the area, c is 0 and the camera stays centred.
#include "engine/ui/UIRect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>
#include <vector>

struct CameraFit {
    float verticalFovDegrees = 30.0f;
    float aspect = 9.0f / 16.0f;  // width over height
    glm::vec2 margin{0.0f, 0.0f};
    glm::vec2 areaMin{0.0f, 0.0f};
    glm::vec2 areaMax{1.0f, 1.0f};

    // The least distance from the camera to the centre; 0 for no points.
    float Distance(std::span<const glm::vec3> points) const;
    // Where the camera stands, across and up from the pillar's centre, at that distance.
    glm::vec2 Offset(float distance) const;

    // The corners of every occupied cell of a W x H x D grid (cell (x, y, z) of one unit around
    // (x, y, z)), relative to the grid's centre, turned by `rotation`. `occupied` is in grid index
    // order (z + D * (x + W * y)); a value of 1 or more marks a box.
    static std::vector<glm::vec3> BoxCorners(int width, int height, int depth, const std::vector<int>& occupied,
                                             const glm::quat& rotation);

    // The play area of a screen (pixels, origin lower left) around what covers it: the rectangle,
    // centred across the screen, that leaves `air` pixels to every obstacle and to the screen's
    // edges and holds the largest pillar of this extent (its half-width and half-height, in any
    // unit); where several hold it as large, the widest. Obstacles outside the screen are left out;
    // with no room at all, the whole screen. In viewport units (0..1).
    static UIRect PlayArea(glm::vec2 screen, std::span<const UIRect> obstacles, glm::vec2 extent, float air);
};
