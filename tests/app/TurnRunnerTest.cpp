// Turning the pillar as a player does, through the runner's touches: the turn counts the finger's
// travel in points on screens of every density, and a double tap on empty space brings the view
// the level started with back, while two taps on a box stay two taps.
#include <gtest/gtest.h>

#include "app/RunnerSession.h"

#include <cmath>
#include <string>

namespace {
using Json = nlohmann::json;

// A row of three boxes (Right, Back, Back) on level 5, where the pillar turns: the Right box is
// blocked by its neighbour.
void StartRow(RunnerSession& game) {
    game.Must("wait 1");
    game.Must("press Play");
    game.Must("play 5");
    game.Must("wait 1");
    game.Must("buildline 1|3|1|644");
    game.Must("wait 3");
    game.State();  // forget the events so far
}

std::string At(float x, float y) { return " " + std::to_string(x) + " " + std::to_string(y); }

// One finger from (x, y) by (dx, dy) pixels in `steps` moves, a frame each.
void Drag(RunnerSession& game, float x, float y, float dx, float dy, int steps = 5) {
    game.Must("touch 3 down" + At(x, y));
    game.Must("frames 1");
    for (int i = 1; i <= steps; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(steps);
        game.Must("touch 3 move" + At(x + dx * share, y + dy * share));
        game.Must("frames 1");
    }
    game.Must("touch 3 up" + At(x + dx, y + dy));
    game.Must("frames 2");
}

void DoubleTap(RunnerSession& game, float x, float y) {
    for (int i = 0; i < 2; ++i) {
        game.Must("touch 5 down" + At(x, y));
        game.Must("frames 1");
        game.Must("touch 5 up" + At(x, y));
        game.Must("frames 1");
    }
}

// The largest difference between two sets of Euler angles, each in [0, 360), the short way round.
double EulerGap(const Json& a, const Json& b) {
    double gap = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
        const double d = std::fmod(std::abs(a[i].get<double>() - b[i].get<double>()), 360.0);
        gap = std::max(gap, std::min(d, 360.0 - d));
    }
    return gap;
}

}  // namespace

TEST(TurnRunner, TheSameSwipeInPointsTurnsAsFarOnEveryScreen) {
    // A small phone, 360 x 640 points, at 1, 2 and 3 pixels a point; 120 points to the right
    // and 60 up from its middle.
    Json first;
    for (const int scale : {1, 2, 3}) {
        RunnerOptions options;
        options.game.screenWidth = 360 * scale;
        options.game.screenHeight = 640 * scale;
        options.game.pixelsPerPoint = static_cast<float>(scale);
        RunnerSession game(std::move(options));
        StartRow(game);
        const float s = static_cast<float>(scale);
        Drag(game, 180.0f * s, 320.0f * s, 120.0f * s, -60.0f * s);
        const Json rotation = game.State()["rotation"];
        if (first.is_null()) {
            first = rotation;
            continue;
        }
        EXPECT_LT(EulerGap(rotation, first), 0.01) << scale << "x turned to " << rotation << ", 1x to " << first;
    }
    EXPECT_FALSE(first.is_null());
}

TEST(TurnRunner, ADoubleTapOnEmptySpaceBringsBackTheStartView) {
    RunnerSession game;
    StartRow(game);
    const Json start = game.State();
    // A few drags up and down and across leave the pillar crooked.
    Drag(game, 540.0f, 1100.0f, 0.0f, -300.0f);
    Drag(game, 540.0f, 800.0f, 150.0f, 250.0f);
    Drag(game, 400.0f, 1000.0f, 200.0f, -200.0f);
    const Json crooked = game.State();
    ASSERT_GT(EulerGap(crooked["rotation"], start["rotation"]), 20.0);

    DoubleTap(game, 150.0f, 1400.0f);  // far to the left of the row, below it: nothing there
    game.Must("wait 0.5");
    const Json back = game.State();
    EXPECT_LT(EulerGap(back["rotation"], start["rotation"]), 0.01) << back["rotation"] << " vs " << start["rotation"];
    EXPECT_EQ(back["moves"], start["moves"]) << "no box was tapped";
    EXPECT_EQ(back["cells"], start["cells"]);
}

TEST(TurnRunner, TwoQuickTapsOnBoxesAreTapsOnThoseBoxesAndKeepTheView) {
    // The free box at the end of the row, then a point 55% of the way to its neighbour's centre,
    // which is on the neighbour; and twice on the Right box at the start of the row, which its
    // neighbour blocks. On a 3x screen, where two taps 60 pixels apart still make a series.
    struct Case {
        const char* name;
        int firstCell;   // x of the box the first tap lands on, at its centre
        int secondCell;  // the second lands 55% of the way from there to this box's centre
        int moves;
        const char* cells;
    };
    const Case cases[] = {
        // The first frees the last box; the second taps its neighbour, whose way is open now.
        {"one on each box", 2, 1, 2, "600"},
        // The second lands on the box still bumping from the first, which ignores taps meanwhile.
        {"both on the blocked box", 0, 0, 1, "644"},
    };
    for (const Case& c : cases) {
        RunnerOptions options;
        options.game.pixelsPerPoint = 3.0f;
        RunnerSession game(std::move(options));
        StartRow(game);
        Drag(game, 540.0f, 1000.0f, 60.0f, 0.0f, 2);  // a little turn (20 points), which must stay
        game.Must("wait 1");
        const Json turned = game.State();
        const Json first = game.Must("point " + std::to_string(c.firstCell) + " 0 0");
        const Json second = game.Must("point " + std::to_string(c.secondCell) + " 0 0");
        const glm::vec2 from(first["x"].get<float>(), first["y"].get<float>());
        const glm::vec2 to(second["x"].get<float>(), second["y"].get<float>());
        ASSERT_LT(glm::distance(from, to) * 0.55f, 60.0f);
        for (const float share : {0.0f, 0.55f}) {
            const glm::vec2 at = glm::mix(from, to, share);
            game.Must("touch 5 down" + At(at.x, at.y));
            game.Must("frames 1");
            game.Must("touch 5 up" + At(at.x, at.y));
            game.Must("frames 1");
        }
        game.Must("wait 1");
        const Json after = game.State();
        EXPECT_EQ(after["moves"], turned["moves"].get<int>() - c.moves) << c.name;
        EXPECT_EQ(after["cells"], c.cells) << c.name;
        EXPECT_LT(EulerGap(after["rotation"], turned["rotation"]), 0.01) << c.name << ": the view is not reset";
    }
}
