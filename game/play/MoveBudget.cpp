/*
 * Adds extra moves by level band: level 8 with 57 boxes gets 57 + 9 = 66.
 */
#include "play/MoveBudget.h"

int MoveBudget(int level, int boxCount) {
    int extra = 25;
    if (level <= 5) {
        extra = 100;
    } else if (level <= 11) {
        extra = boxCount / 10 + 4;
    } else if (level <= 30) {
        extra = 70;
    }
    return boxCount + extra;
}
