// What the renderer's draw list holds against what the level holds, after every way a player
// reaches a level: the pillar on the screen must be the puzzle in the level.
#include <gtest/gtest.h>

#include "app/RunnerSession.h"

#include <functional>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

// Six short levels: five of one box, then one of two boxes facing each other, which no tap can
// free (6 moves: it is lost by six bumps).
std::string BlockedLevels(const ScratchDirectory& dir) {
    const auto file = dir.Path() / "levels.txt";
    ScratchDirectory::Write(file, "1|1|1|3\n1|1|1|3\n1|1|1|3\n1|1|1|3\n1|1|1|3\n1|2|1|65\n");
    return file.string();
}

void PauseAndResume(RunnerSession& game) {
    game.Must("press PauseButton");
    game.Must("wait 0.5");
    game.Must("press ResumeButton");
    game.Must("wait 0.5");
}

void WinLevelOne(RunnerSession& game) {
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 0}, std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 1}}) {
        game.Must("tapcell " + std::to_string(x) + " " + std::to_string(y) + " 0");
    }
    game.Must("wait 1.5");
    ASSERT_EQ(game.State()["state"], "Win");
}

struct Transition {
    const char* name;
    bool blockedLevels;  // play the levels of BlockedLevels instead of the shipped ones
    std::function<void(RunnerSession&)> steps;
    int level;  // the level on view at the end
};
}  // namespace

TEST(DrawnRunner, EveryWayIntoALevelDrawsExactlyItsBoxes) {
    const std::vector<Transition> transitions = {
        {"first start", false,
         [](RunnerSession& g) {
             g.Must("wait 1");
             g.Must("press Play");
             g.Must("wait 3");
         },
         1},
        {"relaunch with a saved level", false,
         [](RunnerSession& g) {
             StartLevel(g, 3);
             g.Must("tapcell 0 0 0");
             g.Must("wait 1");
             g.Must("restart");
             g.Must("wait 1");
             g.Must("press Play");
             g.Must("wait 3");
         },
         3},
        {"pause and resume", false,
         [](RunnerSession& g) {
             StartLevel(g, 6);
             PauseAndResume(g);
             PauseAndResume(g);
         },
         6},
        {"pause and resume on a large level", false,
         [](RunnerSession& g) {
             StartLevel(g, 40);
             PauseAndResume(g);
         },
         40},
        {"MENU then PLAY", false,
         [](RunnerSession& g) {
             StartLevel(g, 3);
             g.Must("press PauseButton");
             g.Must("wait 0.5");
             g.Must("press MenuButton");
             g.Must("wait 0.5");
             g.Must("press Play");
             g.Must("wait 0.5");
             g.PressIfShown("ResumeButton");  // the level may come back paused, with its panel
             g.Must("wait 0.5");
         },
         3},
        {"win then next", false,
         [](RunnerSession& g) {
             StartLevel(g, 1);
             WinLevelOne(g);
             g.Must("press WinNext");
             g.Must("wait 3");
         },
         2},
        {"win then retry", false,
         [](RunnerSession& g) {
             StartLevel(g, 1);
             WinLevelOne(g);
             g.Must("press WinRetry");
             g.Must("wait 3");
         },
         1},
        {"lose then retry", true,
         [](RunnerSession& g) {
             StartLevel(g, 6);
             for (int tap = 0; tap < 6; ++tap) {
                 g.Must("tapcell 0 0 0");
                 g.Must("wait 0.4");
             }
             g.Must("wait 1.5");
             ASSERT_EQ(g.State()["state"], "Lose");
             g.Must("press LoseRetry");
             g.Must("wait 3");
         },
         6},
        {"a pillar too big to build in one frame, started again while it builds", false,
         [](RunnerSession& g) {
             g.Must("wait 1");
             g.Must("press Play");
             const std::string pillar = "buildline 12|12|12|" + std::string(1728, '2');
             g.Must(pillar);
             g.Must("frames 1");
             g.Must(pillar);
             g.Must("wait 4");
         },
         1},
        {"a level rebuilt before it was shown", false,
         [](RunnerSession& g) {
             g.Must("wait 1");
             g.Must("press Play");
             g.Must("play 3");
             g.Must("frames 1");
             g.Must("play 5");
             g.Must("wait 3");
         },
         5},
    };
    for (const Transition& transition : transitions) {
        SCOPED_TRACE(transition.name);
        ScratchDirectory levels;
        RunnerSession game(transition.blockedLevels ? BlockedLevels(levels) : std::string());
        transition.steps(game);
        const Json state = game.State();
        EXPECT_EQ(state["level"], transition.level);
        EXPECT_EQ(state["screens"], Json::array({"InLevelDisplay"}));
        EXPECT_GT(BoxesInCells(state), 0);
        EXPECT_EQ(state["drawn"].get<int>() + state["culled"].get<int>(), BoxesInCells(state)) << state["cells"];
    }
}

// A box covered on all six sides by boxes in their cells is left out of the draw list, and only
// such a box: a hole beside it, the grid's face, or a neighbour still flying in keeps it drawn.
TEST(DrawnRunner, OnlyBoxesCoveredOnEverySideAreLeftOut) {
    const std::string full3(27, '1');
    std::string holed3 = full3;
    holed3[1 + 3 * (1 + 3 * 2)] = '0';  // the top neighbour of the middle box (1, 2, 1)
    struct Case {
        const char* name;
        std::string line;
        int culled;
    };
    const std::vector<Case> cases = {
        {"3^3 full: the middle box", "3|3|3|" + full3, 1},
        {"4^3 full: the inner 2^3", "4|4|4|" + std::string(64, '1'), 8},
        {"3^3 with a hole above the middle", "3|3|3|" + holed3, 0},
        {"a 3x1x3 slab: every box on a face", "3|3|1|" + std::string(9, '1'), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerSession game;
        game.Must("wait 1");
        game.Must("buildline " + c.line);
        game.Must("frames 1");
        Json state = game.State();
        EXPECT_EQ(state["culled"], 0) << "the boxes are still flying in";
        game.Must("wait 4");
        state = game.State();
        ASSERT_EQ(state["state"], "OnPlay");
        EXPECT_EQ(state["culled"], c.culled);
        EXPECT_EQ(state["drawn"].get<int>() + state["culled"].get<int>(), BoxesInCells(state));
    }
}

TEST(DrawnRunner, ABoxThatLeavesUncoversItsNeighbourInTheSameFrame) {
    RunnerSession game;
    game.Must("wait 1");
    game.Must("buildline 3|3|3|" + std::string(27, '1'));  // every box points down
    game.Must("wait 4");
    ASSERT_EQ(game.State()["culled"], 1);
    game.Must("tapcell 1 0 1");  // the box under the middle one leaves
    game.Must("frames 1");
    const Json state = game.State();
    EXPECT_EQ(BoxesInCells(state), 26);
    EXPECT_EQ(state["culled"], 0) << "the middle box shows through the gap";
    EXPECT_EQ(state["drawn"], 27) << "the 26 in their cells and the one sliding out";
}

TEST(DrawnRunner, ABoxSlidingOutIsDrawnUntilItHasFaded) {
    RunnerSession game;
    StartLevel(game, 3);
    game.Must("tapcell 0 0 0");
    game.Must("frames 2");
    Json state = game.State();
    EXPECT_EQ(BoxesInCells(state), 8);
    EXPECT_EQ(state["drawn"], 9) << "the freed box is on its way out";
    game.Must("wait 1");
    state = game.State();
    EXPECT_EQ(state["drawn"], 8);
}

// `cheaper` counts the drawn boxes in a cheaper form, as the renderer picks them from the size
// on the screen: on a phone most of a large level's boxes at its start view, none of a small
// level's big ones, and never more than the boxes drawn (the first level's tutorial highlight over a
// large pillar is a rounded shape too, not a box).
TEST(DrawnRunner, CheaperCountsTheSmallBoxesOnTheScreen) {
    struct Case {
        const char* name;
        int level;
        glm::ivec2 screen;
        bool most;         // at least nine in ten of the drawn boxes, else none
        const char* line;  // a level line started on that level in its place, or none
    };
    std::string pillar = "12|12|12|";  // every cell a box, its arrows turning through the six ways
    for (int i = 0; i < 12 * 12 * 12; ++i) pillar += static_cast<char>('1' + i % 6);
    const Case cases[] = {
        {"level 80 on a phone", 80, {1080, 1920}, true, nullptr},
        {"level 1 on a phone", 1, {1080, 1920}, false, nullptr},
        {"a 12^3 pillar under the tutorial's highlight", 1, {1080, 1920}, true, pillar.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerOptions options;
        options.game.screenWidth = c.screen.x;
        options.game.screenHeight = c.screen.y;
        options.game.pixelsPerPoint = 3.0f;
        RunnerSession game(options);
        StartLevel(game, c.level);
        if (c.line) game.Must(std::string("buildline ") + c.line);
        game.Must("wait 8");
        const Json state = game.State();
        const int drawn = state["drawn"].get<int>();
        ASSERT_GT(drawn, 0);
        EXPECT_LE(state["cheaper"].get<int>(), drawn);
        if (c.most) {
            EXPECT_GE(state["cheaper"].get<int>() * 10, drawn * 9) << drawn << " drawn";
        } else {
            EXPECT_EQ(state["cheaper"], 0);
        }
    }
}
