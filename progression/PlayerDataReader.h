#pragma once
// Reads a stored profile text back into a PlayerData, keeping everything that can be read.
//
// A member that holds a value of its field's type is taken as it is. A member that is missing,
// or holds something else, leaves the field at its new-profile value; a list entry that is not a
// whole number becomes 0 (locked); a member named twice takes the last value. Text that is not
// JSON at all gives a new profile; text cut short keeps the members that were complete. Every
// such repair writes a log line.
#include "progression/PlayerData.h"

#include <string_view>

class PlayerDataReader {
public:
    struct Result {
        PlayerData data;
        bool repaired = false;  // a member was missing or replaced: the stored text needs rewriting
        bool textLost = false;  // part of the text did not make it into `data`: keep the text aside
    };

    static Result Read(std::string_view text);

    // Values that would send the game outside its lists or levels become the new-profile values,
    // each with a log line: a SkinIndex outside Skins, a TrailIndex outside Trails (other than -1,
    // no trail), Coins below 0, a band field below its band's first level. (The level in progress
    // is the level saver's to read.) True when anything was replaced.
    static bool RepairValues(PlayerData& data);
};
