/*
 * Assigns level numbers to difficulty bands and pairs each level of a checker report with its
 * measures.
 */
#include "tools/LevelRows.h"

const std::vector<LevelBand>& LevelBands() {
    static const std::vector<LevelBand> BANDS = {{"easy", 1, 10}, {"medium", 11, 30}, {"hard", 31, 60}, {"replay", 61, 0}};
    return BANDS;
}

const LevelBand& BandOfLevel(int level) {
    for (const LevelBand& band : LevelBands()) {
        if (level >= band.First && (band.Last == 0 || level <= band.Last)) return band;
    }
    // Reached by numbers below 1, which fit no band.
    return LevelBands().back();
}

std::vector<LevelRow> MeasureLevels(const LevelsTextReport& report) {
    std::vector<LevelRow> rows;
    rows.reserve(report.Levels.size());
    for (const LevelCheck& level : report.Levels) {
        LevelRow row;
        // Points into the report, which must therefore outlive the rows.
        row.Check = &level;
        if (level.Ok) row.Seen = LevelMeasures::Measure(level.Data);
        rows.push_back(row);
    }
    return rows;
}
