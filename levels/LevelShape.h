#pragma once
// Figures the level generator fills with boxes: which cells of a grid hold a box. Each figure is
// made from a nominal side (its largest size) and a few random choices, then cut down to the
// smallest grid that holds it.
#include "levels/LevelRandom.h"

#include <cstdint>
#include <string>
#include <vector>

enum class ShapeKind {
    Panel,    // one layer facing the player, with a few gaps
    Block,    // a full cuboid
    Tower,    // tall, on a small footprint, narrowing near the top
    Steps,    // a staircase falling to the right
    Cross,    // a plus seen from above
    Hollow,   // a cuboid shell with an empty inside
    Pyramid,  // layers shrinking toward the top
    Frame,    // the edges of a cuboid
    Ring,     // a cuboid with a shaft through its middle
    Mirror,   // a random figure, mirrored left to right and front to back
    Diamond,  // an octahedron
    Arch,     // two legs and a beam
    Windows,  // a thick wall with square openings
    Jack,     // three bars crossing at the centre
};

struct LevelShape {
    int Width = 0;
    int Height = 0;
    int Depth = 0;
    std::vector<std::uint8_t> Filled;  // one entry per cell, in cell index order

    int Count() const;
    bool IsFilled(int x, int y, int z) const;

    // The figure of `kind` with a largest side of `side` (at least 1).
    static LevelShape Make(ShapeKind kind, int side, LevelRandom& random);
    static const char* NameOf(ShapeKind kind);
    // The same text for two figures exactly when one is the other turned or mirrored (its cells
    // and sizes, read in the order that gives the least text over the 48 ways to lay it).
    static std::string Key(const LevelShape& shape);
};
