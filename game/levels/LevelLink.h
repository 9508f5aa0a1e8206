#pragma once
// A level line in a compact, URL-safe form, for a link to a level (`#level=` in the page's
// address) and back. The form: the letter 'L', then base64url (A-Z a-z 0-9 - _, no padding) of
// bytes: depth, width, height, then the cells in cell index order as half-bytes, two a byte,
// first the high one: 0 to 9 a cell of that code, 15 followed by n a run of n + 2 empty cells,
// 10 to 14 never (a final odd half is 15 followed by nothing, read as no cell).
//
// Reading a link checks everything a level from outside must pass before it is played: the
// text decodes, its line parses under the game's parser (sides 1 to 20, a digit per cell), it
// holds a box and can be cleared. The reason is given otherwise, in words a player can read.
#include <string>
#include <string_view>

struct LevelLinkRead {
    bool Ok = false;
    std::string Line;     // the level line ("depth|width|height|cells"), when Ok
    std::string Problem;  // why it cannot be played, when not Ok
};

class LevelLink {
public:
    static constexpr char VERSION = 'L';
    static constexpr std::size_t MAX_TEXT = 8192;  // a link longer than the largest level's is refused

    // The link text of a level line, or empty when the line is not a level (see Check).
    static std::string Encode(std::string_view line);
    static LevelLinkRead Decode(std::string_view text);
    // Whether a level line may be played as a shared level, and why not.
    static LevelLinkRead Check(std::string_view line);
};
