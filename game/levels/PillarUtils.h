#pragma once
// Grid helpers shared by every per-cell array of a level.

class PillarUtils {
public:
    // Index of cell (x, y, z) in a grid w cells wide and d deep: z runs fastest, then x, then y.
    static int CalcDataIndex(int w, int d, int x, int y, int z);
};
