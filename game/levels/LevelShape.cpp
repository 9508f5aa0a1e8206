/*
 * Builds figures of filled cells in a box-shaped grid. Make clamps the side and picks a builder,
 * which draws its proportions from the caller's generator and passes a cell test to Fill. Except
 * for the full block, Crop then trims the grid to the filled cells. Key turns a finished figure
 * into a text that is equal for all its turned and mirrored copies, so duplicates can be found by
 * comparing strings.
 */
#include "levels/LevelShape.h"

#include "levels/PillarUtils.h"

#include <algorithm>
#include <cstdlib>

namespace {
// The figure of the cells (x, y, z) for which `filled(x, y, z)` holds.
template <typename CellTest>
LevelShape Fill(int width, int height, int depth, const CellTest& filled) {
    LevelShape shape;
    // Sizes below 1 are raised, so a figure always has at least one cell to index.
    shape.Width = std::max(1, width);
    shape.Height = std::max(1, height);
    shape.Depth = std::max(1, depth);
    shape.Filled.assign(static_cast<std::size_t>(shape.Width * shape.Height * shape.Depth), 0);
    for (int y = 0; y < shape.Height; ++y) {
        for (int x = 0; x < shape.Width; ++x) {
            for (int z = 0; z < shape.Depth; ++z) {
                if (filled(x, y, z)) {
                    // IsFilled uses the same index function, and the two must stay in step or
                    // figures would be read back scrambled.
                    shape.Filled[static_cast<std::size_t>(PillarUtils::CalcDataIndex(shape.Width, shape.Depth, x, y, z))] = 1;
                }
            }
        }
    }
    return shape;
}

// The smallest grid that holds every filled cell; a figure with no cell keeps one filled cell.
LevelShape Crop(const LevelShape& shape) {
    // The bounds start inside out, so the first filled cell sets both of them. A high bound still
    // at -1 after the scan means that nothing was filled.
    int low[3] = {shape.Width, shape.Height, shape.Depth};
    int high[3] = {-1, -1, -1};
    for (int y = 0; y < shape.Height; ++y) {
        for (int x = 0; x < shape.Width; ++x) {
            for (int z = 0; z < shape.Depth; ++z) {
                if (!shape.IsFilled(x, y, z)) continue;
                const int at[3] = {x, y, z};
                for (int a = 0; a < 3; ++a) {
                    low[a] = std::min(low[a], at[a]);
                    high[a] = std::max(high[a], at[a]);
                }
            }
        }
    }
    if (high[0] < 0) return Fill(1, 1, 1, [](int, int, int) { return true; });
    // The new grid is read through an offset: filled cells at x 2 to 4 give width 3, and the new x
    // 0 reads the old x 2.
    return Fill(high[0] - low[0] + 1, high[1] - low[1] + 1, high[2] - low[2] + 1,
                [&](int x, int y, int z) { return shape.IsFilled(x + low[0], y + low[1], z + low[2]); });
}

// Distance of a cell from the middle of its row, doubled so that even sizes stay integral.
int FromMiddle(int at, int size) { return std::abs(2 * at - (size - 1)); }

LevelShape Panel(int side, LevelRandom& random) {
    const int width = side;
    const int height = std::max(1, random.Range(side - 2, side));
    // This is an upper limit on the holes, because the same cell may be drawn twice. A 5 by 5
    // panel draws 0 to 4 of them.
    const int gaps = random.Below(std::max(1, width * height / 5));
    std::vector<int> holes;
    for (int i = 0; i < gaps; ++i) holes.push_back(random.Below(width * height));
    return Fill(width, height, 1,
                [&](int x, int y, int) { return std::find(holes.begin(), holes.end(), y * width + x) == holes.end(); });
}

LevelShape Tower(int side, LevelRandom& random) {
    // The foot is never narrower than 2, so for side 1 the tower is wider than the side asked for.
    // Side 9 gives a foot of 3 or 4 and a neck at layer 6 to 8.
    const int foot = std::max(2, random.Range(side / 3, side / 2));
    const int neck = side - random.Range(1, std::max(1, side / 3));
    // The spire keeps two columns per axis for an even foot and one for an odd foot: the doubled
    // distances are 3, 1, 1, 3 for size 4 and 2, 0, 2 for size 3.
    return Fill(foot, side, foot, [&](int x, int y, int z) {
        if (y < neck) return true;
        // The spire: only the middle columns go on.
        return FromMiddle(x, foot) <= 1 && FromMiddle(z, foot) <= 1;
    });
}

LevelShape Steps(int side, LevelRandom& random) {
    const int width = side;
    const int height = std::max(2, random.Range(side * 2 / 3, side));
    const int depth = std::max(1, random.Range(2, std::max(2, side * 2 / 3)));
    // The slope is compared by cross-multiplying, which avoids rounding. With width 6 and height 4
    // the columns are 4, 4, 3, 2, 2 and 1 cells high.
    return Fill(width, height, depth, [&](int x, int y, int) { return y * width < (width - x) * height; });
}

LevelShape Cross(int side, LevelRandom& random) {
    // An even side is reduced by one so that there is a single middle column and the arms can be
    // centred on it. Size 9 gives arm 3, which admits the doubled distances 0 and 2, so each arm
    // is 3 cells wide.
    const int size = side % 2 == 1 ? side : std::max(1, side - 1);
    const int arm = std::max(1, size / 3);  // doubled half-width of each arm
    const int height = std::max(1, random.Range(size / 2, size));
    return Fill(size, height, size, [&](int x, int, int z) { return FromMiddle(x, size) <= arm || FromMiddle(z, size) <= arm; });
}

LevelShape Hollow(int side, LevelRandom& random) {
    const int width = side;
    const int height = std::max(3, random.Range(side - 2, side));
    const int depth = std::max(3, random.Range(side - 2, side));
    const bool openTop = random.Chance(0.5);
    return Fill(width, height, depth, [&](int x, int y, int z) {
        // The floor always stays, and the top layer is opened only when openTop was drawn. With
        // side 1 or 2 no x lies strictly between the walls, so the figure is solid.
        const bool inside = x > 0 && x < width - 1 && z > 0 && z < depth - 1 && y > 0 && (openTop || y < height - 1);
        return !inside;
    });
}

LevelShape Pyramid(int side, LevelRandom& random) {
    const int height = (side + 1) / 2;
    const bool stepped = random.Chance(0.5);  // two layers per step
    // Layer n keeps the cells at least n away from each side wall. Side 5 gives square layers of
    // 5, 3, 1, or 5, 5, 3, 3, 1 when stepped.
    return Fill(side, stepped ? side : height, side, [&](int x, int y, int z) {
        const int layer = stepped ? y / 2 : y;
        return std::min({x, z, side - 1 - x, side - 1 - z}) >= layer;
    });
}

LevelShape Frame(int side, LevelRandom& random) {
    const int height = std::max(2, random.Range(side - 1, side));
    const int depth = std::max(2, random.Range(side - 2, side));
    return Fill(side, height, depth, [&](int x, int y, int z) {
        // Counts on how many axes the cell touches the outside. One is a face, two an edge and
        // three a corner, so only the bars of the box remain.
        const int edges = (x == 0 || x == side - 1) + (y == 0 || y == height - 1) + (z == 0 || z == depth - 1);
        return edges >= 2;
    });
}

LevelShape Ring(int side, LevelRandom& random) {
    const int height = std::max(1, random.Range(side / 2, side));
    const int hole = std::max(1, side / 3);  // doubled half-width of the shaft
    // Side 7 has hole 2 and so a shaft of 3 by 3. For sides 1 and 2 no cell passes the test, and
    // Crop then supplies a single filled cell.
    return Fill(side, height, side, [&](int x, int, int z) { return FromMiddle(x, side) > hole || FromMiddle(z, side) > hole; });
}

LevelShape Mirror(int side, LevelRandom& random) {
    const int height = std::max(2, random.Range(side - 2, side));
    const int depth = std::max(2, random.Range(side / 2, side));
    const int halfWidth = (side + 1) / 2;
    const int halfDepth = (depth + 1) / 2;
    // Only one quarter of the ground plan is drawn, for every layer, before Fill runs. All
    // mirrored cells then share one draw: with side 5, x 4 reads the same entry as x 0.
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth * height * halfDepth));
    for (std::uint8_t& cell : half) cell = random.Chance(0.62) ? 1 : 0;
    return Fill(side, height, depth, [&](int x, int y, int z) {
        const int mx = std::min(x, side - 1 - x);
        const int mz = std::min(z, depth - 1 - z);
        // The bottom layer is filled whatever was drawn, so the figure is never empty.
        return half[static_cast<std::size_t>((y * halfWidth + mx) * halfDepth + mz)] != 0 || y == 0;
    });
}

LevelShape Diamond(int side, LevelRandom& random) {
    const int size = side % 2 == 1 ? side : std::max(1, side - 1);
    const int height = random.Chance(0.5) ? size : std::max(1, size - 2);
    return Fill(size, height, size, [&](int x, int y, int z) {
        // Sum of scaled distances from the centre, each in [0, 1] times the product of the sizes.
        const long long wx = FromMiddle(x, size), wy = FromMiddle(y, height), wz = FromMiddle(z, size);
        // With size and height 5 this reduces to wx + wy + wz <= 5. The doubled distances are
        // even, so cells up to two steps from the centre are kept, tips included.
        return wx * height + wy * size + wz * height <= static_cast<long long>(size) * height;
    });
}

LevelShape Arch(int side, LevelRandom& random) {
    const int height = std::max(3, random.Range(side * 2 / 3, side));
    const int depth = std::max(1, random.Range(2, std::max(2, side / 2)));
    const int leg = std::max(1, side / 4);
    const int beam = std::max(1, height / 4);
    // Side 8 with height 6 gives legs 2 wide and a beam 1 high, leaving an opening 4 wide and 5
    // high.
    return Fill(side, height, depth, [&](int x, int y, int) { return y >= height - beam || x < leg || x >= side - leg; });
}

LevelShape Windows(int side, LevelRandom& random) {
    const int height = std::max(3, random.Range(side - 2, side));
    const int depth = random.Range(2, 3);
    // Holes sit at x and y 1, 4, 7 and so on, and run through the whole depth. With side 5 the
    // last column is 4, so holes there are open at the edge.
    return Fill(side, height, depth, [&](int x, int y, int) { return x % 3 != 1 || y % 3 != 1; });
}

LevelShape Jack(int side, LevelRandom&) {
    const int size = side % 2 == 1 ? side : std::max(1, side - 1);
    const int bar = size >= 7 ? 2 : 0;  // doubled half-width of each bar
    return Fill(size, size, size, [&](int x, int y, int z) {
        // A cell near the middle on two axes lies on the bar along the third. Bars are one cell
        // thick below size 7 and three from there on.
        const bool nearX = FromMiddle(x, size) <= bar, nearY = FromMiddle(y, size) <= bar, nearZ = FromMiddle(z, size) <= bar;
        return (nearX && nearY) || (nearY && nearZ) || (nearX && nearZ);
    });
}
}  // namespace

// Counts entries equal to 1, while IsFilled accepts any nonzero value, so Filled should hold
// nothing but 0 and 1.
int LevelShape::Count() const { return static_cast<int>(std::count(Filled.begin(), Filled.end(), 1)); }

bool LevelShape::IsFilled(int x, int y, int z) const {
    // Cells outside the grid count as empty, and the test must come first because the index is
    // only meaningful inside.
    if (x < 0 || y < 0 || z < 0 || x >= Width || y >= Height || z >= Depth) return false;
    return Filled[static_cast<std::size_t>(PillarUtils::CalcDataIndex(Width, Depth, x, y, z))] != 0;
}

LevelShape LevelShape::Make(ShapeKind kind, int side, LevelRandom& random) {
    side = std::max(1, side);
    switch (kind) {
        case ShapeKind::Panel: return Crop(Panel(side, random));
        case ShapeKind::Block:
            return Fill(side, std::max(1, random.Range(side - 2, side)), std::max(1, random.Range(side - 2, side)),
                        [](int, int, int) { return true; });
        case ShapeKind::Tower: return Crop(Tower(side, random));
        case ShapeKind::Steps: return Crop(Steps(side, random));
        case ShapeKind::Cross: return Crop(Cross(side, random));
        case ShapeKind::Hollow: return Crop(Hollow(side, random));
        case ShapeKind::Pyramid: return Crop(Pyramid(side, random));
        case ShapeKind::Frame: return Crop(Frame(side, random));
        case ShapeKind::Ring: return Crop(Ring(side, random));
        case ShapeKind::Mirror: return Crop(Mirror(side, random));
        case ShapeKind::Diamond: return Crop(Diamond(side, random));
        case ShapeKind::Arch: return Crop(Arch(side, random));
        case ShapeKind::Windows: return Crop(Windows(side, random));
        case ShapeKind::Jack: return Crop(Jack(side, random));
    }
    return Fill(1, 1, 1, [](int, int, int) { return true; });
}

const char* LevelShape::NameOf(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Panel: return "panel";
        case ShapeKind::Block: return "block";
        case ShapeKind::Tower: return "tower";
        case ShapeKind::Steps: return "steps";
        case ShapeKind::Cross: return "cross";
        case ShapeKind::Hollow: return "hollow";
        case ShapeKind::Pyramid: return "pyramid";
        case ShapeKind::Frame: return "frame";
        case ShapeKind::Ring: return "ring";
        case ShapeKind::Mirror: return "mirror";
        case ShapeKind::Diamond: return "diamond";
        case ShapeKind::Arch: return "arch";
        case ShapeKind::Windows: return "windows";
        case ShapeKind::Jack: return "jack";
    }
    return "shape";
}

// Tries 6 axis orders with 8 flips each, 48 texts in all, and keeps the smallest. Mirror images
// are included, so a figure and its reflection share a key.
std::string LevelShape::Key(const LevelShape& shape) {
    const int size[3] = {shape.Width, shape.Height, shape.Depth};
    std::string best;
    static constexpr int ORDERS[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    std::string text;
    for (const auto& order : ORDERS) {
        // The new axes a, b, c are the old axes order[0], order[1], order[2].
        const int sa = size[order[0]], sb = size[order[1]], sc = size[order[2]];
        for (int flips = 0; flips < 8; ++flips) {
            // The sizes keep apart figures with equal cells: four filled cells are "1x1x4:1111" in
            // a row but "1x2x2:1111" as a square.
            text = std::to_string(sa) + "x" + std::to_string(sb) + "x" + std::to_string(sc) + ":";
            for (int a = 0; a < sa; ++a) {
                for (int b = 0; b < sb; ++b) {
                    for (int c = 0; c < sc; ++c) {
                        int at[3];
                        // Each order is a permutation, so these three lines set every old
                        // coordinate once. For the order 2, 0, 1 the outer loop walks the old z.
                        at[order[0]] = (flips & 1) ? sa - 1 - a : a;
                        at[order[1]] = (flips & 2) ? sb - 1 - b : b;
                        at[order[2]] = (flips & 4) ? sc - 1 - c : c;
                        text.push_back(shape.IsFilled(at[0], at[1], at[2]) ? '1' : '0');
                    }
                }
            }
            if (best.empty() || text < best) best = text;
        }
    }
    return best;
}
