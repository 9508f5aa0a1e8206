/*
 * Turns a grid's boxes into corner points, picks the free rectangle of the screen for them, and
 * solves for the camera's distance and sideways shift. Distance and Offset both start from
 * FrameOf, so they agree on the rectangle's middle. The shift grows in proportion to the distance,
 * so Offset needs the distance finally used, not just the least one. Nothing is kept between
 * calls.
 */
#include "play/CameraFit.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace {
struct Frame {
    glm::vec2 t;       // tan(fov/2) * aspect, tan(fov/2)
    glm::vec2 centre;  // of the inner rectangle, normalised device units
    glm::vec2 half;    // its half-size, the same units
};

Frame FrameOf(const CameraFit& fit) {
    // The clamp keeps the tangent positive and finite, as Distance divides by it.
    const float tanHalf = std::tan(glm::radians(std::clamp(fit.verticalFovDegrees, 1.0f, 179.0f)) * 0.5f);
    const glm::vec2 lo = glm::clamp(glm::min(fit.areaMin, fit.areaMax), 0.0f, 1.0f);
    const glm::vec2 hi = glm::clamp(glm::max(fit.areaMin, fit.areaMax), 0.0f, 1.0f);
    const glm::vec2 size = hi - lo;
    const glm::vec2 share = glm::max(glm::vec2(1.0f) - 2.0f * fit.margin, glm::vec2(0.05f));
    // Device units span 2 where the viewport spans 1, so a full size there is a half-size here: an
    // area from 0.1 to 0.7 gives centre -0.2 and half 0.6. The floor keeps the divisors above zero
    // for an empty area.
    return {{tanHalf * std::max(fit.aspect, 1e-3f), tanHalf}, (lo + hi) - 1.0f, glm::max(size * share, glm::vec2(0.05f))};
}
}  // namespace

float CameraFit::Distance(std::span<const glm::vec3> points) const {
    const Frame f = FrameOf(*this);
    float distance = 0.0f;
    for (const glm::vec3& q : points) {
        // Nearer points (negative z) need more room: x = 3, z = -1 with tangent 0.25, centre 0 and
        // half 1 needs 12 + 1 = 13.
        const float across = std::fabs(q.x - f.centre.x * f.t.x * q.z) / (f.half.x * f.t.x) - q.z;
        const float up = std::fabs(q.y - f.centre.y * f.t.y * q.z) / (f.half.y * f.t.y) - q.z;
        distance = std::max({distance, across, up});
    }
    return distance;
}

glm::vec2 CameraFit::Offset(float distance) const {
    const Frame f = FrameOf(*this);
    // Negative because the camera steps left to make the pillar appear further right.
    return -f.centre * f.t * distance;
}

std::vector<glm::vec3> CameraFit::BoxCorners(int width, int height, int depth, const std::vector<int>& occupied,
                                             const glm::quat& rotation) {
    std::vector<glm::vec3> corners;
    if (width < 1 || height < 1 || depth < 1) return corners;
    const glm::vec3 centre = glm::vec3(static_cast<float>(width), static_cast<float>(height), static_cast<float>(depth)) * 0.5f -
                             0.5f;
    // Every corner of every box: a few thousand points for the largest levels.
    corners.reserve(
        8 * static_cast<std::size_t>(std::count_if(occupied.begin(), occupied.end(), [](int code) { return code >= 1; })));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int z = 0; z < depth; ++z) {
                const std::size_t index = static_cast<std::size_t>(z + depth * (x + width * y));
                // Cells past the end of a short array count as empty.
                if (index >= occupied.size() || occupied[index] < 1) continue;
                const glm::vec3 cell = glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)) - centre;
                for (int corner = 0; corner < 8; ++corner) {
                    // The three low bits pick the signs of x, y and z: corner 5 is (+, -, +).
                    const glm::vec3 offset((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
                    corners.push_back(rotation * (cell + offset));
                }
            }
        }
    }
    return corners;
}

UIRect CameraFit::PlayArea(glm::vec2 screen, std::span<const UIRect> obstacles, glm::vec2 extent, float air) {
    const UIRect whole{{0.0f, 0.0f}, {1.0f, 1.0f}};
    // Written as a negation so that NaN sizes also end here.
    if (!(screen.x > 0.0f && screen.y > 0.0f)) return whole;
    air = std::max(air, 0.0f);
    const float middle = screen.x * 0.5f;
    // Each obstacle grown by the air, cut to the screen.
    std::vector<UIRect> grown;
    for (const UIRect& o : obstacles) {
        const UIRect g{glm::max(o.min - air, glm::vec2(0.0f)), glm::min(o.max + air, screen)};
        if (g.min.x < g.max.x && g.min.y < g.max.y) grown.push_back(g);
    }
    // The half-widths worth trying: the whole screen less its air, and each obstacle's nearer
    // edge to the middle line (an obstacle across the middle blocks every width).
    std::vector<float> halves{middle - air};
    for (const UIRect& g : grown) {
        if (g.max.x <= middle) halves.push_back(std::min(middle - g.max.x, middle - air));
        else if (g.min.x >= middle) halves.push_back(std::min(g.min.x - middle, middle - air));
    }
    UIRect best = whole;
    float bestScore = -1.0f;
    float bestArea = -1.0f;
    const glm::vec2 size = glm::max(extent, glm::vec2(1e-6f));
    std::vector<std::pair<float, float>> blocked;
    for (const float half : halves) {
        if (half <= 0.0f) continue;
        const float x0 = middle - half;
        const float x1 = middle + half;
        blocked.clear();
        for (const UIRect& g : grown) {
            // Strict comparisons let a strip touch the obstacle edge that set its width without
            // being blocked by it.
            if (g.min.x < x1 && x0 < g.max.x) blocked.emplace_back(g.min.y, g.max.y);
        }
        std::sort(blocked.begin(), blocked.end());
        // The free runs of the height between the blocked spans.
        float from = air;
        const auto consider = [&](float to) {
            const float height = to - from;
            if (height <= 0.0f) return;
            const float score = std::min(2.0f * half / size.x, height / size.y);
            const float area = 2.0f * half * height;
            // Scores within 1e-4 count as equal, and the larger area then wins.
            if (score > bestScore + 1e-4f || (score > bestScore - 1e-4f && area > bestArea)) {
                bestScore = score;
                bestArea = area;
                best = {{x0 / screen.x, from / screen.y}, {x1 / screen.x, to / screen.y}};
            }
        };
        for (const auto& [low, high] : blocked) {
            consider(std::min(low, screen.y - air));
            // A span may lie inside an earlier one: after 0..50, the span 10..20 must leave the
            // start at 50.
            from = std::max(from, high);
        }
        consider(screen.y - air);
    }
    return best;
}
