/*
 * Works out the order in which boxes can leave a grid by keeping doubly linked neighbour lists
 * along the three axes and a first-in, first-out queue of free boxes. Load builds the lists and
 * queues the boxes free from the start; Peel then takes queued boxes, and each removal rejoins its
 * neighbours and may queue them for the next round. The queue is not shortened while peeling, so
 * it doubles as the order of removal, with rounds that never decrease along it. Redirect adds a
 * turned box to the same queue, which is why it is followed by another Peel.
 */
#include "levels/LevelSolver.h"

namespace {
// The two directions of each grid axis, backward first.
constexpr MoveDirections AXES[3][2] = {
    {MoveDirections::Left, MoveDirections::Right},
    {MoveDirections::Down, MoveDirections::Up},
    {MoveDirections::Forward, MoveDirections::Back},
};
}  // namespace

bool LevelSolver::Load(int width, int height, int depth, std::span<const int> codes) {
    _codes.clear();
    _links.clear();
    _queue.clear();
    _queueHead = 0;
    _firstRoundFree = 0;
    if (width < 1 || height < 1 || depth < 1) return false;
    // Widened before multiplying: 65536 x 65536 x 1 would wrap in 32 bits, but here gives
    // 4294967296 and is compared with the true number of codes.
    const long long cells = static_cast<long long>(width) * height * depth;
    if (static_cast<long long>(codes.size()) < cells) return false;

    const auto n = static_cast<std::size_t>(cells);
    _codes.assign(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(n));
    _links.assign(n, Links{{NONE, NONE, NONE, NONE, NONE, NONE}});
    _round.assign(n, 0);
    _present.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) _present[i] = _codes[i] >= 1 ? 1 : 0;

    // Index = z + depth * (x + width * y): z has stride 1, x stride depth, y stride depth * width.
    const int strideX = depth;
    const int strideY = depth * width;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Forward is the backward direction of z: it leads to smaller z, so a box at z 0 has
            // no link that way.
            LinkLine(MoveDirections::Forward, MoveDirections::Back, y * strideY + x * strideX, 1, depth);
        }
        for (int z = 0; z < depth; ++z) LinkLine(MoveDirections::Left, MoveDirections::Right, y * strideY + z, strideX, width);
    }
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < depth; ++z) LinkLine(MoveDirections::Down, MoveDirections::Up, x * strideX + z, strideY, height);
    }

    // Needs the finished links of all three axes, since a box's arrow may run along any of them.
    // The queue size right after this loop is the number of boxes free before anything is taken.
    for (std::size_t i = 0; i < n; ++i) Offer(static_cast<int>(i), 1);
    _firstRoundFree = static_cast<int>(_queue.size());
    return true;
}

// Walks one line, joining each occupied cell to the last occupied one seen. With cells 0 and 3
// occupied out of 0 to 3, cell 3 gets 0 as its backward link and cell 0 gets 3 as its forward
// link; the outer links stay NONE.
void LevelSolver::LinkLine(MoveDirections backward, MoveDirections forward, int first, int stride, int length) {
    int last = NONE;
    for (int k = 0, cell = first; k < length; ++k, cell += stride) {
        if (_present[static_cast<std::size_t>(cell)] == 0) continue;
        Link(cell, backward) = last;
        if (last != NONE) Link(last, forward) = cell;
        last = cell;
    }
}

// Queues a box that is free and not queued yet, found free in `round`.
void LevelSolver::Offer(int cell, int round) {
    const auto i = static_cast<std::size_t>(cell);
    const int code = _codes[i];
    // A nonzero round marks a box as queued, so a box offered by several removed neighbours enters
    // once. The code test must come before the lookup below, where code - 1 is an index into six
    // entries.
    if (_present[i] == 0 || _round[i] != 0 || !IsBoxCode(code)) return;
    if (_links[i].Toward[code - 1] != NONE) return;
    _round[i] = round;
    _queue.push_back(cell);
}

// Removes a box from its three lines; its old neighbours may now be free.
void LevelSolver::Take(int cell, int round) {
    _present[static_cast<std::size_t>(cell)] = 0;
    for (const auto& axis : AXES) {
        const int before = Link(cell, axis[0]);
        const int after = Link(cell, axis[1]);
        if (before != NONE) Link(before, axis[1]) = after;
        // Both neighbours are rejoined before either is offered, because Offer reads the link just
        // written here.
        if (after != NONE) Link(after, axis[0]) = before;
        if (before != NONE) Offer(before, round + 1);
        if (after != NONE) Offer(after, round + 1);
    }
}

void LevelSolver::Peel() {
    while (_queueHead < _queue.size()) {
        // The head is an index and the cell a copy, because Take may grow the queue and move its
        // storage. A later Peel goes on from the same head.
        const int cell = _queue[_queueHead++];
        Take(cell, _round[static_cast<std::size_t>(cell)]);
    }
}

std::vector<int> LevelSolver::Remaining() const {
    std::vector<int> cells;
    for (std::size_t i = 0; i < _codes.size(); ++i) {
        // Occupied cells that are not boxes are left out, so they can block a box but do not
        // themselves make a level unsolvable.
        if (_present[i] != 0 && IsBoxCode(_codes[i])) cells.push_back(static_cast<int>(i));
    }
    return cells;
}

bool LevelSolver::PathIsClear(int cell, MoveDirections direction) const {
    return IsBoxCode(static_cast<int>(direction)) && Link(cell, direction) == NONE;
}

// Links depend on which cells are occupied, not on arrows, so changing the code needs no
// relinking. A box already queued is refused, as its place in the order is settled.
void LevelSolver::Redirect(int cell, MoveDirections direction) {
    const auto i = static_cast<std::size_t>(cell);
    if (_present[i] == 0 || _round[i] != 0 || !IsBoxCode(static_cast<int>(direction))) return;
    _codes[i] = static_cast<int>(direction);
    // Found free after everything taken so far: one round past the latest.
    const int latest = _queue.empty() ? 0 : _round[static_cast<std::size_t>(_queue.back())];
    Offer(cell, latest + 1);
}

SolveReport LevelSolver::Solve(int width, int height, int depth, std::span<const int> codes) {
    SolveReport report;
    if (!Load(width, height, depth, codes)) return report;
    Peel();
    report.FreeAtStart = _firstRoundFree;
    report.Order = _queue;
    report.Blocked = Remaining();
    report.Boxes = static_cast<int>(report.Order.size() + report.Blocked.size());
    // The last box taken has the highest round. A row of three boxes all pointing Right gives
    // order 2, 1, 0, so 3 rounds of one box each.
    report.Rounds = report.Order.empty() ? 0 : _round[static_cast<std::size_t>(report.Order.back())];
    report.RoundSizes.assign(static_cast<std::size_t>(report.Rounds), 0);
    for (const int cell : report.Order) ++report.RoundSizes[static_cast<std::size_t>(_round[static_cast<std::size_t>(cell)] - 1)];
    report.Solvable = report.Blocked.empty();
    return report;
}

SolveReport LevelSolver::Solve(const LevelData& level) {
    if (!level.RawData || level.RawData->size() < 3) return {};
    const std::span<const int> raw(*level.RawData);
    // The first three entries are not cell codes; the size test above keeps this skip within the
    // data.
    return Solve(level.Width, level.Height, level.Depth, raw.subspan(3));
}
