#include "levels/LevelGenerator.h"

#include "levels/LevelSolver.h"
#include "levels/MoveDirections.h"
#include "levels/PillarUtils.h"
#include "play/LevelMeasures.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {
constexpr unsigned Bit(MoveDirections direction) { return 1u << static_cast<unsigned>(direction); }
constexpr unsigned ALL_ARROWS = 0x7E;
constexpr unsigned NO_BACK = ALL_ARROWS & ~Bit(MoveDirections::Back);

// What a band of levels looks like; values run from the band's first level to its last, every
// REST_EVERY-th level of a band a lighter one.
struct BandPlan {
    int First;
    int Last;  // 0: open-ended
    int BoxesFrom, BoxesTo;
    int SideMin, SideMax;
    double ClearFrom, ClearTo;
    unsigned Allowed;
    double HideFrom, HideTo;  // chance that an arrow points to a side the start view hides
    int TurnsFrom, TurnsTo;   // quarter turns a sighted solve should need from the start view
    int Tries;
    std::vector<ShapeKind> Kinds;
};

constexpr int REST_EVERY = 4;
constexpr double REST_SHARE = 0.65;  // a lighter level's boxes, as a share of the ramp's
// From this level on, boxes should show small at the start (the pillar large), so zoom pays.
constexpr int ZOOM_LEVEL = 11;
constexpr double SMALL_BOX_POINTS = 32.0;

// The sides the start view hides (LevelStartView's tilt shows the top, the front and the left).
constexpr unsigned HIDDEN_SIDES = Bit(MoveDirections::Down) | Bit(MoveDirections::Back) | Bit(MoveDirections::Right);

const std::vector<BandPlan>& Bands() {
    using K = ShapeKind;
    static const std::vector<BandPlan> BANDS = {
        {1, 3, 5, 9, 3, 4, 1.0, 1.0, NO_BACK, 0.0, 0.0, 0, 0, 12, {K::Panel}},
        {4, 4, 9, 9, 3, 4, 0.6, 0.6, NO_BACK, 0.0, 0.0, 0, 0, 40, {K::Panel}},
        {5, 5, 8, 14, 2, 3, 0.3, 0.3, ALL_ARROWS, 0.95, 0.95, 1, 1, 400, {K::Block, K::Steps, K::Mirror, K::Pyramid}},
        {6, 10, 14, 36, 3, 5, 0.45, 0.35, ALL_ARROWS, 0.6, 0.85, 1, 2, 60, {K::Block, K::Steps, K::Pyramid, K::Tower, K::Cross, K::Mirror}},
        {11,
         30,
         34,
         150,
         6,
         9,
         0.4,
         0.25,
         ALL_ARROWS,
         0.6,
         0.9,
         2,
         4,
         60,
         {K::Tower, K::Steps, K::Cross, K::Hollow, K::Pyramid, K::Ring, K::Mirror, K::Arch, K::Windows, K::Block, K::Frame,
          K::Diamond, K::Jack}},
        {31,
         60,
         110,
         320,
         8,
         12,
         0.3,
         0.2,
         ALL_ARROWS,
         0.7,
         0.95,
         3,
         6,
         48,
         {K::Hollow, K::Cross, K::Diamond, K::Steps, K::Frame, K::Ring, K::Mirror, K::Tower, K::Jack, K::Arch, K::Pyramid,
          K::Windows, K::Block}},
        {61,
         0,
         150,
         450,
         9,
         LevelGenerator::MAX_SIDE,
         0.3,
         0.15,
         ALL_ARROWS,
         0.75,
         0.95,
         4,
         7,
         32,
         {K::Diamond, K::Hollow, K::Jack, K::Mirror, K::Frame, K::Cross, K::Ring, K::Steps, K::Arch, K::Tower, K::Pyramid,
          K::Windows, K::Block}},
    };
    return BANDS;
}

double Lerp(double from, double to, double t) { return from + (to - from) * t; }

// Position of `level` in its band, from 0 to 1. The open-ended band cycles through its range.
double BandPosition(const BandPlan& band, int level) {
    if (band.Last == 0) {
        constexpr int CYCLE = 17;
        return static_cast<double>(((level - band.First) * 7) % CYCLE) / (CYCLE - 1);
    }
    if (band.Last == band.First) return 0.0;
    return static_cast<double>(level - band.First) / (band.Last - band.First);
}

bool IsRest(const BandPlan& band, int level) {
    return band.Last != band.First && (level - band.First) % REST_EVERY == REST_EVERY - 1;
}

const BandPlan& BandOf(int level) {
    for (const BandPlan& band : Bands()) {
        if (level >= band.First && (band.Last == 0 || level <= band.Last)) return band;
    }
    return Bands().back();
}

std::vector<MoveDirections> ArrowsIn(unsigned allowed) {
    std::vector<MoveDirections> arrows;
    for (int d = 1; d <= 6; ++d) {
        if ((allowed & (1u << d)) != 0) arrows.push_back(static_cast<MoveDirections>(d));
    }
    return arrows;
}

// One of `arrows`: with the plan's chance one of its preferred ones, when any is there.
MoveDirections Pick(const std::vector<MoveDirections>& arrows, const LevelGenerator::ArrowPlan& plan, int cell,
                    LevelRandom& random) {
    const unsigned wanted = static_cast<std::size_t>(cell) < plan.PreferredAt.size()
                                ? plan.PreferredAt[static_cast<std::size_t>(cell)]
                                : plan.Preferred;
    if (wanted != 0 && plan.PreferChance > 0.0 && random.Chance(plan.PreferChance)) {
        std::vector<MoveDirections> preferred;
        for (const MoveDirections arrow : arrows) {
            if ((wanted & Bit(arrow)) != 0) preferred.push_back(arrow);
        }
        if (!preferred.empty()) return preferred[static_cast<std::size_t>(random.Below(static_cast<int>(preferred.size())))];
    }
    return arrows[static_cast<std::size_t>(random.Below(static_cast<int>(arrows.size())))];
}

// The figure of `kind` whose box count comes closest to `boxes`, over the band's sides.
LevelShape ShapeNear(ShapeKind kind, int boxes, const BandPlan& band, LevelRandom& random) {
    LevelShape best;
    int bestGap = 0;
    for (int side = band.SideMin; side <= band.SideMax; ++side) {
        LevelShape shape = LevelShape::Make(kind, side, random);
        const int gap = std::abs(shape.Count() - boxes);
        if (best.Filled.empty() || gap < bestGap) {
            best = std::move(shape);
            bestGap = gap;
        }
    }
    return best;
}

// Per cell of `shape`: the figure cut into `slabs` slabs along a random axis, the first slab
// preferring the sides the start view hides, each other one direction per axis drawn at random.
std::vector<unsigned> SlabPreferences(const LevelShape& shape, int slabs, LevelRandom& random) {
    const int axis = random.Below(3);
    const int size[3] = {shape.Width, shape.Height, shape.Depth};
    std::vector<unsigned> sides(static_cast<std::size_t>(slabs), HIDDEN_SIDES);
    constexpr MoveDirections AXIS_ARROWS[3][2] = {{MoveDirections::Left, MoveDirections::Right},
                                                  {MoveDirections::Down, MoveDirections::Up},
                                                  {MoveDirections::Forward, MoveDirections::Back}};
    for (std::size_t s = 1; s < sides.size(); ++s) {
        sides[s] = 0;
        for (const auto& pair : AXIS_ARROWS) sides[s] |= Bit(pair[random.Below(2)]);
    }
    const bool reversed = random.Chance(0.5);
    std::vector<unsigned> at(shape.Filled.size(), 0);
    for (int y = 0; y < shape.Height; ++y) {
        for (int x = 0; x < shape.Width; ++x) {
            for (int z = 0; z < shape.Depth; ++z) {
                const int coordinate[3] = {x, y, z};
                int slab = coordinate[axis] * slabs / std::max(1, size[axis]);
                if (reversed) slab = slabs - 1 - slab;
                at[static_cast<std::size_t>(PillarUtils::CalcDataIndex(shape.Width, shape.Depth, x, y, z))] =
                    sides[static_cast<std::size_t>(slab)];
            }
        }
    }
    return at;
}

// What a level should be, by its place in its band.
struct Target {
    int Boxes = 0;
    int Turns = 0;
};

Target TargetOf(const BandPlan& band, int level) {
    const double t = BandPosition(band, level);
    double boxes = Lerp(band.BoxesFrom, band.BoxesTo, t);
    double turns = Lerp(band.TurnsFrom, band.TurnsTo, t);
    if (IsRest(band, level)) {
        boxes = std::max<double>(band.BoxesFrom, boxes * REST_SHARE);
        turns = std::max<double>(band.TurnsFrom, turns - 1.0);
    }
    return {static_cast<int>(std::lround(boxes)), static_cast<int>(std::lround(turns))};
}

struct Candidate {
    GeneratedLevel Level;
    std::string ShapeKey;
    double Score = 1e300;
};

// Candidates for `level`, the best by its target; a figure already used is never taken again.
GeneratedLevel MakeLevel(std::uint64_t seed, int level, std::set<std::string>& shapes, bool measureSight = true) {
    const BandPlan& band = BandOf(level);
    const double t = BandPosition(band, level);
    const Target target = TargetOf(band, level);

    Candidate best;
    for (int attempt = 0; attempt < band.Tries || best.Score > 1e200; ++attempt) {
        LevelRandom random(
            LevelRandom::Mix(LevelRandom::Mix(seed, static_cast<std::uint64_t>(level)), static_cast<std::uint64_t>(attempt)));
        const ShapeKind kind = band.Kinds[static_cast<std::size_t>(level - band.First + attempt) % band.Kinds.size()];
        const LevelShape shape = ShapeNear(kind, target.Boxes, band, random);
        std::string key = LevelShape::Key(shape);
        if (shapes.count(key) != 0) continue;
        LevelGenerator::ArrowPlan plan;
        plan.Allowed = band.Allowed;
        plan.ClearChance = std::clamp(Lerp(band.ClearFrom, band.ClearTo, t) + (random.Unit() - 0.5) * 0.2, 0.0, 1.0);
        if (band.ClearFrom >= 1.0) plan.ClearChance = 1.0;
        plan.Preferred = HIDDEN_SIDES & band.Allowed;
        // Later levels split the figure into slabs, each leaving by the sides of another view,
        // so a view that has run out of free boxes must be left for another, more than once.
        const int slabs = level < 6 ? 1 : random.Range(1, band.TurnsTo >= 4 ? 4 : 2);
        if (slabs > 1) plan.PreferredAt = SlabPreferences(shape, slabs, random);
        if (band.HideTo > 0.0)
            plan.PreferChance = std::clamp(Lerp(band.HideFrom, band.HideTo, t) + (random.Unit() - 0.5) * 0.2, 0.0, 1.0);

        Candidate candidate;
        candidate.Level.Width = shape.Width;
        candidate.Level.Height = shape.Height;
        candidate.Level.Depth = shape.Depth;
        candidate.Level.Kind = kind;
        candidate.Level.Codes = LevelGenerator::AssignArrows(shape, plan, random);
        candidate.ShapeKey = std::move(key);

        const SolveReport report = LevelSolver().Solve(shape.Width, shape.Height, shape.Depth, candidate.Level.Codes);
        if (!report.Solvable) continue;
        const double boxGap = std::abs(report.Boxes - target.Boxes) / static_cast<double>(target.Boxes);
        double score = boxGap;
        if (level == 4 && report.Rounds != 2) score += 10.0;
        if (band.ClearFrom >= 1.0 && report.Rounds != 1) score += 10.0;
        // Only a candidate near enough in boxes is looked at from the start view.
        if (measureSight && score < std::min(best.Score, 0.35)) {
            const StartSight sight = LevelMeasures::FromStart(shape.Width, shape.Height, shape.Depth, candidate.Level.Codes);
            score += std::abs(sight.Turns - target.Turns) / static_cast<double>(target.Turns + 1);
            if (target.Turns == 0 && (sight.Turns != 0 || !sight.ClearsUnturned)) score += 10.0;
            if (target.Turns > 0 && sight.Turns == 0) score += 2.0;
            // Its turn must be needed: tapping whatever shows, even blindly, never clears it.
            if (level == 5 && sight.ClearsUnturned) score += 10.0;
            if (level >= ZOOM_LEVEL && sight.BoxPoints > SMALL_BOX_POINTS)
                score += 4.0 * (sight.BoxPoints / SMALL_BOX_POINTS - 1.0);
        } else if (measureSight) {
            score += 1.0;
        }
        candidate.Score = score;
        if (candidate.Score < best.Score) best = std::move(candidate);
        if (attempt > 4000) break;  // cannot happen: some figure is always new
    }
    shapes.insert(best.ShapeKey);
    return best.Level;
}
}  // namespace

std::string GeneratedLevel::Line() const {
    std::string line = std::to_string(Depth) + "|" + std::to_string(Width) + "|" + std::to_string(Height) + "|";
    line.reserve(line.size() + Codes.size());
    for (const int code : Codes) line.push_back(static_cast<char>('0' + code));
    return line;
}

std::vector<int> LevelGenerator::AssignArrows(const LevelShape& shape, const ArrowPlan& plan, LevelRandom& random) {
    const unsigned arrows = plan.Allowed & ALL_ARROWS;
    const std::vector<MoveDirections> allowed = ArrowsIn(arrows != 0 ? arrows : Bit(MoveDirections::Forward));
    const std::size_t cells = shape.Filled.size();

    // Which lines are free with every box in place: fill the figure with fixed blockers.
    std::vector<int> codes(cells, 0);
    for (std::size_t i = 0; i < cells; ++i) codes[i] = shape.Filled[i] != 0 ? 7 : 0;
    LevelSolver solver;
    solver.Load(shape.Width, shape.Height, shape.Depth, codes);
    for (std::size_t i = 0; i < cells; ++i) {
        if (shape.Filled[i] == 0) continue;
        std::vector<MoveDirections> clear;
        std::vector<MoveDirections> blocked;
        for (const MoveDirections arrow : allowed) {
            (solver.PathIsClear(static_cast<int>(i), arrow) ? clear : blocked).push_back(arrow);
        }
        const bool pickClear = blocked.empty() || (!clear.empty() && random.Chance(plan.ClearChance));
        codes[i] = static_cast<int>(Pick(pickClear ? clear : blocked, plan, static_cast<int>(i), random));
    }

    // Play it out; while boxes are stuck, turn one of them toward a side it can leave by. Among the
    // stuck boxes the outermost one along any allowed arrow always has such a side.
    solver.Load(shape.Width, shape.Height, shape.Depth, codes);
    solver.Peel();
    std::vector<int> stuck = solver.Remaining();
    std::vector<MoveDirections> clear;
    while (!stuck.empty()) {
        // A few random stuck boxes first; a full scan only when none of them can be turned.
        int cell = -1;
        for (int pick = 0; pick < 8 && cell < 0; ++pick) {
            const int candidate = stuck[static_cast<std::size_t>(random.Below(static_cast<int>(stuck.size())))];
            clear.clear();
            for (const MoveDirections arrow : allowed) {
                if (solver.PathIsClear(candidate, arrow)) clear.push_back(arrow);
            }
            if (!clear.empty()) cell = candidate;
        }
        for (std::size_t i = 0; i < stuck.size() && cell < 0; ++i) {
            for (const MoveDirections arrow : allowed) {
                if (solver.PathIsClear(stuck[i], arrow)) clear.push_back(arrow);
            }
            if (!clear.empty()) cell = stuck[i];
        }
        if (cell < 0) break;  // cannot happen while any arrow is allowed
        const MoveDirections arrow = Pick(clear, plan, cell, random);
        solver.Redirect(cell, arrow);
        codes[static_cast<std::size_t>(cell)] = static_cast<int>(arrow);
        solver.Peel();
        std::erase_if(stuck, [&](int box) { return !solver.IsPresent(box); });
    }
    return codes;
}

std::vector<GeneratedLevel> LevelGenerator::GenerateLevels(std::uint64_t seed, int count) {
    const int total = std::clamp(count, 0, MAX_COUNT);
    std::vector<GeneratedLevel> levels;
    levels.reserve(static_cast<std::size_t>(total));
    std::set<std::string> shapes;
    for (int level = 1; level <= total; ++level) levels.push_back(MakeLevel(seed, level, shapes));
    return levels;
}

GeneratedLevel LevelGenerator::GenerateOne(std::uint64_t seed, int level) {
    std::set<std::string> shapes;
    return MakeLevel(seed, std::max(1, level), shapes, false);
}

std::string LevelGenerator::Generate(std::uint64_t seed, int count) {
    std::string text;
    for (const GeneratedLevel& level : GenerateLevels(seed, count)) {
        text += level.Line();
        text += '\n';
    }
    return text;
}
