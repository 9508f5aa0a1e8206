/*
 * Flattens cell coordinates unchecked: in a grid 2 wide and 3 deep, (1, 1, 2) gives 11.
 */
#include "levels/PillarUtils.h"

int PillarUtils::CalcDataIndex(int w, int d, int x, int y, int z) { return z + d * (x + w * y); }
