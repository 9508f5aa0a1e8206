#pragma once
// What the player sees of the pillar from a view: which boxes show at all, and which free boxes
// show their free way, that is an arrow (one of the four faces along the box's way) or the disc
// on the face the box leaves by. And, for a view, the nearest view a few quarter turns away (each
// a one-finger drag, as PillarRotation turns the pillar) from which a free box shows its way.
//
// Sight is traced through the grid: a point of a box's face is seen when the straight line from
// it to the camera crosses no cell that holds a box (boxes are drawn nearly as large as their
// cells; cells coded 7 to 9 hold no box and hide nothing). Each face is tried at SAMPLES x SAMPLES
// points. A box is visible when a point of one of its faces is seen. A face shows (its arrow or
// disc can be read) when at least SHOWN_POINTS of its points are seen and it is turned at most
// MAX_SLANT_DEGREES away from the camera; a face seen more nearly edge-on shows a sliver only.
//
// The game asks with the live board (PillarLevel::BoxesData, which clears a cell as soon as its
// box is tapped free) and the live view (ViewOf: the boxes container's turn, the camera's place).
// Cost: a ray per point, stepping cell by cell out of the grid: a look at a 12-cell pillar takes
// well under a millisecond; the quarter-turn search looks from at most the 24 turns of a cube.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

class Camera;
class Transform;

// A view of the pillar, in world axes: the boxes container's rotation and where the camera stands
// relative to the container (the grid's centre). With fovY above 0, only the points inside the
// camera's picture count; 0 counts every point in sight, wherever the camera frames.
struct PillarView {
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 eye{0.0f, 0.0f, -30.0f};
    glm::quat cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the camera looks along its own +z
    float fovY = 0.0f;                                 // vertical field of view, degrees
    float aspect = 1.0f;                               // the picture's width over its height
};

// A quarter turn of the pillar, named by the finger's drag that makes it on the screen.
enum class QuarterTurn { Right, Left, Up, Down };

struct PillarSightReport {
    std::vector<int> visible;  // cells of the boxes of which some part is seen, in cell order
    std::vector<int> showing;  // cells of the free boxes whose free way shows, in cell order
};

struct PillarTurnPlan {
    bool found = false;                          // false: no view within the search shows a free box's way
    std::vector<QuarterTurn> turns;              // the quarter turns to make, in order; empty: the view itself
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the container's rotation after them
    std::vector<int> showing;                    // the free boxes whose way shows from there, in cell order
};

class PillarSight {
public:
    static constexpr int SAMPLES = 3;
    static constexpr int SHOWN_POINTS = 3;
    static constexpr float MAX_SLANT_DEGREES = 75.0f;
    // The cube's 24 turns are all within this many quarter turns of one another.
    static constexpr int MAX_TURNS = 4;

    // The board: one code per cell in cell index order (z + depth * (x + width * y)); 1 to 6 a
    // box and its direction, 7 to 9 an occupied cell without a box, 0 empty. False (and an empty
    // board) for sizes below 1 or too few codes.
    bool Load(int width, int height, int depth, std::span<const int> cells);
    // The box in `cell` has left: its cell is empty from now on.
    void Remove(int cell);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Depth() const { return _depth; }
    int CellCount() const { return static_cast<int>(_cells.size()); }
    bool IsBox(int cell) const;
    // A box with no occupied cell on its way out (the cells ahead of it to the grid's face).
    bool IsFree(int cell) const;
    int BoxCount() const;

    PillarSightReport Look(const PillarView& view) const;
    // Only the free boxes whose way shows (cheaper than Look when visibility is not wanted).
    std::vector<int> Showing(const PillarView& view) const;
    bool IsVisible(const PillarView& view, int cell) const;
    bool ShowsWay(const PillarView& view, int cell) const;

    // The fewest quarter turns from `view` after which a free box shows its way: the view itself
    // when one shows already; among equally near views the first found trying Right, Left, Up
    // and Down turns in that order at each step. Searched up to `maxTurns` turns.
    PillarTurnPlan NearestShowing(const PillarView& view, int maxTurns = MAX_TURNS) const;

    // The container's rotation after a quarter turn of `turn`, as the drag turns it (in world axes).
    static glm::quat Turned(const glm::quat& rotation, QuarterTurn turn);
    // The finger's direction for a turn, on the screen: x right, y down (as `touch` counts).
    static glm::vec2 DragOf(QuarterTurn turn);
    static const char* NameOf(QuarterTurn turn);

    // The live view of the game: the boxes container's world rotation and position and the camera's.
    static PillarView ViewOf(const Camera& camera, const Transform& container);

private:
    struct Ray;
    bool Occupied(int x, int y, int z) const;
    int Index(int x, int y, int z) const { return z + _depth * (x + _width * y); }
    // How many of a face's points are seen (stopping once `enough` are), and its slant's cosine.
    int SeenPoints(const Ray& ray, int cell, int face, int enough, float& facing) const;

    int _width = 0;
    int _height = 0;
    int _depth = 0;
    std::vector<int> _cells;
};
