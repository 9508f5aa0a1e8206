// Crash points: a short session (start, taps, a win, a loss, a revive bought with a video, the
// next level) is played once for every write the store makes and every step of that write, and
// the process is killed right there (the store's crash switch, as kill -9 would). The game is
// then started again from what is on disk: it must start and play, the store must read, and the
// state must be the one after the last step that finished or after the step the kill cut into,
// never a mix of the two and never less.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/ScratchDirectory.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

// What a relaunch right after a step shows, once the start-up has restored or started a level.
struct Expect {
    int level;
    int moves;
    const char* cells;
    int coins;
    int levelEasy;
    int boxOfRank;
};

struct Step {
    const char* what;
    std::vector<const char*> commands;
    Expect after;
};

// Levels 1 to 5 and 7: two free boxes. Level 6: a Right box blocked by a Back box beside it.
const char* const LEVELS = "1|2|1|33\n1|2|1|33\n1|2|1|33\n1|2|1|33\n1|2|1|33\n1|2|1|64\n1|2|1|33\n1|2|1|33\n";

const std::vector<Step>& Session() {
    static const std::vector<Step> steps = {
        {"start", {"wait 1", "press Play", "wait 2.5"}, {1, 102, "33", 0, 1, 0}},
        {"a free box", {"tapcell 0 0 0", "wait 0.7"}, {1, 101, "03", 0, 1, 1}},
        {"the winning tap", {"tapcell 1 0 0"}, {2, 102, "33", 200, 2, 2}},
        {"next", {"wait 1.2", "press WinNext", "wait 2.5"}, {2, 102, "33", 200, 2, 2}},
        {"level 6 chosen", {"play 6", "wait 2.5"}, {6, 6, "64", 200, 2, 2}},
        {"bump 1", {"tapcell 0 0 0", "wait 0.4"}, {6, 5, "64", 200, 2, 2}},
        {"bump 2", {"tapcell 0 0 0", "wait 0.4"}, {6, 4, "64", 200, 2, 2}},
        {"bump 3", {"tapcell 0 0 0", "wait 0.4"}, {6, 3, "64", 200, 2, 2}},
        {"bump 4", {"tapcell 0 0 0", "wait 0.4"}, {6, 2, "64", 200, 2, 2}},
        {"bump 5", {"tapcell 0 0 0", "wait 0.4"}, {6, 1, "64", 200, 2, 2}},
        {"the losing tap", {"tapcell 0 0 0"}, {6, 6, "64", 200, 2, 2}},
        {"a revive for a video", {"wait 1.2", "press LoseReward", "wait 2.5", "press AdClose", "wait 0.5"}, {6, 10, "64", 200, 2, 2}},
        {"the blocker leaves", {"tapcell 1 0 0", "wait 0.7"}, {6, 9, "60", 200, 2, 3}},
        {"the second win", {"tapcell 0 0 0"}, {7, 6, "33", 400, 3, 4}},
        {"next again", {"wait 1.2", "press WinNext", "wait 2.5"}, {7, 6, "33", 400, 3, 4}},
    };
    return steps;
}

class CrashPoints : public ::testing::TestWithParam<WriteStep> {
protected:
    CrashPoints() {
        ScratchDirectory::Write(dir.Path() / "levels.txt", LEVELS);
        std::filesystem::create_directory(Data());
        Reset();
    }
    std::filesystem::path Data() const { return dir.Path() / "data"; }
    // A fresh install: quick ads, and no interstitial in the session.
    void Reset() const {
        std::filesystem::remove_all(Data());
        std::filesystem::create_directory(Data());
        ScratchDirectory::Write(Data() / "sdk.json", R"({"ads": {"latency": 0.1, "initSeconds": 0.1, "rewardedSeconds": 2},
            "analytics": {"latency": 0}, "remote": {"latency": 0}})");
        ScratchDirectory::Write(Data() / "remote.json", R"({"ADS_INTERVAL": 3600})");
    }
    RunnerOptions Options(int crashWrite = 0) const {
        RunnerOptions options;
        options.game.dataDir = Data();
        options.game.levelsFile = dir.Path() / "levels.txt";
        options.game.crashWrite = crashWrite;
        options.game.crashStep = GetParam();
        return options;
    }
    static std::string Script() {
        std::string script;
        for (const Step& step : Session()) {
            for (const char* command : step.commands) script += std::string(command) + "\n";
        }
        return script;
    }

    // Plays the session in a child process that the store kills at its `write`-th write. Returns
    // the number of commands answered before the end; `killed` says whether the kill came.
    int PlayUntilKilled(int write, bool& killed) const {
        const std::filesystem::path answers = dir.Path() / "answers.txt";
        std::filesystem::remove(answers);
        const pid_t child = ::fork();
        if (child == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDERR_FILENO);
            std::istringstream in(Script());
            std::ofstream out(answers);
            HeadlessRunner runner(Options(write));
            const int status = runner.Run(in, out);
            out.flush();
            ::_exit(status);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "the session itself failed";
        std::ifstream in(answers);
        int count = 0;
        for (std::string line; std::getline(in, line);) ++count;
        return count;
    }

    ScratchDirectory dir;
};

// The last step whose every command was answered, -1 before the first one finished.
int LastFinishedStep(int answered) {
    int commands = 0;
    int last = -1;
    for (std::size_t i = 0; i < Session().size(); ++i) {
        commands += static_cast<int>(Session()[i].commands.size());
        if (commands <= answered) last = static_cast<int>(i);
    }
    return last;
}

bool Shows(const Json& state, const Expect& expect) {
    const Json& profile = state["profile"];
    return state["level"] == expect.level && state["moves"] == expect.moves && state["cells"] == expect.cells &&
           profile["Coins"] == expect.coins && profile["LevelEasy"] == expect.levelEasy &&
           profile["currentBoxOfRank"] == expect.boxOfRank;
}
}  // namespace

TEST_P(CrashPoints, AKillAtAnyWriteLeavesThePreviousOrTheNextStateAndAPlayableGame) {
    int tried = 0;
    for (int write = 1; write <= 100; ++write) {
        Reset();
        bool killed = false;
        const int answered = PlayUntilKilled(write, killed);
        if (!killed) break;  // the session made fewer writes
        ++tried;
        const int last = LastFinishedStep(answered);
        SCOPED_TRACE("killed at write " + std::to_string(write) + " (" + NameOf(GetParam()) + ") after step " +
                     (last < 0 ? std::string("none") : Session()[static_cast<std::size_t>(last)].what));

        // The store reads as it is, with nothing kept aside.
        std::ifstream stored(Data() / "prefs.json");
        if (stored) {
            const Json file = Json::parse(stored, nullptr, false);
            EXPECT_TRUE(file.is_object());
        }
        for (const auto& entry : std::filesystem::directory_iterator(Data())) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find("unreadable"), std::string::npos) << name;
            EXPECT_EQ(name.find("partly-read"), std::string::npos) << name;
        }

        HeadlessRunner runner(Options());
        bool quit = false;
        runner.Execute("wait 1", quit);
        const Json state = Json::parse(runner.Execute("state", quit).dump());
        const Expect& finished = Session()[static_cast<std::size_t>(std::max(last, 0))].after;
        const Expect& cut = Session()[std::min(static_cast<std::size_t>(last + 1), Session().size() - 1)].after;
        EXPECT_TRUE(Shows(state, finished) || Shows(state, cut)) << state;

        runner.Execute("press Play", quit);
        runner.Execute("wait 3", quit);
        const Json playing = Json::parse(runner.Execute("state", quit).dump());
        EXPECT_EQ(playing["state"], "OnPlay") << playing;
        EXPECT_GT(playing["remain"].get<int>(), 0) << playing;
        EXPECT_GT(playing["moves"].get<int>(), 0) << playing;
        if (HasFailure()) break;
    }
    // Every step of the session but the plain waits writes once at least.
    EXPECT_GE(tried, 15);
    std::printf("crash points tried at the %s step: %d\n", NameOf(GetParam()), tried);
}

INSTANTIATE_TEST_SUITE_P(EveryStepOfAWrite, CrashPoints,
                         ::testing::Values(WriteStep::Start, WriteStep::TemporaryWritten, WriteStep::TemporaryFlushed,
                                           WriteStep::Replaced),
                         [](const ::testing::TestParamInfo<WriteStep>& point) { return std::string(NameOf(point.param)); });

// Each player action of the session is one write of the store: a level start, every tap (the
// winning and the losing one too, with their rank, band, coins and next level), the revive.
TEST(OneActionOneWrite, EveryStepOfTheSessionWritesTheStoreOnce) {
    ScratchDirectory dir;
    ScratchDirectory::Write(dir.Path() / "levels.txt", LEVELS);
    std::filesystem::create_directory(dir.Path() / "data");
    ScratchDirectory::Write(dir.Path() / "data" / "sdk.json",
                            R"({"ads": {"latency": 0.1, "initSeconds": 0.1, "rewardedSeconds": 2},
                                "analytics": {"latency": 0}, "remote": {"latency": 0}})");
    ScratchDirectory::Write(dir.Path() / "data" / "remote.json", R"({"ADS_INTERVAL": 3600})");
    RunnerOptions options;
    options.game.dataDir = dir.Path() / "data";
    options.game.levelsFile = dir.Path() / "levels.txt";
    HeadlessRunner runner(options);
    bool quit = false;
    for (const Step& step : Session()) {
        const int before = runner.game().StoreWrites();
        for (const char* command : step.commands) {
            EXPECT_TRUE(runner.Execute(command, quit)["ok"]) << step.what << ": " << command;
        }
        // The start writes the new profile, then the first level.
        const int expected = std::string(step.what) == "start" ? 2 : 1;
        EXPECT_EQ(runner.game().StoreWrites() - before, expected) << step.what;
    }
}
