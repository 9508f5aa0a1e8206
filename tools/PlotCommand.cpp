/*
 * Checks a level text, measures its levels and draws the measures as stacked panels in one SVG
 * picture. The report feeds the rows, the rows feed Plot, and Plot builds the whole picture in
 * memory as a string before the output file is opened. The panels share one horizontal scale based
 * on the level number, so a level stands at the same x in each of them. The exit status is settled
 * after writing, which means a text with bad entries still leaves a picture behind.
 */
#include "tools/Commands.h"

#include "levels/ShippedLevels.h"
#include "tools/LevelRows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {
constexpr const char* USAGE = "usage: pillar-levels plot [LEVELS] OUT.svg";

// One panel per measure, stacked over the same level axis, the bands marked across them all.
struct Measure {
    const char* Title;
    const char* Colour;
    // Picks one whole number out of a row; the drawing code needs nothing else about a measure, so
    // a new entry in the list below is enough for a new panel.
    std::function<int(const LevelRow&)> Value;
};

// Built once, on the first call. The order of the entries is the order of the panels from top to
// bottom, and the picture's height follows from their number.
const std::vector<Measure>& Measures() {
    static const std::vector<Measure> MEASURES = {
        {"boxes", "#5b6b8c", [](const LevelRow& r) { return r.Seen.Boxes; }},
        {"boxes seen at the start", "#2f7fd0", [](const LevelRow& r) { return r.Seen.VisibleAtStart; }},
        {"free boxes whose way shows at the start", "#21a37a", [](const LevelRow& r) { return r.Seen.ShowingAtStart; }},
        {"quarter turns needed, from the start view", "#e0533c", [](const LevelRow& r) { return r.Seen.TurnsFromStart(); }},
        {"quarter turns needed, the most from any of its 4 turns", "#b0307a", [](const LevelRow& r) { return r.Seen.MostTurns(); }},
        {"rounds (depth)", "#d08a1f", [](const LevelRow& r) { return r.Seen.Rounds; }},
        {"narrowest round (fewest free boxes)", "#7a5bc4", [](const LevelRow& r) { return r.Seen.Narrowest; }},
        {"a box's size at the start, in points (a fingertip is about 44)", "#3a9aa8",
         [](const LevelRow& r) { return static_cast<int>(std::lround(r.Seen.BoxPoints)); }},
    };
    return MEASURES;
}

// A round top for an axis: 1, 2 or 5 times a power of ten, at least the value.
int AxisTop(int value) {
    // Zero also gives 1, so a panel whose values are all zero still has a scale to divide by.
    if (value <= 1) return 1;
    // The loop has no end condition of its own and leaves by the return. Candidates rise as 1, 2,
    // 5, 10, 20, 50, so the first that is large enough is the smallest: 37 gives 50.
    for (int power = 1;; power *= 10) {
        for (const int step : {1, 2, 5}) {
            if (step * power >= value) return step * power;
        }
    }
}

std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The title may be a file path, and a bare '<' or '&' in it would make the SVG malformed. Quotes
// are left alone because the result is used between tags, not inside attributes.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

std::string Plot(const std::vector<LevelRow>& rows, const std::string& title) {
    constexpr double WIDTH = 1200.0;
    constexpr double LEFT = 70.0;
    constexpr double RIGHT = 24.0;
    constexpr double TOP = 64.0;
    constexpr double PANEL = 112.0;
    constexpr double GAP = 34.0;
    const std::vector<Measure>& measures = Measures();
    // With the eight measures above this is 64 + 8 * (112 + 34) + 24 = 1256.
    const double height = TOP + static_cast<double>(measures.size()) * (PANEL + GAP) + 24.0;
    // At least 1, so that xOf does not divide by zero when the text has no levels.
    const int count = std::max(1, static_cast<int>(rows.size()));
    const double plotWidth = WIDTH - LEFT - RIGHT;
    // Gives each level an equal slot and returns its middle. The plot is 1106 wide, so with 100
    // levels a slot is 11.06 and level 1 stands at 70 + 5.53 = 75.53.
    const auto xOf = [&](double level) { return LEFT + (level - 0.5) / count * plotWidth; };

    std::string svg;
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(WIDTH) + "\" height=\"" + Num(height) +
           "\" viewBox=\"0 0 " + Num(WIDTH) + " " + Num(height) + "\" font-family=\"sans-serif\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg += "<text x=\"" + Num(LEFT) + "\" y=\"26\" font-size=\"18\" font-weight=\"bold\" fill=\"#222\">" + Escape(title) +
           "</text>\n";

    // Bands: shaded alternately, named at the top, their boundaries drawn through every panel.
    const double bottom = height - 24.0;
    for (std::size_t b = 0; b < LevelBands().size(); ++b) {
        const LevelBand& band = LevelBands()[b];
        // The bands are in rising order, so once one starts past the last level the rest do too.
        if (band.First > count) break;
        // Half a level before the first one, which puts the boundary between two bands midway
        // between their neighbouring levels, such as 10 and 11.
        const double left = xOf(band.First - 0.5);
        // An open-ended band, or one that reaches past the text, is cut at the last level. With 40
        // levels the hard band is drawn up to 40, though its label still reads 31-60.
        const double x1 = xOf((band.Last == 0 ? count : std::min(band.Last, count)) + 0.5);
        // Shades the second and fourth bands. This is drawn before the panels because SVG paints
        // in document order and the shading would otherwise cover them.
        if (b % 2 == 1) {
            svg += "<rect x=\"" + Num(left) + "\" y=\"" + Num(TOP - 20.0) + "\" width=\"" + Num(x1 - left) + "\" height=\"" +
                   Num(bottom - TOP + 20.0) + "\" fill=\"#f2f4f8\"/>\n";
        }
        svg += "<text x=\"" + Num((left + x1) * 0.5) + "\" y=\"" + Num(TOP - 6.0) +
               "\" font-size=\"13\" text-anchor=\"middle\" fill=\"#555\">" + band.Name + " " + std::to_string(band.First) +
               (band.Last ? "-" + std::to_string(band.Last) : "+") + "</text>\n";
        if (b > 0) {
            svg += "<line x1=\"" + Num(left) + "\" y1=\"" + Num(TOP - 20.0) + "\" x2=\"" + Num(left) + "\" y2=\"" + Num(bottom) +
                   "\" stroke=\"#8a93a6\" stroke-width=\"1.5\" stroke-dasharray=\"5 4\"/>\n";
        }
    }

    for (std::size_t m = 0; m < measures.size(); ++m) {
        const Measure& measure = measures[m];
        // The extra 14 leaves room for the panel's title. The first panel has its top at 78 and
        // its base at 78 + 98 = 176; the next one starts 146 lower.
        const double top = TOP + static_cast<double>(m) * (PANEL + GAP) + 14.0;
        const double base = top + PANEL - 14.0;
        int highest = 0;
        for (const LevelRow& row : rows) highest = std::max(highest, measure.Value(row));
        const int axisTop = AxisTop(highest);
        // SVG's y grows downwards, so larger values are subtracted from the base. With an axis top
        // of 50 in the first panel, 0 lies at 176, 25 at 127 and 50 at 78.
        const auto yOf = [&](double value) { return base - value / axisTop * (base - top); };

        svg += "<text x=\"" + Num(LEFT) + "\" y=\"" + Num(top - 4.0) + "\" font-size=\"14\" font-weight=\"bold\" fill=\"" +
               measure.Colour + "\">" + Escape(measure.Title) + "</text>\n";
        for (const int tick : {0, axisTop / 2, axisTop}) {
            if (tick == axisTop / 2 && axisTop < 2) continue;
            const double y = yOf(tick);
            svg += "<line x1=\"" + Num(LEFT) + "\" y1=\"" + Num(y) + "\" x2=\"" + Num(WIDTH - RIGHT) + "\" y2=\"" + Num(y) +
                   "\" stroke=\"" + (tick == 0 ? "#999" : "#dde1e8") + "\" stroke-width=\"1\"/>\n";
            svg += "<text x=\"" + Num(LEFT - 8.0) + "\" y=\"" + Num(y + 4.0) +
                   "\" font-size=\"12\" text-anchor=\"end\" fill=\"#555\">" + std::to_string(tick) + "</text>\n";
        }
        std::string points;
        for (const LevelRow& row : rows) {
            // A bad level has no measures to draw, so the line runs straight from its good
            // neighbour on one side to the one on the other. Since x comes from the level number,
            // its place on the axis stays empty.
            if (!row.Check->Ok) continue;
            points += Num(xOf(row.Check->Level)) + "," + Num(yOf(measure.Value(row))) + " ";
        }
        svg += "<polyline fill=\"none\" stroke=\"" + std::string(measure.Colour) +
               "\" stroke-width=\"2\" stroke-linejoin=\"round\" points=\"" + points + "\"/>\n";
        // The dots come after the line so that they lie on top of it. They also keep a single good
        // level visible, as a polyline of one point draws no stroke.
        for (const LevelRow& row : rows) {
            if (!row.Check->Ok) continue;
            svg += "<circle cx=\"" + Num(xOf(row.Check->Level)) + "\" cy=\"" + Num(yOf(measure.Value(row))) +
                   "\" r=\"2.2\" fill=\"" + measure.Colour + "\"/>\n";
        }
    }
    // The level numbers along the bottom.
    for (int level = 1; level <= count; ++level) {
        // Labels level 1 and then every tenth, which keeps the numbers from running into each
        // other in a long text.
        if (level != 1 && level % 10 != 0) continue;
        svg += "<text x=\"" + Num(xOf(level)) + "\" y=\"" + Num(bottom + 16.0) +
               "\" font-size=\"12\" text-anchor=\"middle\" fill=\"#555\">" + std::to_string(level) + "</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}
}  // namespace

int PlotCommand(const Arguments& args) {
    if (IsHelp(args)) {
        std::printf(
            "%s\n\nDraws the measures of stats over a whole level text as an SVG picture: one panel per\n"
            "measure (boxes, boxes seen at the start, free boxes whose way shows at the start, the quarter\n"
            "turns a sighted solve needs from the start view and the most from any of its four turns, the\n"
            "rounds and the narrowest round), each a line over the levels, the bands marked through them\n"
            "all. LEVELS is a level text (the shipped levels without one). Exit 1 when an entry is bad.\n",
            USAGE);
        return 0;
    }
    if (args.empty() || args.size() > 2) return UsageError(USAGE, "plot takes [LEVELS] OUT.svg");
    std::string text;
    std::string title = "Pillar's shipped levels";
    if (args.size() == 2) {
        if (!ReadLevelFile(args[0], text)) return 2;
        title = args[0];
    } else {
        text = std::string(ShippedLevels::Text());
    }
    // The output is the last argument in both forms, with or without LEVELS before it.
    const std::string& out = args.back();
    // Has to stay alive while Plot runs, because the rows refer to its entries.
    const LevelsTextReport report = LevelsTextChecker::Check(text);
    const std::string svg = Plot(MeasureLevels(report), title);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(svg.data(), static_cast<std::streamsize>(svg.size()));
    // Closing writes out what is still buffered, so the single test below covers a failed open,
    // write and close alike.
    file.close();
    if (!file) {
        std::fprintf(stderr, "pillar-levels: cannot write %s\n", out.c_str());
        return 2;
    }
    // Comes after the writing, so a failed write returns 2 even when the text is bad as well.
    if (!report.Ok()) {
        const LevelCheck* bad = report.FirstBad();
        std::fprintf(stderr, "pillar-levels: %s\n",
                     bad ? ("level " + std::to_string(bad->Level) + " is bad: " + bad->Problem).c_str()
                         : report.TextProblem.c_str());
        return 1;
    }
    std::printf("%s: %zu levels\n", out.c_str(), report.Levels.size());
    return 0;
}
