#include "levels/KubroLevelsParser.h"

#include "engine/core/TextParsing.h"

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace {
constexpr std::size_t QUOTED_LENGTH = 60;

// The line as a diagnostic quotes it: a long cell field is cut short.
std::string Quote(std::string_view line) {
    if (line.size() <= QUOTED_LENGTH) return std::string(line);
    return std::string(line.substr(0, QUOTED_LENGTH)) + "... (" + std::to_string(line.size()) + " characters)";
}

}  // namespace

bool KubroLevelsParser::ParseLine(std::string_view rawTextLine, LevelData& levelData) const {
    std::string problem;
    if (ReadLine(rawTextLine, levelData, problem)) return true;
    Logs::Warn("Parse raw text fail:", problem);
    return false;
}

bool KubroLevelsParser::ReadLine(std::string_view rawTextLine, LevelData& levelData, std::string& problem) const {
    levelData = LevelData();

    const std::vector<std::string_view> fields = SplitText(rawTextLine, '|');
    if (fields.size() < 4) {
        problem = "fewer than four fields: " + Quote(rawTextLine);
        return false;
    }

    int sizes[3] = {0, 0, 0};  // depth, width, height, in the order of the line
    static constexpr const char* SIZE_NAMES[3] = {"depth", "width", "height"};
    for (int i = 0; i < 3; ++i) {
        if (!ParseInteger(fields[i], sizes[i])) {
            problem = std::string("the ") + SIZE_NAMES[i] + " is not a number: " + Quote(rawTextLine);
            return false;
        }
        if (sizes[i] < 1 || sizes[i] > MAX_SIDE) {
            problem = std::string("the ") + SIZE_NAMES[i] + " " + std::to_string(sizes[i]) + " is not from 1 to " +
                      std::to_string(MAX_SIDE) + ": " + Quote(rawTextLine);
            return false;
        }
    }

    // Each side is at most MAX_SIDE, so the product cannot overflow.
    const long long cellCount = static_cast<long long>(sizes[0]) * sizes[1] * sizes[2];
    const std::string_view cells = fields[3];
    if (static_cast<long long>(cells.size()) < cellCount) {
        problem = "only " + std::to_string(cells.size()) + " cell codes for " + std::to_string(cellCount) + " cells in " +
                  Quote(rawTextLine);
        return false;
    }

    // Three sizes, then one entry per cell character; a fifth or later field adds a trailing zero
    // entry each, which nothing reads.
    std::vector<int> raw(fields.size() + cells.size() - 1, 0);
    for (int i = 0; i < 3; ++i) raw[static_cast<std::size_t>(i)] = sizes[i];
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const char c = cells[i];
        if (c < '0' || c > '9') {
            problem = "cell " + std::to_string(i) + " is not a digit: " + Quote(rawTextLine);
            return false;
        }
        raw[3 + i] = c - '0';
    }

    levelData = LevelData(std::move(raw));
    return true;
}
