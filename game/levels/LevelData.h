#pragma once
// A parsed level: the whole line as integers (depth, width, height, then one code per cell in
// cell index order) and the three sizes. A small value: copies share the same array. The default
// value, with no array and all sizes 0, is the empty level.
#include <memory>
#include <vector>

struct LevelData {
    std::shared_ptr<const std::vector<int>> RawData;
    int Width = 0;   // cells along x
    int Depth = 0;   // cells along z
    int Height = 0;  // cells along y

    LevelData() = default;
    // Keeps the array; the sizes come from its first three entries (0 when it is shorter).
    explicit LevelData(std::vector<int> rawData);

    bool IsEmpty() const { return RawData == nullptr; }
    // Width x Height x Depth, or 0 for a size that is not positive or a count beyond int.
    int CellCount() const;
    // The code of cell `index`, or 0 outside the stored cells.
    int CellCode(int index) const;
};
