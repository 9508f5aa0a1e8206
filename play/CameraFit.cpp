/*
 * Works out how far back a camera must stand to fit a set of points. BoxCorners turns an occupancy
 * grid into rotated corner points around the grid's centre, and Distance takes such points and
 * keeps the largest distance that one of them demands.
 */
#include "play/CameraFit.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

float CameraFit::Distance(std::span<const glm::vec3> points) const {
    // The clamps here and below keep both divisors above zero, even for a margin of half the
    // screen or more.
    const float tanHalf = std::tan(glm::radians(std::clamp(verticalFovDegrees, 1.0f, 179.0f)) * 0.5f);
    const float tx = tanHalf * std::max(aspect, 1e-3f) * std::max(1.0f - 2.0f * margin.x, 0.05f);
    const float ty = tanHalf * std::max(1.0f - 2.0f * margin.y, 0.05f);
    float distance = 0.0f;
    for (const glm::vec3& q : points) {
        // With tx 0.8, a point at x 2, z -1 needs 2 / 0.8 + 1 = 3.5. Points nearer the camera need
        // more room.
        distance = std::max({distance, std::fabs(q.x) / tx - q.z, std::fabs(q.y) / ty - q.z});
    }
    return distance;
}

std::vector<glm::vec3> CameraFit::BoxCorners(int width, int height, int depth, const std::vector<int>& occupied,
                                             const glm::quat& rotation) {
    std::vector<glm::vec3> corners;
    if (width < 1 || height < 1 || depth < 1) return corners;
    // Cells are centred on whole numbers, hence the half taken off: width 4 gives 1.5, so cells 0
    // to 3 lie at -1.5 to 1.5.
    const glm::vec3 centre = glm::vec3(static_cast<float>(width), static_cast<float>(height), static_cast<float>(depth)) * 0.5f - 0.5f;
    // Every corner of every box: a few thousand points for the largest levels.
    corners.reserve(8 * static_cast<std::size_t>(std::count_if(occupied.begin(), occupied.end(), [](int code) { return code >= 1; })));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int z = 0; z < depth; ++z) {
                const std::size_t index = static_cast<std::size_t>(z + depth * (x + width * y));
                // Cells past the end of a short list count as empty.
                if (index >= occupied.size() || occupied[index] < 1) continue;
                const glm::vec3 cell = glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)) - centre;
                for (int corner = 0; corner < 8; ++corner) {
                    // Each bit of the corner number picks the sign on one axis: 5 (binary 101) is
                    // +x, -y, +z.
                    const glm::vec3 offset((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
                    corners.push_back(rotation * (cell + offset));
                }
            }
        }
    }
    return corners;
}
