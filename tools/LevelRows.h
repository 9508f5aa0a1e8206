#pragma once
// The figures stats and plot show for each level of a text: the checker's report and what a
// player meets from the start view.
#include "levels/LevelsTextChecker.h"
#include "play/LevelMeasures.h"

#include <string_view>
#include <vector>

struct LevelRow {
    const LevelCheck* Check = nullptr;
    LevelMeasure Seen;
};

struct LevelBand {
    const char* Name;
    int First;
    int Last;  // 0: open-ended
};

// The bands of the level numbers: 1-10 easy, 11-30 medium, 31-60 hard, 61 and on replay.
const std::vector<LevelBand>& LevelBands();
const LevelBand& BandOfLevel(int level);

// One row per good level of the report (a bad one has none measured: its Seen stays empty).
std::vector<LevelRow> MeasureLevels(const LevelsTextReport& report);
