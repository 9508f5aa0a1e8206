/*
 * Turns a level in play into one line of text and back. The text is either a bare level number or
 * five comma-separated numbers, a '|' and one digit per cell. Reading checks the text step by step
 * and reports a kind with a problem text instead of throwing its own errors, and falls back to the
 * level number when only the move count is out of range.
 */
#include "play/SavedLevelText.h"

#include "levels/KubroLevelsParser.h"

#include "engine/core/TextParsing.h"

namespace {
SavedLevelRead Malformed(std::string problem) {
    SavedLevelRead read;
    read.Kind = SavedLevelKind::Malformed;
    read.Problem = std::move(problem);
    return read;
}
}  // namespace

// Level 5 after 12 moves on a 2 x 1 x 2 board with cells 1, 0, 3, 0 becomes "5,12,2,1,2|1030".
std::string FormatSavedLevel(int level, int moves, int width, int height, int depth, const std::vector<int>& cells) {
    std::string text = std::to_string(level) + ',' + std::to_string(moves) + ',' + std::to_string(width) + ',' +
                       std::to_string(height) + ',' + std::to_string(depth) + '|';
    text.reserve(text.size() + cells.size());
    for (const int code : cells) {
        // Codes are single digits that only ever become 0; anything else would not read back.
        if (code >= 0 && code <= 9) {
            text += static_cast<char>('0' + code);
        } else {
            text += std::to_string(code);
        }
    }
    return text;
}

SavedLevelRead ReadSavedLevel(std::string_view text) {
    SavedLevelRead read;
    // Empty text is not malformed: the result keeps its defaults and carries no problem.
    if (text.empty()) return read;
    if (text.find('|') == std::string_view::npos) {
        int level = 0;
        if (!ParseInteger(text, level)) return Malformed("level number does not read");
        if (level > MAX_LEVEL_NUMBER) return Malformed("a level number past " + std::to_string(MAX_LEVEL_NUMBER));
        read.Kind = SavedLevelKind::LevelNumber;
        // A level below 1 does not exist: start at the first.
        read.LevelNumber = level < 1 ? 1 : level;
        return read;
    }
    const std::vector<std::string_view> halves = SplitText(text, '|');
    if (halves.size() != 2) return Malformed("more than one '|'");
    const std::vector<std::string_view> numbers = SplitText(halves[0], ',');
    if (numbers.size() != 5) return Malformed("wants five numbers before '|'");
    // Filled in place inside the result. The Malformed returns build a fresh result, so half-read
    // values do not reach the caller.
    SavedLevelState& state = read.State;
    if (!ParseInteger(numbers[0], state.Level) || !ParseInteger(numbers[1], state.Moves) || !ParseInteger(numbers[2], state.Width) ||
        !ParseInteger(numbers[3], state.Height) || !ParseInteger(numbers[4], state.Depth)) {
        return Malformed("a number does not read");
    }
    if (state.Width < 1 || state.Height < 1 || state.Depth < 1) return Malformed("a size below 1");
    // Bounded like a level line, so the sizes multiply without overflow and allocate no more
    // than the largest pillar the game builds.
    constexpr int side = KubroLevelsParser::MAX_SIDE;
    if (state.Width > side || state.Height > side || state.Depth > side) {
        return Malformed("a size above " + std::to_string(side));
    }
    // There is no separator between cells, so the length must match exactly: sizes 2, 1 and 2 want
    // 4 digits.
    const long long cellCount = static_cast<long long>(state.Width) * state.Height * state.Depth;
    const std::string_view cells = halves[1];
    if (static_cast<long long>(cells.size()) != cellCount) return Malformed("cell count does not match the sizes");
    state.Cells.reserve(cells.size());
    for (const char c : cells) {
        if (c < '0' || c > '9') return Malformed("a cell that is not a digit");
        state.Cells.push_back(c - '0');
    }
    // The level is checked before the moves because the fallback below hands out this level
    // number.
    if (state.Level < 1) return Malformed("a level below 1");
    if (state.Level > MAX_LEVEL_NUMBER) return Malformed("a level number past " + std::to_string(MAX_LEVEL_NUMBER));
    if (state.Moves < 0 || state.Moves > MAX_MOVES) {
        // The board cannot be played with those moves; the level itself is still the player's.
        read.Kind = SavedLevelKind::LevelNumber;
        read.LevelNumber = state.Level;
        read.Problem = "moves " + std::to_string(state.Moves) + " outside 0 to " + std::to_string(MAX_MOVES);
        // Cleared last, since `state` refers to this object and the lines above still read its
        // level and moves.
        read.State = {};
        return read;
    }
    read.Kind = SavedLevelKind::FullState;
    return read;
}
