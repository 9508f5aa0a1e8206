/*
 * Turns a level file into two text tables on standard output: one row per level, then one row per
 * band with its ranges. The file's text is checked first, the checked report is measured into
 * rows, and one pass over those rows prints each level while feeding three lists of ranges, which
 * run parallel to the list of bands. A bad level gets a short row and stays out of the ranges. The
 * verdict on the whole report comes last, so the tables are printed even when the command ends in
 * failure.
 */
#include "tools/Commands.h"

#include "play/MoveBudget.h"
#include "tools/LevelRows.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr const char* USAGE = "usage: pillar-levels stats FILE";

// The lowest and highest value added so far. Low and High mean nothing until Any is true, so read
// them only after checking it.
struct Range {
    int Low = 0;
    int High = 0;
    bool Any = false;
    void Add(int value) {
        // The first value sets both ends. Without the test on Any, the initial 0 would stick as
        // the low end: adding 12 and then 9 gives 9-12, not 0-12.
        Low = Any ? std::min(Low, value) : value;
        High = Any ? std::max(High, value) : value;
        Any = true;
    }
};
}  // namespace

// Returns 0 for help or a good report, 2 when ReadLevelFile fails, 1 when the report is not Ok,
// and whatever UsageError gives when there is not exactly one argument.
int StatsCommand(const Arguments& args) {
    if (IsHelp(args)) {
        std::printf(
            "%s\n\nA table per level: its number, band (1-10 easy, 11-30 medium, 31-60 hard, 61+ replay),\n"
            "size (width x height x depth), boxes, boxes free at start, depth (rounds of taking every free\n"
            "box at once until none is left), the move budget the game gives and the spare moves (budget -\n"
            "boxes); then what a player meets, seen from the game's own start view on a 1080x1920 phone:\n"
            "  seen    boxes of which some part shows at the start\n"
            "  ways    free boxes whose way shows at the start (an arrow face or the disc in view)\n"
            "  turns   quarter turns made in a solve that taps only boxes whose way shows, started\n"
            "          from the start view and from it turned by 1, 2 and 3 quarters to the right\n"
            "  blind   boxes that solve had to take with no free way in sight from any view in reach\n"
            "  narrow  the fewest free boxes in any round of the depth\n"
            "  pt      a box's size on the screen at the start, in points (a finger wants 44 or more)\n"
            "and the range of boxes, depth and turns from the start view per band. Exit 1 when an entry\n"
            "is bad.\n",
            USAGE);
        return 0;
    }
    if (args.size() != 1) return UsageError(USAGE, "stats takes one FILE");
    std::string text;
    if (!ReadLevelFile(args[0], text)) return 2;

    const LevelsTextReport report = LevelsTextChecker::Check(text);
    const std::vector<LevelRow> rows = MeasureLevels(report);
    const std::vector<LevelBand>& bands = LevelBands();
    // One Range per band, at the same index as in `bands`; the summary loop reads all four lists
    // with one index.
    std::vector<Range> boxes(bands.size());
    std::vector<Range> depth(bands.size());
    std::vector<Range> turns(bands.size());
    // The column widths here must match those of the row format in the loop below, or the headings
    // drift from their numbers.
    std::printf("%5s  %-6s  %-8s  %5s  %4s  %5s  %6s  %5s  %4s  %4s  %-11s  %5s  %6s  %3s\n", "level", "band", "WxHxD", "boxes",
                "free", "depth", "budget", "spare", "seen", "ways", "turns", "blind", "narrow", "pt");
    for (const LevelRow& row : rows) {
        const LevelCheck& level = *row.Check;
        const LevelBand& band = BandOfLevel(level.Level);
        // A bad level shows its problem in place of the measurements, and skipping the rest keeps
        // its figures from widening the band's ranges.
        if (!level.Ok) {
            std::printf("%5d  %-6s  bad: %s\n", level.Level, band.Name, level.Problem.c_str());
            continue;
        }
        const std::string size = std::to_string(level.Data.Width) + "x" + std::to_string(level.Data.Height) + "x" +
                                 std::to_string(level.Data.Depth);
        const int budget = MoveBudget(level.Level, level.Solve.Boxes);
        std::string turnList;
        int blind = 0;
        // The turns of each solve are joined in order, so solves of 3, 2 and 4 turns print as
        // "3/2/4", while blind keeps only the worst of them.
        for (const SightedSolve& solve : row.Seen.FromTurns) {
            turnList += (turnList.empty() ? "" : "/") + std::to_string(solve.Turns);
            blind = std::max(blind, solve.Blind);
        }
        std::printf("%5d  %-6s  %-8s  %5d  %4d  %5d  %6d  %5d  %4d  %4d  %-11s  %5d  %6d  %3.0f\n", level.Level, band.Name,
                    size.c_str(), level.Solve.Boxes, level.Solve.FreeAtStart, level.Solve.Rounds, budget,
                    budget - level.Solve.Boxes, row.Seen.VisibleAtStart, row.Seen.ShowingAtStart, turnList.c_str(), blind,
                    row.Seen.Narrowest, row.Seen.BoxPoints);
        // The band's index comes from its address, so BandOfLevel must return a reference into the
        // very vector LevelBands() gives, never a copy.
        const auto b = static_cast<std::size_t>(&band - bands.data());
        boxes[b].Add(level.Solve.Boxes);
        depth[b].Add(level.Solve.Rounds);
        turns[b].Add(row.Seen.TurnsFromStart());
    }
    std::printf("\n%-6s  %-7s  %-9s  %-6s  %s\n", "band", "levels", "boxes", "depth", "turns");
    for (std::size_t b = 0; b < bands.size(); ++b) {
        // The three ranges are always fed together, so boxes alone tells whether the band had a
        // good level.
        if (!boxes[b].Any) continue;
        // A Last of 0 marks a band without an upper end: First 61 and Last 0 print "61+", First 11
        // and Last 30 print "11-30".
        const std::string levels = std::to_string(bands[b].First) + (bands[b].Last ? "-" + std::to_string(bands[b].Last) : "+");
        const std::string boxRange = std::to_string(boxes[b].Low) + "-" + std::to_string(boxes[b].High);
        const std::string depthRange = std::to_string(depth[b].Low) + "-" + std::to_string(depth[b].High);
        std::printf("%-6s  %-7s  %-9s  %-6s  %d-%d\n", bands[b].Name, levels.c_str(), boxRange.c_str(), depthRange.c_str(),
                    turns[b].Low, turns[b].High);
    }
    if (!report.Ok()) {
        const LevelCheck* bad = report.FirstBad();
        // With no bad level to name, the problem lies in the text as a whole, and the report's own
        // message is printed. It goes to stderr, apart from the tables.
        std::fprintf(stderr, "pillar-levels: %s: %s\n", args[0].c_str(),
                     bad ? ("level " + std::to_string(bad->Level) + " is bad: " + bad->Problem).c_str()
                         : report.TextProblem.c_str());
        return 1;
    }
    return 0;
}
