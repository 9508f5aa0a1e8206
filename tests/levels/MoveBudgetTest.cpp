#include <gtest/gtest.h>

#include "play/MoveBudget.h"

TEST(MoveBudget, BoxesPlusTheExtraMovesOfTheLevelsRange) {
    struct Case {
        int level;
        int boxes;
        int moves;
    };
    const Case cases[] = {
        {1, 2, 102},    {3, 9, 109},     {5, 30, 130},  // up to level 5: 100 extra
        {6, 9, 13},     {8, 45, 53},     {11, 9, 13},   // 6 to 11: a tenth of the boxes and 4
        {11, 100, 114}, {12, 60, 130},   {30, 0, 70},   // 12 to 30: 70
        {31, 80, 105},  {500, 400, 425},                // later: 25
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MoveBudget(c.level, c.boxes), c.moves) << "level " << c.level << ", " << c.boxes << " boxes";
    }
}
