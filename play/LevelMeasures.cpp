/*
 * Plays a level through on a board model to measure how hard it is to see and clear. Measure runs
 * the level solver for the round figures, then replays the level from the phone's start view and
 * from further quarter turns; FromStart gathers only the start view's figures. Both rest on
 * SolveBySight, which may turn the pillar, and ClearsFrom, which may not. These take the board by
 * value, so each replay begins with the full level.
 */
#include "play/LevelMeasures.h"

#include "levels/LevelSolver.h"
#include "play/LevelStartView.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

int LevelMeasure::MostTurns() const {
    int most = 0;
    for (const SightedSolve& solve : FromTurns) most = std::max(most, solve.Turns);
    return most;
}

// Starts from the first entry, not from 0, which would always win as the minimum.
int LevelMeasure::FewestTurns() const {
    int fewest = FromTurns[0].Turns;
    for (const SightedSolve& solve : FromTurns) fewest = std::min(fewest, solve.Turns);
    return fewest;
}

SightedSolve LevelMeasures::SolveBySight(PillarSight board, PillarView view) {
    SightedSolve solve;
    for (;;) {
        // A round is gathered in full before any box is removed, so boxes freed by this round wait
        // for the next one.
        std::vector<int> showing = board.Showing(view);
        if (showing.empty()) {
            if (board.BoxCount() == 0) break;
            // A turn is spent only when nothing shows from the current side. The plan brings the
            // boxes that show after it, so no second look is needed.
            const PillarTurnPlan plan = board.NearestShowing(view);
            if (plan.found) {
                solve.Turns += static_cast<int>(plan.turns.size());
                ++solve.Stops;
                view.rotation = plan.rotation;
                showing = plan.showing;
            } else {
                // No turn brings a free box into sight, so all free boxes are taken unseen and
                // counted as Blind.
                for (int cell = 0; cell < board.CellCount(); ++cell) {
                    if (board.IsFree(cell)) showing.push_back(cell);
                }
                if (showing.empty()) break;  // stuck: the level cannot be cleared
                solve.Blind += static_cast<int>(showing.size());
            }
        }
        for (const int cell : showing) board.Remove(cell);
    }
    solve.Cleared = board.BoxCount() == 0;
    return solve;
}

bool LevelMeasures::ClearsFrom(PillarSight board, const PillarView& view) {
    for (;;) {
        std::vector<int> taken;
        for (int cell = 0; cell < board.CellCount(); ++cell) {
            if (board.IsFree(cell) && board.IsVisible(view, cell)) taken.push_back(cell);
        }
        // When nothing more can be taken from this side, the answer is whether the board is empty.
        if (taken.empty()) return board.BoxCount() == 0;
        for (const int cell : taken) board.Remove(cell);
    }
}

double LevelMeasures::BoxPointsOf(const PillarView& view) {
    const float distance = glm::length(view.eye);
    if (distance <= 0.0f || view.fovY <= 0.0f) return 0.0;
    // Pixels a unit covers at distance 1. For example, a screen 1000 by 2000 pixels and 400 points
    // across, with a 90 degree view, gives 1000; at distance 20 a box is 50 pixels, or 20 points.
    const double focal = LevelStartView::PHONE_SCREEN.y * 0.5 / std::tan(glm::radians(view.fovY) * 0.5);
    return focal / distance * PHONE_POINTS_ACROSS / LevelStartView::PHONE_SCREEN.x;
}

StartSight LevelMeasures::FromStart(int width, int height, int depth, std::span<const int> cells) {
    StartSight sight;
    PillarSight board;
    if (!board.Load(width, height, depth, cells)) return sight;
    const std::vector<int> grid(cells.begin(), cells.begin() + board.CellCount());
    const PillarView start = LevelStartView::PhoneView(width, height, depth, grid);
    sight.Turns = SolveBySight(board, start).Turns;
    sight.ClearsUnturned = ClearsFrom(board, start);
    sight.BoxPoints = BoxPointsOf(start);
    return sight;
}

LevelMeasure LevelMeasures::Measure(int width, int height, int depth, std::span<const int> cells) {
    LevelMeasure measure;
    PillarSight board;
    if (!board.Load(width, height, depth, cells)) return measure;
    const std::vector<int> grid(cells.begin(), cells.begin() + board.CellCount());
    const SolveReport report = LevelSolver().Solve(width, height, depth, grid);
    measure.Boxes = report.Boxes;
    measure.Rounds = report.Rounds;
    // An empty list has no smallest element to dereference, so it gives 0.
    measure.Narrowest = report.RoundSizes.empty() ? 0 : *std::min_element(report.RoundSizes.begin(), report.RoundSizes.end());
    // A level without boxes is not Ok, even if the solver calls it solvable.
    measure.Ok = report.Solvable && report.Boxes > 0;

    const PillarView start = LevelStartView::PhoneView(width, height, depth, grid);
    const PillarSightReport seen = board.Look(start);
    measure.VisibleAtStart = static_cast<int>(seen.visible.size());
    measure.ShowingAtStart = static_cast<int>(seen.showing.size());
    measure.ClearsUnturned = ClearsFrom(board, start);
    measure.BoxPoints = BoxPointsOf(start);
    PillarView view = start;
    // The first entry is solved from the start view itself; each later one begins a further
    // quarter turn to the right. The eye stays where it is.
    for (SightedSolve& solve : measure.FromTurns) {
        solve = SolveBySight(board, view);
        view.rotation = PillarSight::Turned(view.rotation, QuarterTurn::Right);
    }
    return measure;
}

LevelMeasure LevelMeasures::Measure(const LevelData& level) {
    // The cells begin after the first three raw values. Without those three, subspan would be out
    // of range, so the measure stays at its defaults.
    if (!level.RawData || level.RawData->size() < 3) return {};
    const std::span<const int> raw(*level.RawData);
    return Measure(level.Width, level.Height, level.Depth, raw.subspan(3));
}
