/*
 * Reads sizes and cell codes from one shared array, giving 0 for what it lacks.
 */
#include "levels/LevelData.h"

#include <climits>
#include <utility>

LevelData::LevelData(std::vector<int> rawData) : RawData(std::make_shared<const std::vector<int>>(std::move(rawData))) {
    // rawData is already moved from here, so the stored array is read.
    const std::vector<int>& raw = *RawData;
    Depth = raw.size() > 0 ? raw[0] : 0;
    Width = raw.size() > 1 ? raw[1] : 0;
    Height = raw.size() > 2 ? raw[2] : 0;
}

int LevelData::CellCount() const {
    if (Width <= 0 || Height <= 0 || Depth <= 0) return 0;
    const long long cells = static_cast<long long>(Width) * Height * Depth;
    return cells <= INT_MAX ? static_cast<int>(cells) : 0;
}

int LevelData::CellCode(int index) const {
    if (!RawData || index < 0) return 0;
    // Cell 0 is slot 3; widening first keeps INT_MAX + 3 from overflowing int.
    const std::size_t slot = static_cast<std::size_t>(index) + 3;
    return slot < RawData->size() ? (*RawData)[slot] : 0;
}
