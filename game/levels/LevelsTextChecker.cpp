/*
 * Judges a level text in two parts. Check splits it with the loader's own function, tests how it
 * ends and passes each level entry to CheckLine. CheckLine stops at the first problem, and its
 * order matters because later tests rely on earlier ones. The report is good only when the ending
 * and every level are.
 */
#include "levels/LevelsTextChecker.h"

#include "levels/KubroLevelsParser.h"
#include "levels/KubroLevelsTextLoader.h"
#include "levels/MoveDirections.h"

#include <algorithm>

namespace {
// Where a text's ending goes wrong, after the loader's preparation (spaces gone, "\r\n" as "\n").
std::string EndingProblem(const std::vector<std::string>& entries) {
    // This size test also keeps the access to the last entry but one, further down, within range.
    if (entries.size() < 2) return "the text does not end in a line break";
    if (entries.size() == 2 && entries[0].empty()) return "the text holds no level";
    if (!entries.back().empty()) return "the text does not end in a line break";
    if (entries[entries.size() - 2].empty()) return "the text ends in more than one line break";
    return {};
}
}  // namespace

bool LevelsTextReport::Ok() const { return TextProblem.empty() && FirstBad() == nullptr; }

const LevelCheck* LevelsTextReport::FirstBad() const {
    const auto bad = std::find_if(Levels.begin(), Levels.end(), [](const LevelCheck& level) { return !level.Ok; });
    // The pointer leads into Levels, so it is valid only while the report exists and that list is
    // unchanged.
    return bad == Levels.end() ? nullptr : &*bad;
}

LevelCheck LevelsTextChecker::CheckLine(std::string_view line, int level) {
    LevelCheck check;
    check.Level = level;
    if (line.empty()) {
        check.Problem = "empty line: the game would start a level without boxes";
        return check;
    }
    LevelData data;
    if (!KubroLevelsParser().ParseLine(line, data)) {
        check.Problem = "the game's parser rejects it";
        return check;
    }
    // Stored before the remaining tests, so that a level failing one of them can still be
    // inspected and described.
    check.Data = data;
    const std::size_t cells = static_cast<std::size_t>(data.CellCount());
    // The first three raw values are the sizes; the rest are cell codes.
    const std::size_t given = data.RawData->size() - 3;
    const std::size_t fieldCount = static_cast<std::size_t>(std::count(line.begin(), line.end(), '|')) + 1;
    if (fieldCount != 4) {
        check.Problem = std::to_string(fieldCount) + " fields instead of 4";
        return check;
    }
    // Equal counts must be established before the loop below, which asks for a code at every index
    // up to the cell count.
    if (given != cells) {
        check.Problem = std::to_string(given) + " cell codes for " + std::to_string(data.Width) + " x " +
                        std::to_string(data.Depth) + " x " + std::to_string(data.Height) + " = " + std::to_string(cells) + " cells";
        return check;
    }
    for (std::size_t i = 0; i < cells; ++i) {
        const int code = data.CellCode(static_cast<int>(i));
        // StepOf gives an unknown code the step of Back, so a 7 has to be caught here instead of
        // being played as a box.
        if (code > 6) {
            check.Problem = "cell " + std::to_string(i) + " has code " + std::to_string(code) + " (only 0 to 6)";
            return check;
        }
    }
    check.Solve = LevelSolver().Solve(data);
    if (check.Solve.Boxes == 0) {
        check.Problem = "no boxes";
        return check;
    }
    if (!check.Solve.Solvable) {
        // Limits the message, not the count: with 30 blocked boxes it says 30, lists 12 and ends
        // in dots.
        constexpr std::size_t LISTED = 12;
        check.Problem = "unsolvable: " + std::to_string(check.Solve.Blocked.size()) + " boxes stay blocked:";
        for (std::size_t i = 0; i < check.Solve.Blocked.size() && i < LISTED; ++i) {
            check.Problem += " " + DescribeCell(check, check.Solve.Blocked[i]);
        }
        if (check.Solve.Blocked.size() > LISTED) check.Problem += " ...";
        return check;
    }
    check.Ok = true;
    return check;
}

LevelsTextReport LevelsTextChecker::Check(std::string_view text) {
    const std::vector<std::string> entries = KubroLevelsTextLoader::SplitLevelText(text);
    LevelsTextReport report;
    report.TextProblem = EndingProblem(entries);
    // The empty entry after the final line break is the one the game expects; any other is a level.
    const std::size_t levels = entries.back().empty() ? entries.size() - 1 : entries.size();
    for (std::size_t i = 0; i < levels; ++i) {
        // An empty entry in the middle keeps its number and gets its own problem, so later levels
        // stay aligned with their lines.
        report.Levels.push_back(CheckLine(entries[i], static_cast<int>(i) + 1));
    }
    return report;
}

std::string LevelsTextChecker::DescribeCell(const LevelCheck& level, int cell) {
    const LevelData& data = level.Data;
    // Without positive sizes the divisions below would divide by zero.
    if (data.Width < 1 || data.Depth < 1) return "cell " + std::to_string(cell);
    // Undoes the index (y * Width + x) * Depth + z. With depth 2 and width 3, cell 11 is z 1, x 2,
    // y 1.
    const int z = cell % data.Depth;
    const int x = (cell / data.Depth) % data.Width;
    const int y = cell / (data.Depth * data.Width);
    return "(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ") " +
           NameOf(static_cast<MoveDirections>(data.CellCode(cell)));
}
