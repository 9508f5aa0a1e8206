/*
 * Turns a UTC day number into a date, a level plan and a win streak. Make takes the level to
 * imitate from ShapedAs and seeds the generator from the day. DailyStatus works from the stored
 * date text: On reads it into today's status, and RecordWin writes the next record from that
 * status.
 */
#include "levels/DailyLevel.h"

#include "levels/LevelRandom.h"
#include "levels/LevelSolver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Floor keeps times before 1970 on the right day: -1 second is day -1, where a plain cast would
// give 0.
int DailyLevel::DayOf(double utcSeconds) { return static_cast<int>(std::floor(utcSeconds / 86400.0)); }

// The civil date of a day number, by whole-number arithmetic on 400-year eras.
std::string DailyLevel::DateOf(int day) {
    // Shifts the count to start at 0000-03-01; with years starting in March the leap day falls
    // last. Day 0 gives era 4, yoe 369, doy 306 and mp 10, hence 1970-01-01.
    const long long z = static_cast<long long>(day) + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", y, m, d);
    return text;
}

namespace {
long long DaysFromCivil(long long y, long long m, long long d) {
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
}  // namespace

std::optional<int> DailyLevel::DayOfDate(std::string_view date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    const auto number = [&](std::size_t from, std::size_t length) {
        long long value = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            // The -1 for a non-digit fails the range checks below, whichever field it is in.
            if (date[i] < '0' || date[i] > '9') return -1LL;
            value = value * 10 + (date[i] - '0');
        }
        return value;
    };
    const long long y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (y < 0 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    const long long day = DaysFromCivil(y, m, d);
    if (DateOf(static_cast<int>(day)) != date) return std::nullopt;  // 31 April and the like
    return static_cast<int>(day);
}

DailyStatus DailyStatus::On(int today, std::string_view lastWon, int streak) {
    DailyStatus status;
    status.Date = DailyLevel::DateOf(today);
    const std::optional<int> won = DailyLevel::DayOfDate(lastWon);
    // A record dated after today, as when the clock has been set back, counts as none.
    if (!won || *won > today) return status;
    status.Done = *won == today;
    // Last won on day 99 with a streak of 4, day 100 still shows 4 and a win makes it 5; last won
    // on day 98, it shows 0 and a win makes it 1.
    status.Streak = *won >= today - 1 ? std::max(streak, 0) : 0;
    return status;
}

bool DailyStatus::RecordWin(int today, std::string& lastWon, int& streak) {
    const DailyStatus now = On(today, lastWon, streak);
    if (now.Done) return false;
    streak = now.Streak + 1;
    lastWon = now.Date;
    return true;
}

int DailyLevel::ShapedAs(int day, int playerLevel) {
    int first = 6;
    int last = 10;
    if (playerLevel > 60 || (playerLevel > 30 && playerLevel <= 60)) {
        first = 31;
        last = 60;
    } else if (playerLevel > 10) {
        first = 11;
        last = 30;
    }
    LevelRandom random(LevelRandom::Mix(SEED, static_cast<std::uint64_t>(static_cast<std::int64_t>(day))));
    return random.Range(first, last);
}

DailyPlan DailyLevel::Make(int day, int playerLevel) {
    DailyPlan plan;
    plan.Day = day;
    plan.Date = DateOf(day);
    plan.ShapedAs = ShapedAs(day, playerLevel);
    // The added 1 mixes in another value than ShapedAs uses for the same day.
    const std::uint64_t seed = LevelRandom::Mix(SEED, static_cast<std::uint64_t>(static_cast<std::int64_t>(day)) + 1);
    plan.Level = LevelGenerator::GenerateOne(seed, plan.ShapedAs);
    return plan;
}
