#pragma once
// The shipped level with the most cells, and its number (from 1), for the benchmarks that show
// the largest pillar a player meets.
#include "levels/KubroLevelsParser.h"
#include "levels/LevelData.h"
#include "levels/ShippedLevels.h"

#include <algorithm>
#include <string_view>

struct ShippedLevel {
    int number = 0;
    LevelData data;
};

inline ShippedLevel LargestShippedLevel() {
    const KubroLevelsParser parser;
    ShippedLevel largest;
    std::string_view text = ShippedLevels::Text();
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        LevelData level;
        if (parser.ParseLine(text.substr(0, end), level) && level.CellCount() > largest.data.CellCount()) {
            largest = {number, level};
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return largest;
}
