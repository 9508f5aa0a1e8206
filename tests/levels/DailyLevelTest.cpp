// The daily level: dates and day numbers both ways, the done state and the streak over days
// won, missed and won twice, and the same level for a day wherever it is made: the level of a
// fixed day is written out here, so a platform that drew another would fail.
#include <gtest/gtest.h>

#include "levels/DailyLevel.h"
#include "levels/LevelSolver.h"

#include <string>
#include <vector>

namespace {
TEST(DailyLevel, DatesAndDayNumbersAgree) {
    struct Case {
        double seconds;
        int day;
        const char* date;
    };
    const std::vector<Case> cases{
        {0.0, 0, "1970-01-01"},
        {86399.0, 0, "1970-01-01"},
        {86400.0, 1, "1970-01-02"},
        {-1.0, -1, "1969-12-31"},
        {951782400.0, 11016, "2000-02-29"},  // a leap day of a year divisible by 400
        {1798761600.0, 20819, "2027-01-01"},
        {1893456000.0, 21915, "2030-01-01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyLevel::DayOf(c.seconds), c.day) << c.date;
        EXPECT_EQ(DailyLevel::DateOf(c.day), c.date);
        EXPECT_EQ(DailyLevel::DayOfDate(c.date), c.day) << c.date;
    }
    for (const char* bad : {"", "2027-1-01", "2027-02-30", "2027-13-01", "2027/01/01", "20x7-01-01", "2027-01-01x"}) {
        EXPECT_FALSE(DailyLevel::DayOfDate(bad).has_value()) << bad;
    }
}

TEST(DailyLevel, TheStreakCountsDaysInARow) {
    struct Case {
        const char* what;
        int today;
        const char* lastWon;
        int streak;
        bool done;
        int shown;
    };
    const std::vector<Case> cases{
        {"never won", 100, "", 0, false, 0},
        {"won today", 100, "1970-04-11", 3, true, 3},
        {"won yesterday", 101, "1970-04-11", 3, false, 3},
        {"a day missed", 102, "1970-04-11", 3, false, 0},
        {"a record from the future", 99, "1970-04-11", 3, false, 0},
        {"an unreadable date", 100, "yesterday", 3, false, 0},
    };
    for (const Case& c : cases) {
        const DailyStatus status = DailyStatus::On(c.today, c.lastWon, c.streak);
        EXPECT_EQ(status.Date, DailyLevel::DateOf(c.today)) << c.what;
        EXPECT_EQ(status.Done, c.done) << c.what;
        EXPECT_EQ(status.Streak, c.shown) << c.what;
    }
    std::string last;
    int streak = 0;
    EXPECT_TRUE(DailyStatus::RecordWin(100, last, streak));
    EXPECT_EQ(streak, 1);
    EXPECT_FALSE(DailyStatus::RecordWin(100, last, streak)) << "a second win the same day";
    EXPECT_EQ(streak, 1);
    EXPECT_TRUE(DailyStatus::RecordWin(101, last, streak));
    EXPECT_EQ(streak, 2);
    EXPECT_TRUE(DailyStatus::RecordWin(103, last, streak));
    EXPECT_EQ(streak, 1) << "a day missed starts again";
    EXPECT_EQ(last, DailyLevel::DateOf(103));
}

TEST(DailyLevel, OneLevelADaySizedLikeThePlayersBand) {
    const int day = 21915;  // 2030-01-01
    struct Band {
        int playerLevel;
        int first;
        int last;
    };
    for (const Band band : {Band{1, 6, 10}, Band{7, 6, 10}, Band{12, 11, 30}, Band{45, 31, 60}, Band{90, 31, 60}}) {
        const DailyPlan plan = DailyLevel::Make(day, band.playerLevel);
        EXPECT_EQ(plan.Date, "2030-01-01");
        EXPECT_GE(plan.ShapedAs, band.first) << band.playerLevel;
        EXPECT_LE(plan.ShapedAs, band.last) << band.playerLevel;
        EXPECT_TRUE(LevelSolver().Solve(plan.Level.Width, plan.Level.Height, plan.Level.Depth, plan.Level.Codes).Solvable);
        EXPECT_EQ(DailyLevel::Make(day, band.playerLevel).Level.Line(), plan.Level.Line()) << "made twice";
    }
    EXPECT_NE(DailyLevel::Make(day, 1).Level.Line(), DailyLevel::Make(day + 1, 1).Level.Line()) << "the next day's";
    // The level of that day for an easy player, as every platform must make it.
    EXPECT_EQ(DailyLevel::Make(day, 1).Level.Line(), "2|4|4|64416541543464003451000016000000");
}
}  // namespace
