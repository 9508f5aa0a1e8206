#pragma once
// Turns one line of the level text into a LevelData.
#include "levels/LevelData.h"

#include <string_view>

class ILevelParser {
public:
    virtual ~ILevelParser() = default;
    // True and the parsed level, or false and the default (empty) LevelData.
    virtual bool ParseLine(std::string_view rawTextLine, LevelData& levelData) const = 0;
};
