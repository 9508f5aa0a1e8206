/*
 * Turns stored profile text into a PlayerData, keeping as much as can be read. Text that parses as
 * an object goes straight to ReadMembers; other text passes through JsonObjectSalvage first, and
 * what it rescues takes the same path. The result starts as a new profile, so a member that is
 * missing or of the wrong kind leaves its default standing. Two flags gather on the way: repaired
 * when the record differs from what was stored, textLost when stored content did not make it into
 * the record. RepairValues is a separate pass over the values, which Read does not run.
 */
#include "progression/PlayerDataReader.h"

#include "engine/core/Log.h"
#include "engine/store/Json.h"
#include "progression/JsonObjectSalvage.h"

#include <array>
#include <optional>
#include <string>

namespace {
using Json = nlohmann::ordered_json;

// Has to list each name that ReadMembers reads: one left out here would be logged as unknown and
// set both flags on every load, though its value was read.
constexpr std::array<std::string_view, 13> MEMBER_NAMES = {
    "LevelEasy",  "LevelMedium", "LevelHard", "currentLevelData", "currentRank", "currentBoxOfRank", "Coins", "SkinIndex",
    "TrailIndex", "Skins",       "Trails",    "HintsTaken",       "Daily"};

// Reads the members of one stored object into a record that starts as a new profile.
class MemberReader {
public:
    // Keeps references to both arguments, so they must outlive the reader.
    MemberReader(const Json& members, PlayerDataReader::Result& result) : _members(members), _result(result) {}

    void Int(const char* name, int& field) {
        const Json* member = Find(name);
        if (!member) return;
        if (const std::optional<int> value = JsonToInt(*member)) {
            field = *value;
        } else {
            Unreadable(name, *member, std::to_string(field));
        }
    }

    // A member profiles have had only since hints came: a profile from before has taken none.
    void LaterInt(const char* name, int& field) {
        // Asked before Int, because Find would note an absent member as missing and mark the
        // profile repaired.
        if (_members.contains(name)) Int(name, field);
    }

    void Text(const char* name, std::string& field) {
        const Json* member = Find(name);
        if (!member || member->is_null()) return;  // null: no level in progress, like an empty text
        if (const std::string* value = member->get_ptr<const std::string*>()) {
            field = *value;
        } else {
            Unreadable(name, *member, "an empty text");
        }
    }

    // Replaces the whole list, so its length becomes the stored one, not the new-profile count. A
    // stored [1,"x",1] gives {1,0,1} with one entry counted as locked.
    void List(const char* name, std::vector<int>& field) {
        const Json* member = Find(name);
        if (!member) return;
        if (!member->is_array()) {
            Unreadable(name, *member, "the new-profile list");
            return;
        }
        std::vector<int> values;
        values.reserve(member->size());
        int locked = 0;
        for (const Json& entry : *member) {
            const std::optional<int> value = JsonToInt(entry);
            if (!value) ++locked;
            // A bad entry still takes its place; skipping it would shift the later unlocks onto
            // other indices.
            values.push_back(value.value_or(0));
        }
        if (locked > 0) {
            Logs::Warn("profile:", locked, "entries of", name, "are not whole numbers and are read as 0 (locked)");
            _result.repaired = true;
            _result.textLost = true;
        }
        field = std::move(values);
    }

    // The daily record, a member only once a daily has been won: read when whole, else dropped.
    void Daily(std::string& date, int& streak) {
        const auto found = _members.find("Daily");
        if (found == _members.end()) return;
        const Json& member = *found;
        const Json* text = member.is_object() && member.contains("date") ? &member["date"] : nullptr;
        // -1 marks a streak that is absent or unreadable; a stored negative one is refused by the
        // same test below.
        int days = -1;
        if (member.is_object() && member.contains("streak")) days = JsonToInt(member["streak"]).value_or(-1);
        // Date and streak are taken together or not at all, so a streak never stands beside a date
        // it does not belong to.
        if (text && text->is_string() && days >= 0) {
            date = text->get<std::string>();
            streak = days;
            return;
        }
        Unreadable("Daily", member, "no daily won yet");
    }

    // One line for every member that is missing.
    void NoteMissingMembers() const {
        if (_missing.empty()) return;
        std::string names;
        for (const char* name : _missing) names += (names.empty() ? "" : ", ") + std::string(name);
        Logs::Warn("profile: no", names, "- as for a new player");
    }

    void NoteUnknownMembers() {
        for (const auto& member : _members.items()) {
            bool known = false;
            for (const std::string_view name : MEMBER_NAMES) known = known || member.key() == name;
            if (known) continue;
            Logs::Warn("profile: unknown member", member.key(), "is not kept in the record");
            _result.repaired = true;
            _result.textLost = true;
        }
    }

private:
    // An absent member sets repaired but not textLost, since there was no stored text to lose.
    const Json* Find(const char* name) {
        const auto found = _members.find(name);
        if (found != _members.end()) return &*found;
        _missing.push_back(name);
        _result.repaired = true;
        return nullptr;
    }
    // Only logs and sets the flags; the field keeps its default because the caller has not
    // assigned it, and `replacement` is just wording for the log.
    void Unreadable(const char* name, const Json& member, const std::string& replacement) {
        Logs::Warn("profile:", name, "holds", JsonPreview(member), "which it cannot be; using", replacement);
        _result.repaired = true;
        _result.textLost = true;
    }

    const Json& _members;
    PlayerDataReader::Result& _result;
    std::vector<const char*> _missing;
};

void ReadMembers(const Json& members, PlayerDataReader::Result& result) {
    MemberReader reader(members, result);
    PlayerData& data = result.data;
    reader.Int("LevelEasy", data.LevelEasy);
    reader.Int("LevelMedium", data.LevelMedium);
    reader.Int("LevelHard", data.LevelHard);
    reader.Text("currentLevelData", data.currentLevelData);
    reader.Int("currentRank", data.currentRank);
    reader.Int("currentBoxOfRank", data.currentBoxOfRank);
    reader.Int("Coins", data.Coins);
    reader.Int("SkinIndex", data.SkinIndex);
    reader.Int("TrailIndex", data.TrailIndex);
    reader.List("Skins", data.Skins);
    reader.List("Trails", data.Trails);
    reader.LaterInt("HintsTaken", data.HintsTaken);
    reader.Daily(data.DailyDate, data.DailyStreak);
    // Comes after the reads, which are what fill the list of missing names.
    reader.NoteMissingMembers();
    reader.NoteUnknownMembers();
}

// True when the field was changed. Only the low end is checked: LevelEasy 11, with all ten easy
// levels passed, is valid and stays.
bool RepairBand(const char* name, int& field, int firstLevel) {
    if (field >= firstLevel) return false;
    Logs::Warn("profile:", name, field, "is below the band's first level; using", firstLevel);
    field = firstLevel;
    return true;
}
}  // namespace

PlayerDataReader::Result PlayerDataReader::Read(std::string_view text) {
    Result result;
    if (const std::optional<Json> parsed = ParseOrderedJson(text); parsed && parsed->is_object()) {
        // The parsed object holds one value per name, so the earlier values are gone and the text
        // counts as lost.
        for (const std::string& name : JsonRepeatedMembers(text)) {
            Logs::Warn("profile:", name, "is there more than once; the last is read");
            result.repaired = true;
            result.textLost = true;
        }
        ReadMembers(*parsed, result);
        return result;
    }
    const JsonObjectSalvage::Result salvage = JsonObjectSalvage::Read(text);
    Logs::Warn("profile: the stored text is", salvage.isObject ? "damaged JSON;" : "not a JSON object;", "keeping",
               salvage.members.size(), "members that could be read");
    result.repaired = true;
    // An empty text had nothing in it to lose, so it is repaired only.
    result.textLost = !text.empty();
    // For a text cut off as {"LevelEasy":4,"Coins":50,"Ski the first two members are read, and the
    // others are noted as missing and keep their defaults.
    if (salvage.isObject) ReadMembers(salvage.members, result);
    return result;
}

// Corrects the record in place and returns whether anything changed; the flags of a Result are not
// touched.
bool PlayerDataReader::RepairValues(PlayerData& data) {
    const PlayerData fresh;
    bool repaired = false;
    if (data.SkinIndex < 0 || static_cast<std::size_t>(data.SkinIndex) >= data.Skins.size()) {
        Logs::Warn("profile: SkinIndex", data.SkinIndex, "names no skin of", data.Skins.size(), "; using", fresh.SkinIndex);
        data.SkinIndex = fresh.SkinIndex;
        repaired = true;
    }
    // -1 is valid here (no trail) and must be kept away from the cast, which would make it a huge
    // index and reset the choice.
    if (data.TrailIndex < -1 || (data.TrailIndex >= 0 && static_cast<std::size_t>(data.TrailIndex) >= data.Trails.size())) {
        Logs::Warn("profile: TrailIndex", data.TrailIndex, "names no trail of", data.Trails.size(), "; using", fresh.TrailIndex);
        data.TrailIndex = fresh.TrailIndex;
        repaired = true;
    }
    if (data.Coins < 0) {
        Logs::Warn("profile: Coins", data.Coins, "is below 0; using", fresh.Coins);
        data.Coins = fresh.Coins;
        repaired = true;
    }
    // The call stands left of || so that it runs even when repaired is already true; the other way
    // round, short-circuiting would skip the remaining bands.
    repaired = RepairBand("LevelEasy", data.LevelEasy, fresh.LevelEasy) || repaired;
    repaired = RepairBand("LevelMedium", data.LevelMedium, fresh.LevelMedium) || repaired;
    repaired = RepairBand("LevelHard", data.LevelHard, fresh.LevelHard) || repaired;
    return repaired;
}
