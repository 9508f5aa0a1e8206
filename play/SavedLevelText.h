#pragma once
// The text of a level in progress, as the profile keeps it: empty (nothing saved), a bare level
// number ("8": start that level afresh), or the full state "L,M,W,H,D|C" with the level, the
// moves left, the sizes (width, height, depth) and one digit per cell in cell index order.
#include <string>
#include <string_view>
#include <vector>

struct SavedLevelState {
    int Level = 0;
    int Moves = 0;
    int Width = 0;
    int Height = 0;
    int Depth = 0;
    std::vector<int> Cells;  // one code per cell, cell index order
};

std::string FormatSavedLevel(int level, int moves, int width, int height, int depth, const std::vector<int>& cells);

enum class SavedLevelKind { Nothing, LevelNumber, FullState, Malformed };

struct SavedLevelRead {
    SavedLevelKind Kind = SavedLevelKind::Nothing;
    int LevelNumber = 1;    // the level to start when there is no full state
    SavedLevelState State;  // filled for FullState
    std::string Problem;    // why a text is malformed
};

// Never fails outward: a malformed text reads as Malformed with LevelNumber 1.
SavedLevelRead ReadSavedLevel(std::string_view text);
