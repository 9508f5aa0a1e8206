/*
 * Copies pixels from GL into a top-down RGB picture, and encodes such a picture as PNG. Capture
 * waits for nothing but the framebuffer bound for reading, so the right one must be bound
 * beforehand.
 */
#include "render/Screenshot.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>
#include <stb_image_write.h>

RgbImage Screenshot::Capture(glm::ivec2 size) {
    RgbImage image;
    if (size.x <= 0 || size.y <= 0) return image;
    const auto width = static_cast<std::size_t>(size.x);
    const auto height = static_cast<std::size_t>(size.y);
    std::vector<std::uint8_t> rgba(width * height * 4);
    // Asks for rows without padding, which the row arithmetic below relies on. The setting stays
    // in force after the call.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // RGBA with unsigned bytes is a pair that OpenGL ES accepts for any normalised colour buffer;
    // alpha is dropped afterwards.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    image.width = size.x;
    image.height = size.y;
    image.rgb.resize(width * height * 3);
    // GL's rows start at the bottom; the picture's at the top.
    for (std::size_t row = 0; row < height; ++row) {
        // With a height of 3, picture row 0 comes from GL row 2 and row 2 from GL row 0.
        const std::uint8_t* from = rgba.data() + (height - 1 - row) * width * 4;
        std::uint8_t* to = image.rgb.data() + row * width * 3;
        for (std::size_t x = 0; x < width; ++x) {
            to[x * 3] = from[x * 4];
            to[x * 3 + 1] = from[x * 4 + 1];
            to[x * 3 + 2] = from[x * 4 + 2];
        }
    }
    return image;
}

bool Screenshot::WritePng(const RgbImage& image, const std::string& path) {
    // The byte count is checked as well as the size, because the encoder reads width * height * 3
    // bytes unchecked.
    if (image.empty() || image.rgb.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3) {
        Log::Error("screenshot: nothing to write to " + path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3)) {
        Log::Error("screenshot: cannot write " + path);
        return false;
    }
    return true;
}
