#pragma once
// Makes the game's level text. Every level is a figure (LevelShape) filled with boxes whose arrows
// are chosen so that the level can always be cleared: arrows are first drawn at random, then the
// level is played out (LevelSolver) and, while boxes are stuck, one stuck box is turned toward a
// side it can leave by, until none is stuck. The same seed always gives the same text.
//
// Each level is the best of a few candidates by what a player meets from the start view
// (LevelMeasures): its boxes and the quarter turns a sighted solve needs, against a target that
// rises through the band, every fourth level of a band a lighter one. Levels 1 to 3 teach tapping
// (one layer, every box free), 4 is the first that needs an order, and 1 to 4 need no turn (the
// pillar turns from level 5 on); 5 cannot be cleared without turning, even tapping blindly
// whatever shows; from 6 on turns are needed, more of them band by band, with arrows pointing
// more often to the sides the start view hides; from 11 on the pillars are large, so boxes show
// small until the player zooms. 11 to 30 are medium, 31 to 60 hard, later levels a hard mix. No
// two levels share a figure (turned or mirrored); the largest side is at most MAX_SIDE.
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
    // One level shaped as level `level` of the list is (its band's plan at its place), drawn from
    // `seed`, chosen by exact figures alone (its boxes and rounds; no view is measured, so no
    // floating-point function takes part): the same on every platform. Always clears.
    static GeneratedLevel GenerateOne(std::uint64_t seed, int level);

    // Which arrows a level may use and how often an arrow should point out of the figure at once.
    struct ArrowPlan {
        unsigned Allowed = 0x7E;   // bit d set: MoveDirections d may be used (bits 1 to 6)
        double ClearChance = 0.5;  // chance that a box first points along a free line
        unsigned Preferred = 0;    // arrows taken, with PreferChance, over the others allowed
        double PreferChance = 0.0;
        std::vector<unsigned> PreferredAt;  // per cell, in place of Preferred when not empty
    };
    // Arrows for every filled cell of `shape` (0 elsewhere) such that every box can leave.
    // With no arrow allowed, Forward is.
    static std::vector<int> AssignArrows(const LevelShape& shape, const ArrowPlan& plan, LevelRandom& random);
};
