/*
 * Answers sight questions about a grid of boxes by casting lines from points on box faces to the
 * camera. A Ray first brings the camera into grid units once per question, then SeenPoints walks
 * from a face toward the eye and counts the points that get through. IsVisible and ShowsWay set
 * different thresholds on that count, and Showing, Look and NearestShowing apply them over the
 * board. The questions read the codes kept by Load and Remove and change nothing, so Load must
 * have succeeded before a cell can give a positive answer.
 */
#include "play/PillarSight.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"
#include "levels/MoveDirections.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Face f (0 to 5) faces along direction f + 1: Down, Up, Forward, Back, Left, Right.
constexpr int FACES = 6;
constexpr int BACK_FACE_OF[FACES] = {1, 0, 3, 2, 5, 4};  // the face opposite to each

// Face numbers start at 0 and directions at 1, hence the + 1: face 2 takes the step of direction
// 3, Forward.
glm::ivec3 NormalOf(int face) {
    const MoveStep step = StepOf(static_cast<MoveDirections>(face + 1));
    return {step.Dx, step.Dy, step.Dz};
}

constexpr QuarterTurn TURNS[] = {QuarterTurn::Right, QuarterTurn::Left, QuarterTurn::Up, QuarterTurn::Down};

// A quaternion and its negative are the same rotation, so the sign of the dot product is dropped.
// Two turns 90 degrees apart give about 0.707, far below the limit, which leaves room for rounding
// only.
bool SameTurn(const glm::quat& a, const glm::quat& b) { return std::fabs(glm::dot(a, b)) > 0.9999f; }
}  // namespace

// A view taken into the grid's own units: cell (x, y, z) spans [x, x + 1] and so on.
struct PillarSight::Ray {
    glm::vec3 eye;       // the camera, in grid units
    glm::vec3 half;      // the grid's centre, in grid units
    glm::quat toCamera;  // world offsets into the camera's axes
    float tanY = 0.0f;   // the picture's half-height over distance; 0: no frame
    float tanX = 0.0f;

    // Undoing the pillar's turn on the eye lets the grid stay axis-aligned for the walk in
    // SeenPoints. Adding half moves the origin from the grid's centre to its corner: in a 3 x 12 x
    // 3 grid without rotation, an eye at (0, 0, -30) becomes (1.5, 6, -28.5).
    Ray(const PillarView& view, int width, int height, int depth)
        : half(glm::vec3(static_cast<float>(width), static_cast<float>(height), static_cast<float>(depth)) * 0.5f) {
        const glm::quat turn = glm::normalize(view.rotation);
        eye = glm::inverse(turn) * view.eye + half;
        // Read from right to left: the pillar's turn takes a grid offset into world axes, then the
        // camera's inverse takes it into camera axes.
        toCamera = glm::inverse(glm::normalize(view.cameraRotation)) * turn;
        if (view.fovY > 0.0f) {
            // The clamp keeps the half angle between 0.5 and 89.5 degrees, where the tangent is
            // positive and finite. A field of 60 degrees gives tan 30, about 0.577.
            tanY = std::tan(glm::radians(std::clamp(view.fovY, 1.0f, 179.0f)) * 0.5f);
            tanX = tanY * std::max(view.aspect, 1e-3f);
        }
    }

    // Whether a point of the grid lies inside the camera's picture (always, without a frame).
    bool InFrame(const glm::vec3& point) const {
        if (tanY <= 0.0f) return true;
        const glm::vec3 p = toCamera * (point - eye);
        // The frame widens with depth, so its edges are scaled by p.z instead of dividing by it.
        // The p.z test comes first to reject points behind the camera.
        return p.z > 0.0f && std::fabs(p.x) <= tanX * p.z && std::fabs(p.y) <= tanY * p.z;
    }
};

// The old board is dropped before the checks, so a failed load leaves no cells rather than stale
// ones. Codes beyond the grid's size are ignored.
bool PillarSight::Load(int width, int height, int depth, std::span<const int> cells) {
    _width = _height = _depth = 0;
    _cells.clear();
    if (width < 1 || height < 1 || depth < 1) return false;
    // Widened before multiplying, so that the product is not formed in int.
    const long long count = static_cast<long long>(width) * height * depth;
    if (static_cast<long long>(cells.size()) < count) return false;
    _width = width;
    _height = height;
    _depth = depth;
    _cells.assign(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(count));
    return true;
}

// An index outside the board is ignored. Afterwards the cell neither hides other boxes nor blocks
// their way out.
void PillarSight::Remove(int cell) {
    if (cell >= 0 && cell < CellCount()) _cells[static_cast<std::size_t>(cell)] = 0;
}

bool PillarSight::IsBox(int cell) const {
    return cell >= 0 && cell < CellCount() && IsBoxCode(_cells[static_cast<std::size_t>(cell)]);
}

int PillarSight::BoxCount() const {
    return static_cast<int>(std::count_if(_cells.begin(), _cells.end(), [](int code) { return IsBoxCode(code); }));
}

// Does no range check, so callers must test the coordinates first. It asks about sight: a cell
// coded 7 to 9 is not a box and counts as open here, although IsFree treats it as blocking.
bool PillarSight::Occupied(int x, int y, int z) const { return IsBoxCode(_cells[static_cast<std::size_t>(Index(x, y, z))]); }

bool PillarSight::IsFree(int cell) const {
    if (!IsBox(cell)) return false;
    const MoveStep step = StepOf(static_cast<MoveDirections>(_cells[static_cast<std::size_t>(cell)]));
    // The inverse of Index. With depth 3 and width 3, cell 16 gives z = 16 % 3 = 1, x = 5 % 3 = 2
    // and y = 16 / 9 = 1, and back again 1 + 3 * (2 + 3 * 1) = 16.
    int z = cell % _depth;
    int x = (cell / _depth) % _width;
    int y = cell / (_depth * _width);
    for (;;) {
        // Stepping before testing keeps the box from being blocked by its own cell.
        x += step.Dx;
        y += step.Dy;
        z += step.Dz;
        // Must come before the read below, as Index would turn a coordinate outside the grid into
        // the wrong cell or one past the end.
        if (x < 0 || y < 0 || z < 0 || x >= _width || y >= _height || z >= _depth) return true;
        if (_cells[static_cast<std::size_t>(Index(x, y, z))] >= 1) return false;  // 7 to 9 block too
    }
}

// Cheap rejections come first: a covered face, then one turned away from the eye. Only then are
// the sample points traced. The result stops at `enough`, so it is a threshold test and not a full
// count. `facing` is the cosine at the face's middle, and stays 0 when a box covers the face.
int PillarSight::SeenPoints(const Ray& ray, int cell, int face, int enough, float& facing) const {
    facing = 0.0f;
    const glm::ivec3 at(cell / _depth % _width, cell / (_depth * _width), cell % _depth);
    const glm::ivec3 n = NormalOf(face);
    const glm::ivec3 next = at + n;
    const bool outside = next.x < 0 || next.y < 0 || next.z < 0 || next.x >= _width || next.y >= _height || next.z >= _depth;
    if (!outside && Occupied(next.x, next.y, next.z)) return 0;  // a box lies against this face

    // The face's middle and its two directions across.
    const glm::vec3 normal(n);
    const glm::vec3 middle = glm::vec3(at) + 0.5f + 0.5f * normal;
    const glm::vec3 toEye = ray.eye - middle;
    const float distance = glm::length(toEye);
    // An eye exactly on the middle gives no direction, and the division below would be by zero.
    if (distance <= 0.0f) return 0;
    facing = glm::dot(normal, toEye) / distance;
    // At 0 the eye lies in the face's plane and below 0 behind it, so no point of the face can be
    // seen.
    if (facing <= 0.0f) return 0;
    const int axis = n.x != 0 ? 0 : n.y != 0 ? 1 : 2;
    glm::vec3 u(0.0f);
    glm::vec3 w(0.0f);
    // The two axes other than the normal's: for a face along y (axis 1), u runs along z and w
    // along x.
    u[(axis + 1) % 3] = 1.0f;
    w[(axis + 2) % 3] = 1.0f;

    int seen = 0;
    for (int i = 0; i < SAMPLES; ++i) {
        for (int j = 0; j < SAMPLES; ++j) {
            // Samples sit at the centres of equal squares, so none falls on the face's edge. With
            // SAMPLES at 3 the offsets are -1/3, 0 and 1/3.
            const float a = (static_cast<float>(i) + 0.5f) / SAMPLES - 0.5f;
            const float b = (static_cast<float>(j) + 0.5f) / SAMPLES - 0.5f;
            const glm::vec3 start = middle + a * u + b * w;
            if (!ray.InFrame(start)) continue;
            bool blocked = false;
            // A face on the grid's boundary with the eye in front of it has no cells between them,
            // so its points need no walk.
            if (!outside) {
                // Cell by cell from the cell in front of the face toward the eye, until the line
                // leaves the grid (which it never enters again) or reaches the eye.
                const glm::vec3 v = ray.eye - start;
                glm::ivec3 c = next;
                glm::vec3 tMax;
                glm::vec3 tDelta;
                glm::ivec3 stepOf;
                // For each axis, tMax is the t of the next cell border and tDelta the t needed to
                // cross one cell. From x = 3 in cell 3 toward an eye at x = 13, v is 10, so both
                // are 0.1.
                for (int k = 0; k < 3; ++k) {
                    if (v[k] > 0.0f) {
                        stepOf[k] = 1;
                        tMax[k] = (static_cast<float>(c[k] + 1) - start[k]) / v[k];
                        tDelta[k] = 1.0f / v[k];
                    } else if (v[k] < 0.0f) {
                        stepOf[k] = -1;
                        tMax[k] = (static_cast<float>(c[k]) - start[k]) / v[k];
                        tDelta[k] = -1.0f / v[k];
                    } else {
                        // An axis the line does not move along never reaches a border. Infinity
                        // keeps it from being chosen and avoids dividing by zero.
                        stepOf[k] = 0;
                        tMax[k] = std::numeric_limits<float>::infinity();
                        tDelta[k] = std::numeric_limits<float>::infinity();
                    }
                }
                const glm::ivec3 size(_width, _height, _depth);
                for (;;) {
                    // Picks the axis whose border comes first. Ties go to x, then y, then z, so a
                    // line through an edge enters one neighbour at a time.
                    const int k = tMax.x <= tMax.y ? (tMax.x <= tMax.z ? 0 : 2) : (tMax.y <= tMax.z ? 1 : 2);
                    if (tMax[k] >= 1.0f) break;  // the eye itself is nearer than the next cell
                    c[k] += stepOf[k];
                    if (c[k] < 0 || c[k] >= size[k]) break;
                    if (Occupied(c.x, c.y, c.z)) {
                        blocked = true;
                        break;
                    }
                    tMax[k] += tDelta[k];
                }
            }
            if (!blocked && ++seen >= enough) return seen;
        }
    }
    return seen;
}

// One seen point on one face is enough, with no limit on slant beyond the face being turned toward
// the eye.
bool PillarSight::IsVisible(const PillarView& view, int cell) const {
    if (!IsBox(cell)) return false;
    const Ray ray(view, _width, _height, _depth);
    float facing = 0.0f;
    for (int face = 0; face < FACES; ++face) {
        if (SeenPoints(ray, cell, face, 1, facing) > 0) return true;
    }
    return false;
}

bool PillarSight::ShowsWay(const PillarView& view, int cell) const {
    if (!IsFree(cell)) return false;
    const Ray ray(view, _width, _height, _depth);
    // The cosine falls as the slant grows, so the largest slant becomes the smallest allowed
    // cosine: 75 degrees gives about 0.259.
    const float minFacing = std::cos(glm::radians(MAX_SLANT_DEGREES));
    // IsFree has already established that the code is a box's direction, so code - 1 is the face
    // it leaves by. Code 3 (Forward) is face 2, and its tail is face 3, Back.
    const int tail = BACK_FACE_OF[_cells[static_cast<std::size_t>(cell)] - 1];
    for (int face = 0; face < FACES; ++face) {
        if (face == tail) continue;  // the ring says only that the box goes away
        float facing = 0.0f;
        const int seen = SeenPoints(ray, cell, face, SHOWN_POINTS, facing);
        if (seen >= SHOWN_POINTS && facing >= minFacing) return true;
    }
    return false;
}

std::vector<int> PillarSight::Showing(const PillarView& view) const {
    std::vector<int> cells;
    for (int cell = 0; cell < CellCount(); ++cell) {
        if (ShowsWay(view, cell)) cells.push_back(cell);
    }
    return cells;
}

PillarSightReport PillarSight::Look(const PillarView& view) const {
    PillarSightReport report;
    for (int cell = 0; cell < CellCount(); ++cell) {
        // Loses no showing box: a way that shows needs SHOWN_POINTS seen points on a face, and a
        // single one already makes the box visible.
        if (!IsVisible(view, cell)) continue;
        report.visible.push_back(cell);
        if (ShowsWay(view, cell)) report.showing.push_back(cell);
    }
    return report;
}

// A breadth-first search. The whole layer of views that are `turns` quarter turns away is examined
// before the next layer is built, so the first hit uses the fewest turns. A negative maxTurns
// examines nothing and returns a plan with found false.
PillarTurnPlan PillarSight::NearestShowing(const PillarView& view, int maxTurns) const {
    struct Node {
        glm::quat rotation;
        std::vector<QuarterTurn> turns;
    };
    std::vector<Node> layer{{glm::normalize(view.rotation), {}}};
    // Holds the rotations already queued, the start included. Right followed by Left leads back to
    // the start and is dropped, so the search runs dry once no new orientation is left.
    std::vector<glm::quat> seen{layer.front().rotation};
    for (int turns = 0; turns <= maxTurns && !layer.empty(); ++turns) {
        for (const Node& node : layer) {
            // Only the pillar turns; the camera's place, rotation and frame stay as in the given
            // view.
            PillarView turned = view;
            turned.rotation = node.rotation;
            std::vector<int> showing = Showing(turned);
            if (!showing.empty()) return {true, node.turns, node.rotation, std::move(showing)};
        }
        std::vector<Node> next;
        for (const Node& node : layer) {
            for (const QuarterTurn turn : TURNS) {
                const glm::quat rotation = Turned(node.rotation, turn);
                if (std::any_of(seen.begin(), seen.end(), [&](const glm::quat& q) { return SameTurn(q, rotation); })) continue;
                seen.push_back(rotation);
                Node child{rotation, node.turns};
                child.turns.push_back(turn);
                next.push_back(std::move(child));
            }
        }
        layer = std::move(next);
    }
    return {};
}

// A drag to the right turns the pillar about the world's -y, a drag upward about its +x (as
// PillarRotation does with a camera looking along +z); a quarter is 90 degrees of that.
glm::quat PillarSight::Turned(const glm::quat& rotation, QuarterTurn turn) {
    const float quarter = glm::radians(90.0f);
    glm::quat by(1.0f, 0.0f, 0.0f, 0.0f);
    switch (turn) {
        case QuarterTurn::Right: by = glm::angleAxis(quarter, glm::vec3(0.0f, -1.0f, 0.0f)); break;
        case QuarterTurn::Left: by = glm::angleAxis(-quarter, glm::vec3(0.0f, -1.0f, 0.0f)); break;
        case QuarterTurn::Up: by = glm::angleAxis(quarter, glm::vec3(1.0f, 0.0f, 0.0f)); break;
        case QuarterTurn::Down: by = glm::angleAxis(-quarter, glm::vec3(1.0f, 0.0f, 0.0f)); break;
    }
    // Multiplying on the left applies the quarter turn in world axes, after the rotation so far.
    // On the right it would turn about the pillar's own axes. Normalising keeps rounding from
    // building up over several turns.
    return glm::normalize(by * rotation);
}

// Screen y grows downward, so Up is -1. Down falls out of the switch to the last return, which
// gives every path a value.
glm::vec2 PillarSight::DragOf(QuarterTurn turn) {
    switch (turn) {
        case QuarterTurn::Right: return {1.0f, 0.0f};
        case QuarterTurn::Left: return {-1.0f, 0.0f};
        case QuarterTurn::Up: return {0.0f, -1.0f};
        case QuarterTurn::Down: break;
    }
    return {0.0f, 1.0f};
}

const char* PillarSight::NameOf(QuarterTurn turn) {
    switch (turn) {
        case QuarterTurn::Right: return "Right";
        case QuarterTurn::Left: return "Left";
        case QuarterTurn::Up: return "Up";
        case QuarterTurn::Down: break;
    }
    return "Down";
}

PillarView PillarSight::ViewOf(const Camera& camera, const Transform& container) {
    PillarView view;
    view.rotation = container.rotation();
    const Transform& eye = camera.transform();
    // The offset stays in world axes; Ray takes the pillar's turn out of it later.
    view.eye = eye.position() - container.position();
    view.cameraRotation = eye.rotation();
    // An orthographic camera leaves fovY at 0, which switches off the frame test in Ray::InFrame.
    if (!camera.orthographic) {
        view.fovY = camera.fieldOfView;
        view.aspect = camera.aspect();
    }
    return view;
}
