/*
 * Decodes an image file with stb_image into tightly packed 8-bit RGB rows, copies them into an
 * RgbImage and frees the decoder's buffer.
 */
#include "PngFile.h"

#include "engine/core/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

RgbImage ReadPng(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument forces three channels per pixel; channels still receives the file's own
    // count.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (!pixels) {
        Log::Error("picture: cannot read " + path);
        return {};
    }
    RgbImage image;
    image.width = width;
    image.height = height;
    image.rgb.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    stbi_image_free(pixels);
    return image;
}
