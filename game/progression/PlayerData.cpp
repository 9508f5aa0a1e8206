/*
 * Fills a new profile's unlock lists and writes a profile out as compact JSON; ToText() only
 * prints what ToJson() builds, so members and their order are settled there.
 */
#include "progression/PlayerData.h"

#include "engine/store/Json.h"

std::vector<int> PlayerData::NewList(int count) {
    std::vector<int> list(static_cast<std::size_t>(count), 0);
    // Needs a count of at least 1: front() on an empty list is undefined.
    list.front() = 1;
    return list;
}

nlohmann::ordered_json PlayerData::ToJson() const {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["LevelEasy"] = LevelEasy;
    record["LevelMedium"] = LevelMedium;
    record["LevelHard"] = LevelHard;
    record["currentLevelData"] = currentLevelData;
    record["currentRank"] = currentRank;
    record["currentBoxOfRank"] = currentBoxOfRank;
    record["Coins"] = Coins;
    record["SkinIndex"] = SkinIndex;
    record["TrailIndex"] = TrailIndex;
    record["Skins"] = Skins;
    record["Trails"] = Trails;
    record["HintsTaken"] = HintsTaken;
    // Left out until a daily is won; the reader takes its absence as normal.
    if (!DailyDate.empty()) record["Daily"] = nlohmann::ordered_json{{"date", DailyDate}, {"streak", DailyStreak}};
    return record;
}

std::string PlayerData::ToText() const { return DumpJson(ToJson()); }
