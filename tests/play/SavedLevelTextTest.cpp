/*
 * Checks the text form of a saved level in both directions, without a scene or a game. Formatting
 * joins five numbers and a digit per cell; reading sorts a text into nothing, a bare level number,
 * a full state or malformed. The last test feeds one into the other, so a change of format has to
 * be made on both sides.
 */
#include <gtest/gtest.h>

#include <string>

#include "play/SavedLevelText.h"

TEST(SavedLevelText, FormatsTheFullState) {
    EXPECT_EQ(FormatSavedLevel(1, 102, 3, 1, 2, {3, 0, 0, 0, 4, 0}), "1,102,3,1,2|300040");
    EXPECT_EQ(FormatSavedLevel(1, 101, 3, 1, 2, {0, 0, 0, 0, 4, 0}), "1,101,3,1,2|000040");
    // Formatting does not check its numbers: negative ones are written with their sign.
    EXPECT_EQ(FormatSavedLevel(-2, -1, 1, 1, 1, {7}), "-2,-1,1,1,1|7");
}

TEST(SavedLevelText, ReadsEveryForm) {
    struct Case {
        std::string text;
        SavedLevelKind kind;
        int levelNumber;
    };
    // Levels below 1 are raised to 1, and malformed texts report level 1 too. A 3 x 1 x 2 board
    // needs exactly 6 cells, so 5 and 7 are refused. Sides must be from 1 to 20: 20 x 20 x 20 with
    // 8000 cells reads, 21 does not.
    const Case cases[] = {
        {"", SavedLevelKind::Nothing, 1},
        {"12", SavedLevelKind::LevelNumber, 12},
        {"0", SavedLevelKind::LevelNumber, 1},
        {"-5", SavedLevelKind::LevelNumber, 1},
        {"1,101,3,1,2|000040", SavedLevelKind::FullState, 1},
        {"twelve", SavedLevelKind::Malformed, 1},
        {"1,101,3,1,2|00004", SavedLevelKind::Malformed, 1},
        {"1,101,3,1,2|0000400", SavedLevelKind::Malformed, 1},
        {"1,101,3,1|000040", SavedLevelKind::Malformed, 1},
        {"1,101,3,1,2,9|000040", SavedLevelKind::Malformed, 1},
        {"1,101,3,1,2|00a040", SavedLevelKind::Malformed, 1},
        {"1,101,3,1,2|0000|40", SavedLevelKind::Malformed, 1},
        {"1,1x,3,1,2|000040", SavedLevelKind::Malformed, 1},
        {"1,101,-3,-1,2|000040", SavedLevelKind::Malformed, 1},
        {"1,101,0,1,2|", SavedLevelKind::Malformed, 1},
        // A product that would overflow 32 bits into a small number.
        {"1,101,65536,65536,1|0", SavedLevelKind::Malformed, 1},
        {"1,101,2000,2000,2000|0", SavedLevelKind::Malformed, 1},
        // Sides past the largest pillar, even with every cell there.
        {"1,101,21,1,1|" + std::string(21, '0'), SavedLevelKind::Malformed, 1},
        {"1,101,1,1,21|" + std::string(21, '0'), SavedLevelKind::Malformed, 1},
        {"1,101,20,20,20|" + std::string(8000, '0'), SavedLevelKind::FullState, 1},
    };
    for (const Case& c : cases) {
        const SavedLevelRead read = ReadSavedLevel(c.text);
        EXPECT_EQ(read.Kind, c.kind) << c.text;
        EXPECT_EQ(read.LevelNumber, c.levelNumber) << c.text;
    }
}

TEST(SavedLevelText, FullStateRoundTrips) {
    // Twelve cells for 2 x 3 x 2, with each digit from 0 to 9 present.
    const std::vector<int> cells = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0};
    const SavedLevelRead read = ReadSavedLevel(FormatSavedLevel(17, 33, 2, 3, 2, cells));
    ASSERT_EQ(read.Kind, SavedLevelKind::FullState);
    EXPECT_EQ(read.State.Level, 17);
    EXPECT_EQ(read.State.Moves, 33);
    EXPECT_EQ(read.State.Width, 2);
    EXPECT_EQ(read.State.Height, 3);
    EXPECT_EQ(read.State.Depth, 2);
    EXPECT_EQ(read.State.Cells, cells);
}
