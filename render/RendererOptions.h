#pragma once
// How a renderer is set up. No graphics header here, so platform code may fill one in.
#include <string>
#include <vector>

struct RendererOptions {
    // Tried in order; when none loads, text is skipped (and said so in the log) but all else draws.
    std::vector<std::string> fontFiles{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                       "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    float fontBakeSize = 48.0f;
};
