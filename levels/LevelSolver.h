#pragma once
// Plays a level to the end: takes free boxes until none is left, and tells whether every box can
// leave. A box is free when no occupied cell lies on its path, the cells in front of it along its
// arrow up to the grid's face. Codes 1 to 6 are boxes; 7 to 9 occupy their cell for good.
//
// Cost: one pass per axis to link every occupied cell to its nearest occupied neighbours along its
// three lines, then constant work per box taken (unlink it, look at the neighbours it had).
//
// Rounds: taking every free box at once, then every box that has become free, and so on; the number
// of such rounds to clear the level is its depth.
#include "levels/LevelData.h"
#include "levels/MoveDirections.h"

#include <cstdint>
#include <span>
#include <vector>

struct SolveReport {
    bool Solvable = false;
    int Boxes = 0;
    int FreeAtStart = 0;
    int Rounds = 0;               // rounds taken until no box is free (the depth when solvable)
    std::vector<int> Order;       // cell indexes in the order taken, round by round
    std::vector<int> RoundSizes;  // boxes taken in each round, from the first
    std::vector<int> Blocked;     // cell indexes of the boxes that never get free, in index order
};

class LevelSolver {
public:
    // `codes` holds one code per cell in cell index order; only the first width x height x depth
    // are read. Sizes below 1 or too few codes give an empty, unsolvable report.
    SolveReport Solve(int width, int height, int depth, std::span<const int> codes);
    SolveReport Solve(const LevelData& level);

    // Step by step, for tools that change directions while playing (the level generator):
    // Load, Peel, then Redirect blocked boxes and Peel again.
    bool Load(int width, int height, int depth, std::span<const int> codes);
    void Peel();
    // The boxes still in place, in index order.
    std::vector<int> Remaining() const;
    // Whether the box in `cell` could leave along `direction` with the boxes still in place.
    bool PathIsClear(int cell, MoveDirections direction) const;
    // Points the box in `cell` (still in place) along `direction`; the next Peel takes it if free.
    void Redirect(int cell, MoveDirections direction);
    int Code(int cell) const { return _codes[static_cast<std::size_t>(cell)]; }
    bool IsPresent(int cell) const { return _present[static_cast<std::size_t>(cell)] != 0; }

private:
    static constexpr int NONE = -1;
    // For each occupied cell, the nearest occupied cell in each of the six directions (or NONE),
    // indexed by MoveDirections - 1: a box is free exactly when its own entry is NONE.
    struct Links {
        int Toward[6];
    };

    void Take(int cell, int round);
    void Offer(int cell, int round);
    void LinkLine(MoveDirections backward, MoveDirections forward, int first, int stride, int length);
    int& Link(int cell, MoveDirections direction) {
        return _links[static_cast<std::size_t>(cell)].Toward[static_cast<int>(direction) - 1];
    }
    int Link(int cell, MoveDirections direction) const {
        return _links[static_cast<std::size_t>(cell)].Toward[static_cast<int>(direction) - 1];
    }

    std::vector<int> _codes;
    std::vector<Links> _links;
    std::vector<int> _round;             // round in which a box was found free, 0 while not yet
    std::vector<std::uint8_t> _present;  // 1 while the cell is occupied
    std::vector<int> _queue;             // boxes found free, in the order found
    std::size_t _queueHead = 0;
    int _firstRoundFree = 0;
};
