// A scripted game through the headless runner: start levels of one's own, free and bump boxes
// with tapcell, read the board back with state.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/LogCapture.h"
#include "engine/ScratchDirectory.h"

#include <sstream>

namespace {
struct Step {
    const char* command;
    bool ok;
    const char* cells;  // for state: the expected board, else null
    int remain = -1;
    std::vector<std::string> events = {};
};
}  // namespace

TEST(PuzzleRunner, TapcellFreesAndBumpsBoxesAndStateShowsTheBoard) {
    ScratchDirectory dir;
    RunnerOptions options;
    options.game.dataDir = dir.Path();
    HeadlessRunner runner(options);
    LogCapture log;
    const Step steps[] = {
        {"wait 1", true, nullptr},  // the start-up: the splash goes, level 1 is built, the pillar hidden
        {"state", true, "113532", 6, {"LevelBeginLoading:1"}},
        {"buildline 2|3|1|300040", true, nullptr},
        {"wait 2", true, nullptr},  // the intro
        // The start-up's intro ends unfinished; the old boxes are recycled.
        {"state",
         true,
         "300040",
         2,
         {"BoxStopMove", "BoxStopMove", "BoxStopMove", "BoxStopMove", "BoxStopMove", "BoxStopMove", "LevelBeginLoading:1",
          "LoadedLevel:1"}},
        {"tapcell 0 0 0", true, nullptr},  // the Forward box at the front: free
        {"state", true, "000040", 1, {"OnTakedBox", "BoxStartMove"}},
        {"tapcell 0 0 0", false, nullptr},  // sliding out: no box in that cell any more
        {"tapcell 1 0 0", false, nullptr},  // an empty cell
        {"tapcell 3 0 0", false, nullptr},  // outside the grid
        {"tapcell 1 0", false, nullptr},
        {"tapcell a b c", false, nullptr},
        {"wait 1", true, nullptr},
        {"state", true, "000040", 1, {"BoxStopMove"}},
        // Right, Back, Back in a row: the Right box is blocked right in front and jolts the line.
        {"buildline 1|3|1|644", true, nullptr},
        {"wait 2", true, nullptr},
        {"tapcell 0 0 0", true, nullptr},
        {"tapcell 1 0 0", true, nullptr},  // being pushed: ignored
        {"state", true, "644", 3, {"BoxStopMove", "LevelBeginLoading:1", "LoadedLevel:1", "BoxCollide"}},
        {"wait 1", true, nullptr},
        {"tapcell 1 0 0", true, nullptr},
        {"state", true, "604", 2, {"BoxCollide", "BoxCollide", "OnTakedBox", "BoxStartMove"}},
        {"buildline 1|3", false, nullptr},
        {"play 0", false, nullptr},
        {"play two", false, nullptr},
        {"play 1", true, nullptr},
    };
    for (const Step& step : steps) {
        bool quit = false;
        const nlohmann::ordered_json answer = runner.Execute(step.command, quit);
        ASSERT_EQ(answer["ok"], step.ok) << step.command << ": " << answer.dump();
        if (!step.ok) {
            EXPECT_TRUE(answer["error"].is_string()) << step.command;
        }
        if (!step.cells) continue;
        EXPECT_EQ(answer["cells"], step.cells) << step.command;
        EXPECT_EQ(answer["remain"], step.remain) << step.command;
        EXPECT_EQ(answer["gold"], nlohmann::json::array());
        EXPECT_EQ(answer["events"], step.events) << step.command;
    }
    bool quit = false;
    const nlohmann::ordered_json state = runner.Execute("state", quit);
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["state"], "Transition") << "the intro has begun";
    EXPECT_EQ(state["size"], nlohmann::json::array({3, 2, 1})) << "the first shipped level";
    EXPECT_EQ(state["moves"], 106) << "its boxes and the 100 extra moves of the first levels";
}
