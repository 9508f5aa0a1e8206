#include "levels/LevelGenerator.h"

#include "levels/LevelSolver.h"
#include "levels/MoveDirections.h"
#include "levels/PillarUtils.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr unsigned Bit(MoveDirections direction) { return 1u << static_cast<unsigned>(direction); }
constexpr unsigned ALL_ARROWS = 0x7E;
constexpr unsigned NO_BACK = ALL_ARROWS & ~Bit(MoveDirections::Back);

// What a band of levels looks like; values run from the band's first level to its last.
struct BandPlan {
    int First;
    int Last;  // 0: open-ended
    int BoxesFrom, BoxesTo;
    int RoundsFrom, RoundsTo;
    int SideMin, SideMax;
    double ClearFrom, ClearTo;
    unsigned Allowed;
    int MinHidden;  // boxes pointing Back with another box in front of them
    int Tries;
    std::vector<ShapeKind> Kinds;
};

const std::vector<BandPlan>& Bands() {
    using K = ShapeKind;
    static const std::vector<BandPlan> BANDS = {
        {1, 3, 5, 9, 1, 1, 3, 4, 1.0, 1.0, NO_BACK, 0, 12, {K::Panel}},
        {4, 4, 9, 9, 2, 2, 3, 4, 0.6, 0.6, NO_BACK, 0, 40, {K::Panel}},
        {5, 10, 12, 36, 2, 5, 3, 5, 0.55, 0.4, ALL_ARROWS, 1, 24,
         {K::Block, K::Steps, K::Pyramid, K::Tower, K::Cross, K::Mirror}},
        {11, 30, 34, 140, 4, 10, 4, 7, 0.45, 0.3, ALL_ARROWS, 2, 16,
         {K::Tower, K::Steps, K::Cross, K::Hollow, K::Pyramid, K::Ring, K::Mirror, K::Arch, K::Windows, K::Block}},
        {31, 60, 110, 300, 7, 16, 6, 10, 0.35, 0.2, ALL_ARROWS, 4, 12,
         {K::Hollow, K::Cross, K::Diamond, K::Steps, K::Frame, K::Ring, K::Mirror, K::Tower, K::Jack, K::Arch,
          K::Pyramid, K::Windows, K::Block}},
        {61, 0, 150, 450, 9, 20, 7, LevelGenerator::MAX_SIDE, 0.3, 0.15, ALL_ARROWS, 6, 10,
         {K::Diamond, K::Hollow, K::Jack, K::Mirror, K::Frame, K::Cross, K::Ring, K::Steps, K::Arch, K::Tower,
          K::Pyramid, K::Windows, K::Block}},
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

MoveDirections Pick(const std::vector<MoveDirections>& arrows, LevelRandom& random) {
    return arrows[static_cast<std::size_t>(random.Below(static_cast<int>(arrows.size())))];
}

// Boxes pointing Back with a box somewhere in front of them: from the front they sit behind others.
int HiddenBoxes(const GeneratedLevel& level) {
    int hidden = 0;
    for (int y = 0; y < level.Height; ++y) {
        for (int x = 0; x < level.Width; ++x) {
            bool boxInFront = false;
            for (int z = 0; z < level.Depth; ++z) {
                const int code = level.Codes[static_cast<std::size_t>(PillarUtils::CalcDataIndex(level.Width, level.Depth, x, y, z))];
                if (code == static_cast<int>(MoveDirections::Back) && boxInFront) ++hidden;
                boxInFront = boxInFront || code != 0;
            }
        }
    }
    return hidden;
}

struct Candidate {
    GeneratedLevel Level;
    double Score = 1e300;
};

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

struct Ranked {
    GeneratedLevel Level;
    int Boxes = 0;
    int Rounds = 0;
};

Ranked Rank(GeneratedLevel level) {
    const SolveReport report = LevelSolver().Solve(level.Width, level.Height, level.Depth, level.Codes);
    return {std::move(level), report.Boxes, report.Rounds};
}

GeneratedLevel MakeLevel(std::uint64_t seed, int level) {
    const BandPlan& band = BandOf(level);
    const double t = BandPosition(band, level);
    const int boxes = static_cast<int>(std::lround(Lerp(band.BoxesFrom, band.BoxesTo, t)));
    const int rounds = static_cast<int>(std::lround(Lerp(band.RoundsFrom, band.RoundsTo, t)));
    const ShapeKind kind = band.Kinds[static_cast<std::size_t>(level - band.First) % band.Kinds.size()];

    Candidate best;
    for (int attempt = 0; attempt < band.Tries; ++attempt) {
        LevelRandom random(LevelRandom::Mix(LevelRandom::Mix(seed, static_cast<std::uint64_t>(level)),
                                            static_cast<std::uint64_t>(attempt)));
        const LevelShape shape = ShapeNear(kind, boxes, band, random);
        LevelGenerator::ArrowPlan plan;
        plan.Allowed = band.Allowed;
        plan.ClearChance = std::clamp(Lerp(band.ClearFrom, band.ClearTo, t) + (random.Unit() - 0.5) * 0.2, 0.0, 1.0);
        if (band.ClearFrom >= 1.0) plan.ClearChance = 1.0;

        Candidate candidate;
        candidate.Level.Width = shape.Width;
        candidate.Level.Height = shape.Height;
        candidate.Level.Depth = shape.Depth;
        candidate.Level.Kind = kind;
        candidate.Level.Codes = LevelGenerator::AssignArrows(shape, plan, random);

        LevelSolver solver;
        const SolveReport report = solver.Solve(shape.Width, shape.Height, shape.Depth, candidate.Level.Codes);
        const double boxGap = std::abs(report.Boxes - boxes) / static_cast<double>(boxes);
        const double roundGap = std::abs(report.Rounds - rounds) / static_cast<double>(rounds);
        candidate.Score = boxGap + roundGap;
        if (band.RoundsFrom == band.RoundsTo && report.Rounds != rounds) candidate.Score += 10.0;
        if (HiddenBoxes(candidate.Level) < band.MinHidden) candidate.Score += 10.0;
        if (candidate.Score < best.Score) best = std::move(candidate);
    }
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
    const std::vector<MoveDirections> allowed = ArrowsIn(plan.Allowed | Bit(MoveDirections::Forward));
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
        codes[i] = static_cast<int>(Pick(pickClear ? clear : blocked, random));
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
        if (cell < 0) break;  // cannot happen while Forward is allowed
        const MoveDirections arrow = Pick(clear, random);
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
    for (const BandPlan& band : Bands()) {
        if (band.First > total) break;
        // A closed band is made whole and ordered by boxes, then depth, so it rises from its first
        // level to its last; the open-ended band keeps its mix.
        const int last = band.Last == 0 ? total : band.Last;
        std::vector<Ranked> made;
        for (int level = band.First; level <= last; ++level) made.push_back(Rank(MakeLevel(seed, level)));
        if (band.Last != 0) {
            std::stable_sort(made.begin(), made.end(), [](const Ranked& a, const Ranked& b) {
                return a.Boxes != b.Boxes ? a.Boxes < b.Boxes : a.Rounds < b.Rounds;
            });
        }
        for (Ranked& ranked : made) {
            if (static_cast<int>(levels.size()) < total) levels.push_back(std::move(ranked.Level));
        }
    }
    return levels;
}

std::string LevelGenerator::Generate(std::uint64_t seed, int count) {
    std::string text;
    for (const GeneratedLevel& level : GenerateLevels(seed, count)) {
        text += level.Line();
        text += '\n';
    }
    return text;
}
