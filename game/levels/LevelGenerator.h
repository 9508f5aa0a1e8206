#pragma once
// Makes the game's level text. Every level is a figure (LevelShape) filled with boxes whose arrows
// are chosen so that the level can always be cleared: arrows are first drawn at random, then the
// level is played out (LevelSolver) and, while boxes are stuck, one stuck box is turned toward a
// side it can leave by, until none is stuck. The same seed always gives the same text.
//
// The levels come in bands: 1 to 3 teach tapping (one layer, every box free), 4 is the first that
// needs an order, from 5 on some boxes point away from the player behind others (the pillar can be
// turned from level 5), 11 to 30 are medium, 31 to 60 hard, and later levels a hard mix. Within a
// band the levels grow in boxes and depth; the largest side of any level is at most MAX_SIDE.
#include "levels/LevelShape.h"

#include <cstdint>
#include <string>
#include <vector>

struct GeneratedLevel {
    int Width = 0;
    int Height = 0;
    int Depth = 0;
    std::vector<int> Codes;  // one code per cell, in cell index order
    ShapeKind Kind = ShapeKind::Block;

    // The level text line: "depth|width|height|cells", without a line break.
    std::string Line() const;
};

class LevelGenerator {
public:
    static constexpr std::uint64_t DEFAULT_SEED = 20240611;
    static constexpr int DEFAULT_COUNT = 120;
    static constexpr int MAX_SIDE = 12;
    static constexpr int MAX_COUNT = 10000;

    // `count` levels (1 to MAX_COUNT), one line each, every line ending in a line break. The first
    // levels do not depend on `count`: a shorter text is the start of a longer one.
    static std::string Generate(std::uint64_t seed, int count);
    static std::vector<GeneratedLevel> GenerateLevels(std::uint64_t seed, int count);

    // Which arrows a level may use and how often an arrow should point out of the figure at once.
    struct ArrowPlan {
        unsigned Allowed = 0x7E;  // bit d set: MoveDirections d may be used (bits 1 to 6)
        double ClearChance = 0.5; // chance that a box first points along a free line
    };
    // Arrows for every filled cell of `shape` (0 elsewhere) such that every box can leave.
    // `Allowed` must include Forward.
    static std::vector<int> AssignArrows(const LevelShape& shape, const ArrowPlan& plan, LevelRandom& random);
};
