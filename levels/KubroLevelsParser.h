#pragma once
// The level line parser: "depth|width|height|cells", one decimal digit per cell in cell index
// order (z fastest, then x, then y). Fields after the fourth are ignored.
//
// A line is accepted only when the three sizes are decimal integers of at least 1, the grid has no
// more than MAX_CELLS cells and the cell field holds a digit for every one of them. A longer cell
// field is accepted; its extra digits are kept in RawData and never read as cells.
#include "levels/ILevelParser.h"

class KubroLevelsParser : public ILevelParser {
public:
    static constexpr long long MAX_CELLS = 1'000'000;

    bool ParseLine(std::string_view rawTextLine, LevelData& levelData) const override;
};
