#pragma once
// The level line parser: "depth|width|height|cells", one decimal digit per cell in cell index
// order (z fastest, then x, then y). Fields after the fourth are ignored.
//
// A line is accepted only when the three sizes are decimal integers from 1 to MAX_SIDE (the
// largest pillar the game builds and shows) and the cell field holds a digit for every one of the
// cells. A longer cell field is accepted; its extra digits are kept in RawData and never read as
// cells.
#include "levels/ILevelParser.h"

class KubroLevelsParser : public ILevelParser {
public:
    static constexpr int MAX_SIDE = 20;
    static constexpr long long MAX_CELLS = static_cast<long long>(MAX_SIDE) * MAX_SIDE * MAX_SIDE;

    bool ParseLine(std::string_view rawTextLine, LevelData& levelData) const override;
    bool ReadLine(std::string_view rawTextLine, LevelData& levelData, std::string& problem) const override;
};
