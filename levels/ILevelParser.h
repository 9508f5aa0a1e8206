#pragma once
// Turns one line of the level text into a LevelData.
#include "levels/LevelData.h"

#include <string>
#include <string_view>

class ILevelParser {
public:
    virtual ~ILevelParser() = default;
    // True and the parsed level, or false and the default (empty) LevelData, with a log line
    // saying why.
    virtual bool ParseLine(std::string_view rawTextLine, LevelData& levelData) const = 0;
    // ParseLine without the log line: on false `problem` says why. For a search through many
    // lines, which tells of the bad ones in a few lines of its own.
    virtual bool ReadLine(std::string_view rawTextLine, LevelData& levelData, std::string& problem) const = 0;
};
