#pragma once
// What a player meets in a level, measured from the game's own start view (LevelStartView on a
// phone): how many boxes show at the start, how many free boxes show their way, and how often
// the player must turn the pillar in a solve where only boxes whose way shows are tapped.
//
// The sighted solve: tap every free box whose way shows from the current view (taking boxes
// never hides another, so tapping them one by one or all at once comes to the same); when none
// shows, make the fewest quarter turns after which one does (PillarSight::NearestShowing) and go
// on. Turns count quarter turns. Where no view within reach shows a free box's way (a free box
// down a shaft, seen only straight along it), its free boxes are taken blind and counted apart.
#include "levels/LevelData.h"
#include "play/PillarSight.h"

#include <array>
#include <span>
#include <vector>

struct SightedSolve {
    bool Cleared = false;  // every box was taken
    int Turns = 0;         // quarter turns made
    int Stops = 0;         // times the player had to turn (each after running out of boxes in sight)
    int Blind = 0;         // boxes taken with no view in reach showing any free box's way
};

struct LevelMeasure {
    bool Ok = false;  // the level holds boxes and can be cleared
    int Boxes = 0;
    int VisibleAtStart = 0;  // boxes of which some part shows at the start
    int ShowingAtStart = 0;  // free boxes whose way shows at the start
    // The sighted solve from the start view and from the start view turned by one, two and
    // three quarters to the right (the swipe the tutorial teaches).
    std::array<SightedSolve, 4> FromTurns{};
    bool ClearsUnturned = false;  // tapping whatever box shows, even blindly, clears it without a turn
    double BoxPoints = 0.0;       // a box's size on the phone's screen at the start, in points
    int Rounds = 0;               // rounds of taking every free box at once (the depth)
    int Narrowest = 0;            // the fewest free boxes in any of those rounds

    int TurnsFromStart() const { return FromTurns[0].Turns; }
    int MostTurns() const;
    int FewestTurns() const;
};

// The few figures of the start view alone, cheaper than a whole measure (for the generator).
struct StartSight {
    int Turns = 0;  // quarter turns of the sighted solve from the start view
    bool ClearsUnturned = false;
    double BoxPoints = 0.0;
};

class LevelMeasures {
public:
    // A phone's screen, 1080 pixels across, is 360 points wide.
    static constexpr double PHONE_POINTS_ACROSS = 360.0;

    // The sighted solve of a board from a view; the board is taken by value and played out.
    static SightedSolve SolveBySight(PillarSight board, PillarView view);
    static LevelMeasure Measure(int width, int height, int depth, std::span<const int> cells);
    static LevelMeasure Measure(const LevelData& level);
    static StartSight FromStart(int width, int height, int depth, std::span<const int> cells);
    // Whether tapping every free box in sight from `view` (its way shown or not), again and
    // again, clears the board without turning.
    static bool ClearsFrom(PillarSight board, const PillarView& view);
    // A box's size on the screen, in points, for a view of the phone (LevelStartView::PhoneView).
    static double BoxPointsOf(const PillarView& view);
};
