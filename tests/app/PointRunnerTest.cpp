// Taps as a finger makes them: `point` says where a box is drawn, `touch` goes down and up there,
// and the camera's ray through the colliders must find that very box.
#include <gtest/gtest.h>

#include "app/RunnerSession.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

void StartLine(RunnerSession& game, const std::string& line) {
    game.Must("wait 1");
    game.Must("press Play");
    game.Must("buildline " + line);
    game.Must("wait 3");
    game.State();  // forget the events so far
}

bool Has(const Json& events, const std::string& name) { return std::find(events.begin(), events.end(), name) != events.end(); }
}  // namespace

TEST(PointRunner, PointAnswersWhereALiveBoxIsDrawnAndRefusesTheRest) {
    RunnerSession game;
    StartLine(game, "2|2|1|3004");  // a Forward box at the front left, a Back box behind on the right
    const Json front = game.Must("point 0 0 0");
    const Json screen = game.State()["screen"];
    ASSERT_EQ(screen, Json::array({1080, 1920}));
    EXPECT_GT(front["x"].get<double>(), 0.0);
    EXPECT_LT(front["x"].get<double>(), 1080.0);
    EXPECT_GT(front["y"].get<double>(), 0.0);
    EXPECT_LT(front["y"].get<double>(), 1920.0);
    const Json back = game.Must("point 1 0 1");
    EXPECT_GT(std::abs(back["x"].get<double>() - front["x"].get<double>()) +
                  std::abs(back["y"].get<double>() - front["y"].get<double>()),
              20.0);

    game.Must("tapcell 0 0 0");  // free: it slides out and leaves the level
    for (const char* line : {"point 0 0 0", "point 1 0 0", "point 3 0 0", "point 0 0", "point a b c", "point -1 0 0"}) {
        const Json answer = game.Do(line);
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
}

TEST(PointRunner, ATouchWhereABoxIsDrawnFreesOrBumpsThatBox) {
    RunnerSession game;
    // Right, Back, Back in a row: the Right box is blocked by its neighbour; the last Back box is free.
    StartLine(game, "1|3|1|644");
    const int moves = game.State()["moves"];

    ASSERT_TRUE(game.TouchCell(0, 0, 0)["ok"]);
    Json state = game.State();
    EXPECT_TRUE(Has(state["events"], "BoxCollide")) << state["events"];
    EXPECT_EQ(state["cells"], "644") << "a blocked box stays";
    EXPECT_EQ(state["moves"], moves - 1) << "a bump costs a move";

    game.Must("wait 1");
    ASSERT_TRUE(game.TouchCell(2, 0, 0)["ok"]);
    state = game.State();
    EXPECT_TRUE(Has(state["events"], "OnTakedBox")) << state["events"];
    EXPECT_EQ(state["cells"], "640") << "the touched box, and only it, is freed";
    EXPECT_EQ(state["moves"], moves - 2);
}

TEST(PointRunner, LevelOneWonByTouchesAlone) {
    RunnerSession game;
    game.Must("wait 1");
    game.Must("press Play");
    game.Must("wait 3");
    ASSERT_EQ(game.State()["cells"], "113532");
    // Each box of the 3 x 2 wall is free; the level is won with the sixth.
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 1}}) {
        ASSERT_TRUE(game.TouchCell(x, y, 0)["ok"]) << x << "," << y;
        const std::string cells = game.State()["cells"];
        EXPECT_EQ(cells[static_cast<std::size_t>(x + 3 * y)], '0') << "the box touched at " << x << "," << y << " left";
        game.Must("wait 0.1");
    }
    game.Must("wait 1.5");
    const Json state = game.State();
    EXPECT_EQ(state["state"], "Win");
    EXPECT_EQ(state["cells"], "000000");
    EXPECT_EQ(state["moves"], 100);
}
