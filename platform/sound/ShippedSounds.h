#pragma once
// The description of the game's sound groups that ships inside the binary (assets/sounds.txt,
// embedded by the build), and the bank made from it.
#include "platform/sound/SoundBank.h"

#include <string_view>

class ShippedSounds {
public:
    static std::string_view Text();
    // The groups with their clips; a line of the text that cannot be used is logged and left out.
    static SoundBank Bank();
};
