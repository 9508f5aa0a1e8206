#pragma once
// Reads the picture of the framebuffer bound for reading (the window's back buffer before the
// swap, or a resolved RenderTarget) and writes it as a PNG file.
#include "render/RgbImage.h"

#include <glm/glm.hpp>

#include <string>

class Screenshot {
public:
    static RgbImage Capture(glm::ivec2 size);
    // False (logged) when the picture is empty or the file cannot be written.
    static bool WritePng(const RgbImage& image, const std::string& path);
};
