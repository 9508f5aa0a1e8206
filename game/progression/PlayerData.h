#pragma once
// The player profile: the one record that outlives the application. It is stored as one compact
// JSON object under "PlayerData" in the key-value store, its members named as the fields below
// and in this order:
//
//   {"LevelEasy":1,"LevelMedium":11,"LevelHard":31,"currentLevelData":"","currentRank":1,
//    "currentBoxOfRank":0,"Coins":0,"SkinIndex":0,"TrailIndex":0,"Skins":[1,0,...],"Trails":[1,0,...]}
//
// and, once a daily level has been won, "Daily":{"date":"YYYY-MM-DD","streak":N} at the end: the
// last day whose daily was won and the days in a row won up to it.
//
// A default-constructed PlayerData is the profile of a new player.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class PlayerData {
public:
    // How many box skins and trails the game offers; a new profile has one entry for each.
    static constexpr int SKIN_COUNT = 10;
    static constexpr int TRAIL_COUNT = 8;

    int LevelEasy = 1;             // first easy level not passed yet (levels 1 to 10)
    int LevelMedium = 11;          // first medium level not passed yet (levels 11 to 30)
    int LevelHard = 31;            // first hard level not passed yet (levels 31 to 60)
    std::string currentLevelData;  // the level in progress; empty: none
    int currentRank = 1;
    int currentBoxOfRank = 0;  // boxes freed since the last rank-up, 0 to 44
    int Coins = 0;
    int SkinIndex = 0;                               // chosen box skin, an index into Skins
    int TrailIndex = 0;                              // chosen trail, an index into Trails; -1: no trail
    std::vector<int> Skins = NewList(SKIN_COUNT);    // per skin: 1 unlocked, 0 locked
    std::vector<int> Trails = NewList(TRAIL_COUNT);  // per trail: 1 unlocked, 0 locked
    int HintsTaken = 0;                              // hints shown since the profile began (the first ones are free)
    std::string DailyDate;                           // the last day a daily level was won, "YYYY-MM-DD"; empty: never
    int DailyStreak = 0;                             // days in a row a daily was won, up to DailyDate

    // The stored form: the members in field order.
    nlohmann::ordered_json ToJson() const;
    // The stored text: ToJson() without indentation.
    std::string ToText() const;

    friend bool operator==(const PlayerData&, const PlayerData&) = default;

private:
    // The first entry unlocked, the others locked.
    static std::vector<int> NewList(int count);
};
