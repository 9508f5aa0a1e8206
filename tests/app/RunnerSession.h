#pragma once
// A game run through the headless runner in this process, for tests that speak its commands and
// also look at the scene behind it.
#include "app/HeadlessRunner.h"
#include "engine/ScratchDirectory.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class RunnerSession {
public:
    using Json = nlohmann::json;

    RunnerSession() { Relaunch(); }

    // Answers one command; a failed command fails the test.
    Json Do(const std::string& line) {
        bool quit = false;
        Json answer = Json::parse(_runner->Execute(line, quit).dump());
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer;
        return answer;
    }
    // The sound cues asked for since the last look, as `state` lists them.
    Json Sounds() { return Do("state")["sounds"]; }

    // A new process on the same data directory.
    void Relaunch() {
        _runner.reset();
        RunnerOptions options;
        options.game.dataDir = _dir.Path();
        _runner = std::make_unique<HeadlessRunner>(options);
    }

    Scene& scene() { return _runner->game().scene(); }

private:
    ScratchDirectory _dir;
    std::unique_ptr<HeadlessRunner> _runner;
};

// One cue as `state` lists it; no pitch: the group's own.
inline nlohmann::json Cue(const char* group, nlohmann::json pitch = nullptr) {
    return nlohmann::json{{"group", group}, {"volume", 1.0}, {"pitch", pitch}};
}
