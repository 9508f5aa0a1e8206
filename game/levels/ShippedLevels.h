#pragma once
// The level text that ships inside the binary (assets/levels.txt, embedded by the build), so the
// game finds its levels from any working directory.
#include <string_view>

class ShippedLevels {
public:
    static std::string_view Text();
};
