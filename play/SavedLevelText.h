#pragma once
// The text of a level in progress, as the profile keeps it: empty (nothing saved), a bare level
// number ("8": start that level afresh), or the full state "L,M,W,H,D|C" with the level, the
// moves left, the sizes (width, height, depth) and one digit per cell in cell index order.
#include <string>
#include <string_view>
#include <vector>

// The level numbers and the moves left a saved text can hold. Nothing the game writes goes past
// them (no level line holds more than a million boxes, and a budget adds at most 100 moves), and
// within them the game's arithmetic on levels and moves never overflows.
constexpr int MAX_LEVEL_NUMBER = 1'000'000;
constexpr int MAX_MOVES = 1'000'100;

// The level after `level`, within MAX_LEVEL_NUMBER: the last one is followed by itself, so a win
// there saves a number the next start still reads.
constexpr int NextLevelNumber(int level) { return level < MAX_LEVEL_NUMBER ? level + 1 : MAX_LEVEL_NUMBER; }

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
    std::string Problem;    // why a text is malformed, or why a full state only gave its level
};

// Never fails outward: a malformed text reads as Malformed (LevelNumber 1; the saver starts the
// player's progress level instead). A level number
// past MAX_LEVEL_NUMBER is malformed; one below 1 reads as 1. A full state whose moves are below 0
// or past MAX_MOVES reads as its bare level number (with Problem saying why): the level starts
// afresh.
SavedLevelRead ReadSavedLevel(std::string_view text);
