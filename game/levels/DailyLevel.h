#pragma once
// The daily level: one level a day, the same for every player on every platform, made by the
// level generator from the UTC date alone (its random numbers are our own integer generator and
// it is chosen by exact figures), sized like the band of the player's level. Its budget is the
// budget of the level of that band it is shaped as.
#include "levels/LevelGenerator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DailyPlan {
    int Day = 0;       // days since 1970-01-01 (UTC)
    std::string Date;  // "YYYY-MM-DD"
    int ShapedAs = 0;  // the level of the player's band it is made like (for size and budget)
    GeneratedLevel Level;
};

class DailyLevel {
public:
    static constexpr std::uint64_t SEED = 0x5D1A11;  // mixed with the day

    // Whole days since 1970-01-01 for a UTC time in seconds (negative before 1970).
    static int DayOf(double utcSeconds);
    // "YYYY-MM-DD" of a day number.
    static std::string DateOf(int day);
    // The day number of a "YYYY-MM-DD" text; nullopt for anything else (or a date that is not one).
    static std::optional<int> DayOfDate(std::string_view date);
    // The level of the player's band a daily is made like: for a player at level `playerLevel`,
    // one of that band's levels picked by the day (the easy band's from 6 on, the turning ones;
    // after the sixtieth level, the hard band's).
    static int ShapedAs(int day, int playerLevel);
    static DailyPlan Make(int day, int playerLevel);
};

// What the menu shows of the daily on a day, from the profile's record of the last daily won.
struct DailyStatus {
    std::string Date;   // today's
    bool Done = false;  // today's daily has been won
    int Streak = 0;     // days in a row won, up to today or yesterday (0 once a day is missed)

    // The status on `today` of a record (last day won, its streak).
    static DailyStatus On(int today, std::string_view lastWon, int streak);
    // The record after winning today's daily: false (and nothing changed) when today's was won
    // already; else the streak goes on from yesterday's, or starts again at 1.
    static bool RecordWin(int today, std::string& lastWon, int& streak);
};
