#pragma once
// An RGB picture, rows from the top, as screenshots are read and written.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3 bytes

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at column x of row y counted from the top; black outside the picture.
    glm::u8vec3 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec3(0);
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[at], rgb[at + 1], rgb[at + 2]};
    }
};
