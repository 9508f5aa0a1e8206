#include <gtest/gtest.h>

#include "levels/KubroLevelsParser.h"
#include "levels/PillarUtils.h"
#include "engine/LogCapture.h"

#include <string>
#include <vector>

TEST(KubroLevelsParser, ReadsSizesInDepthWidthHeightOrderAndCellsInIndexOrder) {
    LevelData level;
    ASSERT_TRUE(KubroLevelsParser().ParseLine("2|3|1|300040", level));
    EXPECT_EQ(level.Width, 3);
    EXPECT_EQ(level.Depth, 2);
    EXPECT_EQ(level.Height, 1);
    EXPECT_EQ(*level.RawData, (std::vector<int>{2, 3, 1, 3, 0, 0, 0, 4, 0}));
    // (x 2, y 0, z 0): the Back box at the front right.
    EXPECT_EQ(level.CellCode(PillarUtils::CalcDataIndex(3, 2, 2, 0, 0)), 4);
    EXPECT_EQ(level.CellCode(PillarUtils::CalcDataIndex(3, 2, 0, 0, 0)), 3);
}

TEST(KubroLevelsParser, KeepsExtraCellsAndExtraFieldsAsUnreadEntries) {
    struct Case {
        const char* line;
        std::size_t rawSize;
    };
    const Case cases[] = {
        {"2|3|1|3000401", 10},       // one cell code too many: kept, never read as a cell
        {"2|3|1|300040|extra", 10},  // a fifth field adds one trailing zero
        {"2|3|1|300040||", 11},
    };
    for (const Case& c : cases) {
        LevelData level;
        ASSERT_TRUE(KubroLevelsParser().ParseLine(c.line, level)) << c.line;
        EXPECT_EQ(level.RawData->size(), c.rawSize) << c.line;
        EXPECT_EQ(level.CellCount(), 6) << c.line;
    }
}

TEST(KubroLevelsParser, RejectsBadLinesWithADiagnosticAndTheEmptyLevel) {
    const std::string huge = "1000|1000|2|" + std::string(10, '1');
    const std::string side21 = "21|1|1|" + std::string(21, '3');
    const std::string tall21 = "1|1|21|" + std::string(21, '3');
    const char* const lines[] = {
        "",               // empty line
        "2|3|1",          // three fields
        "2|3|1|30004",    // one cell code short
        "2|3|1|",         // no cells at all
        "0|3|1|",         // a size of 0
        "2|-3|1|300040",  // a negative size
        "2|3|x|300040",   // a size that is not a number
        "2|3|+1|300040",  // signs are not part of a size
        " 2|3|1|300040",  // spaces are the loader's to delete
        "2|3|1|3000a0",   // a letter among the cells
        "2|3|1|3000-0",
        "99999999999|1|1|0",                   // beyond 32 bits
        "2147483647|2147483647|2147483647|0",  // a cell count that overflows
        huge.c_str(),                          // two million cells: over the limit
        side21.c_str(),                        // a side past the largest pillar, 21 cells in all
        tall21.c_str(),
    };
    for (const char* line : lines) {
        LogCapture log;
        LevelData level(std::vector<int>{1, 1, 1, 3});  // a failed parse must not leave this behind
        EXPECT_FALSE(KubroLevelsParser().ParseLine(line, level)) << line;
        EXPECT_TRUE(level.IsEmpty()) << line;
        EXPECT_EQ(level.Width + level.Depth + level.Height, 0) << line;
        EXPECT_TRUE(log.Contains("Parse raw text fail:")) << line;
    }
}

TEST(KubroLevelsParser, AcceptsTheLargestAllowedGrid) {
    const std::string line = "20|20|20|" + std::string(8000, '0');
    LevelData level;
    ASSERT_TRUE(KubroLevelsParser().ParseLine(line, level));
    EXPECT_EQ(level.CellCount(), 8000);
}
