/*
 * Feeds level texts to the checker and compares the report it builds. A fault in one level is
 * found through FirstBad with its number counted from 1, while a fault of the text as a whole sits
 * in TextProblem and leaves FirstBad null. Either kind makes the report's Ok false.
 */
#include <gtest/gtest.h>

#include "levels/LevelsTextChecker.h"

#include <string>

TEST(LevelsTextChecker, NamesTheFirstBadEntryAndWhy) {
    struct Case {
        const char* text;
        int badLevel;         // 0: every level is good
        const char* problem;  // part of the bad level's problem, or of the text's
    };
    const Case cases[] = {
        {"2|3|1|300040\n", 0, ""},
        {"2|3|1|300040\r\n1|1|1|3\r\n", 0, ""},
        {"2|3|1|300040", 0, "does not end in a line break"},
        {"2|3|1|300040\n\n", 2, "empty line"},
        {"\n", 1, "empty line"},
        {"", 0, "does not end in a line break"},
        {"1|1|1|3\n\n1|1|1|3\n", 2, "empty line"},
        {"2|3|1|30004\n", 1, "parser rejects"},
        {"2|3|1|3000400\n", 1, "7 cell codes for 3 x 2 x 1 = 6 cells"},
        {"2|3|1|300040|\n", 1, "5 fields"},
        {"2|3|1|300070\n", 1, "code 7"},
        {"1|1|1|0\n", 1, "no boxes"},
        {"1|1|1|3\n1|2|1|65\n", 2, "unsolvable: 2 boxes stay blocked: (0,0,0) Right (1,0,0) Left"},
    };
    for (const Case& c : cases) {
        const LevelsTextReport report = LevelsTextChecker::Check(c.text);
        const LevelCheck* bad = report.FirstBad();
        if (c.badLevel == 0) {
            EXPECT_EQ(bad, nullptr) << c.text;
            // An empty expected problem is found in any string, so for clean texts the Ok check
            // below is the one that decides.
            EXPECT_NE(report.TextProblem.find(c.problem), std::string::npos) << c.text << ": " << report.TextProblem;
            EXPECT_EQ(report.Ok(), std::string(c.problem).empty()) << c.text;
        } else {
            ASSERT_NE(bad, nullptr) << c.text;
            EXPECT_EQ(bad->Level, c.badLevel) << c.text;
            EXPECT_NE(bad->Problem.find(c.problem), std::string::npos) << c.text << ": " << bad->Problem;
            EXPECT_FALSE(report.Ok()) << c.text;
        }
    }
}

TEST(LevelsTextChecker, MeasuresEveryGoodLevel) {
    // Three boxes in a row all point right (code 6), so just the rightmost is free at the start.
    // Each round frees the next one, which makes 3 rounds for 3 boxes.
    const LevelsTextReport report = LevelsTextChecker::Check("1|3|1|666\n");
    ASSERT_EQ(report.Levels.size(), 1u);
    const LevelCheck& level = report.Levels[0];
    EXPECT_TRUE(level.Ok);
    EXPECT_EQ(level.Data.Width, 3);
    EXPECT_EQ(level.Solve.Boxes, 3);
    EXPECT_EQ(level.Solve.FreeAtStart, 1);
    EXPECT_EQ(level.Solve.Rounds, 3);
}
