#pragma once
// Checks a whole level text the way the game will read it: the text is prepared and cut like the
// loader does, every line goes through the game's parser, and every level is played out.
//
// A good text has one level per line, each line ending in one line break and no empty line: the
// line break after the last level leaves the one empty entry the game expects at the end.
#include "levels/LevelData.h"
#include "levels/LevelSolver.h"

#include <string>
#include <string_view>
#include <vector>

struct LevelCheck {
    int Level = 0;  // numbered from 1: entry Level - 1
    bool Ok = false;
    std::string Problem;  // why the entry is bad, empty when Ok
    LevelData Data;       // the parsed level, empty when the parser rejects the line
    SolveReport Solve;
};

struct LevelsTextReport {
    std::vector<LevelCheck> Levels;  // every entry but the empty one after the final line break
    std::string TextProblem;         // a problem of the whole text (its end), empty when none

    bool Ok() const;
    // The first bad entry, or nullptr.
    const LevelCheck* FirstBad() const;
};

class LevelsTextChecker {
public:
    static LevelsTextReport Check(std::string_view text);
    // One entry (a prepared line) as level `level`.
    static LevelCheck CheckLine(std::string_view line, int level);
    // "(x,y,z) Arrow" for a cell of a level, as the reports list blocked boxes.
    static std::string DescribeCell(const LevelCheck& level, int cell);
};
