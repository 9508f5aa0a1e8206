#pragma once
// An axis-aligned rectangle in screen pixels or canvas units: min is the lower-left corner, max
// the upper-right one (y grows upwards).
#include <glm/glm.hpp>

struct UIRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Half-open, so a point on the edge shared by two neighbours belongs to one of them only.
    bool Contains(const glm::vec2& point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};
