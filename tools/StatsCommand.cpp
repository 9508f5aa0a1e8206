/*
 * Prints one table row per level of a level file, then a summary of box counts and solving rounds
 * per band. The file's text goes through LevelsTextChecker, and its report drives both tables:
 * good levels are printed and added to their band's ranges, bad ones get only their problem. Exit
 * codes are 0 for success or help, 2 for an unreadable file and 1 for a failed check.
 */
#include "tools/Commands.h"

#include "levels/LevelsTextChecker.h"
#include "play/MoveBudget.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr const char* USAGE = "usage: pillar-levels stats FILE";

struct Band {
    const char* Name;
    int First;
    int Last;  // 0: open-ended
};
constexpr Band BANDS[] = {{"easy", 1, 10}, {"medium", 11, 30}, {"hard", 31, 60}, {"replay", 61, 0}};

// Returns a reference into BANDS, not a copy, because StatsCommand turns its address into an
// index. Level 11 fails easy (11 > 10) and matches medium; a level below 1 matches no band and
// gets the last.
const Band& BandOf(int level) {
    for (const Band& band : BANDS) {
        if (level >= band.First && (band.Last == 0 || level <= band.Last)) return band;
    }
    return BANDS[3];
}

struct Range {
    int Low = 0;
    int High = 0;
    bool Any = false;
    void Add(int value) {
        // The first value sets both ends; comparing it with the initial 0 would pin Low at 0.
        // Adding 12, 7, 20 gives 7-20.
        Low = Any ? std::min(Low, value) : value;
        High = Any ? std::max(High, value) : value;
        Any = true;
    }
};
}  // namespace

int StatsCommand(const Arguments& args) {
    if (IsHelp(args)) {
        std::printf("%s\n\nA table per level: its number, band (1-10 easy, 11-30 medium, 31-60 hard, 61+ replay),\n"
                    "size (width x height x depth), boxes, boxes free at start, depth (rounds of taking every free\n"
                    "box at once until none is left), the move budget the game gives and the spare moves (budget -\n"
                    "boxes); then the range of boxes and depth per band. Exit 1 when an entry is bad.\n",
                    USAGE);
        return 0;
    }
    if (args.size() != 1) return UsageError(USAGE, "stats takes one FILE");
    std::string text;
    if (!ReadLevelFile(args[0], text)) return 2;

    const LevelsTextReport report = LevelsTextChecker::Check(text);
    Range boxes[4];
    Range depth[4];
    std::printf("%5s  %-6s  %-8s  %5s  %4s  %5s  %6s  %5s\n", "level", "band", "WxHxD", "boxes", "free", "depth",
                "budget", "spare");
    for (const LevelCheck& level : report.Levels) {
        const Band& band = BandOf(level.Level);
        // A bad level skips the range updates below, so it can't distort its band's summary.
        if (!level.Ok) {
            std::printf("%5d  %-6s  bad: %s\n", level.Level, band.Name, level.Problem.c_str());
            continue;
        }
        const std::string size = std::to_string(level.Data.Width) + "x" + std::to_string(level.Data.Height) + "x" +
                                 std::to_string(level.Data.Depth);
        const int budget = MoveBudget(level.Level, level.Solve.Boxes);
        std::printf("%5d  %-6s  %-8s  %5d  %4d  %5d  %6d  %5d\n", level.Level, band.Name, size.c_str(),
                    level.Solve.Boxes, level.Solve.FreeAtStart, level.Solve.Rounds, budget, budget - level.Solve.Boxes);
        // The distance from the start of BANDS is the band's index: level 35 is hard, so 2.
        const auto b = static_cast<std::size_t>(&band - BANDS);
        boxes[b].Add(level.Solve.Boxes);
        depth[b].Add(level.Solve.Rounds);
    }
    std::printf("\n%-6s  %-7s  %-9s  %s\n", "band", "levels", "boxes", "depth");
    for (std::size_t b = 0; b < 4; ++b) {
        // A band without a good level would otherwise show a false 0-0.
        if (!boxes[b].Any) continue;
        const std::string levels = std::to_string(BANDS[b].First) + (BANDS[b].Last ? "-" + std::to_string(BANDS[b].Last) : "+");
        const std::string boxRange = std::to_string(boxes[b].Low) + "-" + std::to_string(boxes[b].High);
        std::printf("%-6s  %-7s  %-9s  %d-%d\n", BANDS[b].Name, levels.c_str(), boxRange.c_str(), depth[b].Low,
                    depth[b].High);
    }
    // The tables are already on stdout by now; the reason goes to stderr. With no bad level to
    // name, the report's TextProblem is printed instead.
    if (!report.Ok()) {
        const LevelCheck* bad = report.FirstBad();
        std::fprintf(stderr, "pillar-levels: %s: %s\n", args[0].c_str(),
                     bad ? ("level " + std::to_string(bad->Level) + " is bad: " + bad->Problem).c_str()
                         : report.TextProblem.c_str());
        return 1;
    }
    return 0;
}
