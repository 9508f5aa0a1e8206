#pragma once
// A headless run for scenario tests: commands in, parsed answers out, and the few steps a
// player's session is made of (touching a box where it is drawn, pressing what is on view).
#include "app/HeadlessRunner.h"
#include "levels/LevelSolver.h"
#include "progression/GameManager.h"
#include "engine/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class RunnerSession {
public:
    using Json = nlohmann::json;

    explicit RunnerSession(const std::string& levelsFile = {}) : _runner(Options(levelsFile)) {}
    // A run with options of its own; the data directory is the session's unless they name one.
    explicit RunnerSession(RunnerOptions options) : _runner(WithData(std::move(options))) {}

    Json Do(const std::string& line) {
        bool quit = false;
        return Json::parse(_runner.Execute(line, quit).dump());
    }
    // Runs a command that must answer ok.
    Json Must(const std::string& line) {
        Json answer = Do(line);
        EXPECT_TRUE(answer["ok"]) << line << " -> " << answer;
        return answer;
    }
    Json State() { return Must("state"); }
    // The sound cues asked for since the last `state`.
    Json Sounds() { return State()["sounds"]; }

    // Taps the box in a cell as a finger does: down and up again at the point where it is drawn,
    // so the touch goes through the camera's ray and the boxes' colliders.
    Json TouchCell(int x, int y, int z) {
        const std::string cell = std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z);
        const Json point = Do("point " + cell);
        if (!point["ok"]) return point;
        const std::string at = " " + point["x"].dump() + " " + point["y"].dump();
        Must("touch 0 down" + at);
        Must("frames 1");
        Must("touch 0 up" + at);
        Must("frames 1");
        return point;
    }

    // Presses the button when a finger can reach it now; false when it is not on view.
    bool PressIfShown(const std::string& name) {
        const Json buttons = State()["buttons"];
        if (std::find(buttons.begin(), buttons.end(), name) == buttons.end()) return false;
        Must("press " + name);
        return true;
    }

    HeadlessRunner& runner() { return _runner; }
    Scene& scene() { return _runner.game().scene(); }
    const ScratchDirectory& dir() const { return _dir; }

private:
    RunnerOptions Options(const std::string& levelsFile) {
        RunnerOptions options;
        if (!levelsFile.empty()) options.game.levelsFile = levelsFile;
        return WithData(std::move(options));
    }
    RunnerOptions WithData(RunnerOptions options) {
        if (options.game.dataDir.empty()) options.game.dataDir = _dir.Path();
        return options;
    }

    ScratchDirectory _dir;  // before the runner: the game saves into it until it ends
    HeadlessRunner _runner;
};

// One sound cue as `state` lists it; no pitch: the group's own.
inline nlohmann::json Cue(const char* group, nlohmann::json pitch = nullptr) {
    return nlohmann::json{{"group", group}, {"volume", 1.0}, {"pitch", std::move(pitch)}};
}

// The boxes a level still holds: its non-empty cells.
inline int BoxesInCells(const nlohmann::json& state) {
    const std::string cells = state["cells"].get<std::string>();
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](char c) { return c != '0'; }));
}

// Past the start-up and the main menu, in level N once its intro is over.
inline void StartLevel(RunnerSession& game, int level) {
    game.Must("wait 1");
    game.Must("press Play");
    game.Must("play " + std::to_string(level));
    game.Must("wait 3");
}

// On a level of one row of boxes leaving upwards (box x in cell (x, 0, 0)): freeing the box in
// `freeX` turns one of the others gold, and a finger taps the gold box where it is drawn, which
// opens its popup. Answers the gold box's cell, -1 (a failure added) when none turned gold.
inline int TouchAGoldBox(RunnerSession& game, int freeX) {
    GameManager::Instance()->currentNumBoxGold = GameManager::NUM_BOX_GOLD_BOX - 1;
    game.Must("tapcell " + std::to_string(freeX) + " 0 0");
    game.Must("wait 0.5");
    const nlohmann::json gold = game.State()["gold"];
    EXPECT_EQ(gold.size(), 1u);
    if (gold.size() != 1) return -1;
    const int cell = gold[0];
    EXPECT_TRUE(game.TouchCell(cell, 0, 0)["ok"]);
    game.Must("wait 0.5");
    return cell;
}

// Frees every box of the level on the pillar in the solver's order, a tap each, and waits for
// the level's end.
inline void ClearTheLevel(RunnerSession& game) {
    const nlohmann::json state = game.State();
    const int width = state["size"][0], height = state["size"][1], depth = state["size"][2];
    std::vector<int> cells;
    for (const char c : state["cells"].get<std::string>()) cells.push_back(c - '0');
    const SolveReport solve = LevelSolver().Solve(width, height, depth, cells);
    ASSERT_TRUE(solve.Solvable);
    for (const int cell : solve.Order) {
        const int z = cell % depth, x = cell / depth % width, y = cell / (depth * width);
        game.Must("tapcell " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
        game.Must("frames 1");
    }
    game.Must("wait 3");
}
