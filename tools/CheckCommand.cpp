/*
 * Runs the level checker over one file and turns its report into printed lines and an exit status.
 * Good and bad levels alike get their line on standard output, so one bad entry does not hide the
 * state of the others. After that the first bad level decides the outcome, then a problem of the
 * text as a whole, and the closing count is printed when there is neither.
 */
#include "tools/Commands.h"

#include "levels/LevelsTextChecker.h"

#include <cstdio>

namespace {
constexpr const char* USAGE = "usage: pillar-levels check FILE";
}

int CheckCommand(const Arguments& args) {
    if (IsHelp(args)) {
        std::printf(
            "%s\n\nChecks a level text: every line parses under the game's parser, holds one code from 0 to 6\n"
            "for each of its width x depth x height cells, and can be cleared by taking free boxes; the text\n"
            "ends in exactly one line break. Prints one line per level. Exit 0 when all is well, 1 naming\n"
            "the first bad entry, 2 for unusable arguments.\n",
            USAGE);
        return 0;
    }
    if (args.size() != 1) return UsageError(USAGE, "check takes one FILE");
    std::string text;
    if (!ReadLevelFile(args[0], text)) return 2;

    const LevelsTextReport report = LevelsTextChecker::Check(text);
    for (const LevelCheck& level : report.Levels) {
        if (level.Ok) {
            // Sizes print as width, height, depth, while a level line itself starts with depth,
            // then width and height.
            std::printf("level %d: ok, %dx%dx%d (WxHxD), %d boxes, %d free at start, depth %d\n", level.Level, level.Data.Width,
                        level.Data.Height, level.Data.Depth, level.Solve.Boxes, level.Solve.FreeAtStart, level.Solve.Rounds);
        } else {
            std::printf("level %d: BAD, %s\n", level.Level, level.Problem.c_str());
        }
    }
    if (const LevelCheck* bad = report.FirstBad()) {
        // Each level takes one line of the text, so the level number serves as the line number
        // too.
        std::fprintf(stderr, "pillar-levels: %s: level %d (line %d) is bad: %s\n", args[0].c_str(), bad->Level, bad->Level,
                     bad->Problem.c_str());
        return 1;
    }
    if (!report.TextProblem.empty()) {
        std::fprintf(stderr, "pillar-levels: %s: %s\n", args[0].c_str(), report.TextProblem.c_str());
        return 1;
    }
    std::printf("%zu levels ok\n", report.Levels.size());
    return 0;
}
