// One write per action outside the taps too: a settings switch, the shop's unlock and its video,
// a level start, the rank-up's close, the gold box's close and its video, and a rating star. Each
// writes the store once (the rank-up's close, which changes nothing stored, not at all), and a
// kill at any step of that write (the store's crash switch, as kill -9 would) leaves on disk the
// store before the action or after it, never a mix: coins spent and nothing unlocked is the fault
// to catch.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/ScratchDirectory.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

// Level 1 and 3 to 12: one free box. Level 2: 44 free boxes pointing up, four deep in a row
// (box n in cell (n / 4, 0, n % 4)), enough for a rank-up and the gold box twenty boxes later.
std::string Levels() {
    std::string levels = "1|1|1|3\n4|11|1|" + std::string(44, '2') + "\n";
    for (int level = 3; level <= 12; ++level) levels += "1|1|1|3\n";
    return levels;
}

// A player one box short of the next rank, with coins to spend.
const char* const PROFILE = R"({"LevelEasy":1,"LevelMedium":11,"LevelHard":31,"currentLevelData":"","currentRank":1,)"
                            R"("currentBoxOfRank":44,"Coins":1300,"SkinIndex":0,"TrailIndex":0,)"
                            R"("Skins":[1,0,0,0,0,0,0,0,0,0],"Trails":[1,0,0,0,0,0,0,0]})";

// Taps box n of level 2 (its cell index too).
std::string Tap(int n) { return "tapcell " + std::to_string(n / 4) + " 0 " + std::to_string(n % 4); }

struct Step {
    std::string what;
    std::vector<std::string> commands;
    int writes = -1;     // the writes the step makes; -1: not counted (the start, the taps)
    bool crash = false;  // killed at each of its writes
};

class OutsidePlay : public ::testing::Test {
protected:
    OutsidePlay() { Reset(); }

    std::filesystem::path Data() const { return dir.Path() / "data"; }
    void Reset() const {
        std::filesystem::remove_all(Data());
        std::filesystem::create_directory(Data());
        ScratchDirectory::Write(dir.Path() / "levels.txt", Levels());
        ScratchDirectory::Write(Data() / "sdk.json", R"({"ads": {"latency": 0.1, "initSeconds": 0.1, "rewardedSeconds": 2},
            "analytics": {"latency": 0}, "remote": {"latency": 0}})");
        ScratchDirectory::Write(Data() / "remote.json", R"({"ADS_INTERVAL": 3600})");
        ScratchDirectory::Write(Data() / "prefs.json", Json{{"PlayerData", PROFILE}}.dump());
    }
    RunnerOptions Options(int crashWrite = 0, WriteStep step = WriteStep::Start) const {
        RunnerOptions options;
        options.game.dataDir = Data();
        options.game.levelsFile = dir.Path() / "levels.txt";
        options.game.seed = 7;
        options.game.crashWrite = crashWrite;
        options.game.crashStep = step;
        return options;
    }
    // What the actions change, as the disk holds it: the profile, the sound switch and the
    // rating's mark.
    Json Stored() const {
        std::ifstream in(Data() / "prefs.json");
        const Json file = Json::parse(in, nullptr, false);
        if (!file.is_object()) return "unreadable store";
        const auto text = [&](const char* key) { return file.contains(key) ? file[key] : Json(); };
        const Json profile = file.contains("PlayerData") ? Json::parse(file["PlayerData"].get<std::string>(), nullptr, false)
                                                         : Json();
        return Json{{"profile", profile}, {"Sound", text("Sound")}, {"Rated", text("Rated")}};
    }

    // The session, played here in full: each step's writes and what the disk holds after it.
    // The gold box's cell is read off the game when it turns gold; `byVideo` ends the gold box
    // with its video instead of its close.
    std::vector<Step> Play(bool byVideo, std::vector<int>& writes, std::vector<Json>& after) {
        std::vector<Step> steps = {
            {"start", {"wait 1"}},
            {"a settings switch", {"press Settings", "wait 1", "press SoundToggle"}, 1, true},
            {"settings closed", {"press SettingsClose", "wait 1"}, 0},
            {"the shop's unlock", {"press Skins", "wait 1", "press ShopUnlockRandom"}, 1, true},
            {"the unlock's reveal", {"wait 6"}, 0},
            {"the shop's video", {"press ShopReward", "wait 3", "press AdClose", "wait 0.5"}, 1, true},
            {"the shop left", {"press ShopBack", "wait 1", "press Play", "wait 0.5"}, 0},
            {"a level start", {"play 2", "wait 8"}, 1, true},
            {"the rank-up tap", {"tapcell 0 0 0", "wait 1.2"}},
            {"the rank-up's close", {"press RankUpClose", "wait 0.5"}, 0, true},
        };
        Step twenty{"twenty more boxes", {}};
        for (int n = 1; n <= 20; ++n) {
            twenty.commands.push_back(Tap(n));
            twenty.commands.push_back("frames 2");
        }
        steps.push_back(twenty);
        steps.push_back({"the gold box's tap", {}});  // its cell is known once it turns gold
        if (byVideo) {
            steps.push_back({"the gold box's video", {"press GoldBoxReward", "wait 3", "press AdClose", "wait 0.5"}, 1, true});
        } else {
            steps.push_back({"the gold box's close", {"press GoldBoxClose", "wait 0.5"}, 1, true});
        }
        // The rating asks after a won level 10 or later, once the next level is ready (not over
        // level 11's pinch hint: after level 11 then).
        steps.push_back({"level 11 won", {"play 11", "wait 2", "tapcell 0 0 0", "wait 1.5", "press WinNext", "wait 4"}});
        steps.push_back({"a rating star", {"press RatingStar4", "wait 1"}, 1, true});

        Reset();
        HeadlessRunner runner(Options());
        bool quit = false;
        for (Step& step : steps) {
            if (step.what == "the gold box's tap") {
                const Json state = Json::parse(runner.Execute("state", quit).dump());
                EXPECT_EQ(state["gold"].size(), 1u) << state["gold"];
                const int gold = state["gold"].empty() ? 21 : state["gold"][0].get<int>();
                step.commands = {Tap(gold), "wait 0.5"};
            }
            const int before = runner.game().StoreWrites();
            for (const std::string& command : step.commands) {
                EXPECT_TRUE(runner.Execute(command, quit)["ok"]) << step.what << ": " << command;
            }
            writes.push_back(runner.game().StoreWrites() - before);
            after.push_back(Stored());
        }
        return steps;
    }

    // Plays the commands in a child process that the store kills at its `write`-th write, at
    // `step` of it. True when the kill came.
    bool PlayUntilKilled(const std::vector<Step>& steps, int write, WriteStep step) const {
        std::string script;
        for (const Step& s : steps) {
            for (const std::string& command : s.commands) script += command + "\n";
        }
        const pid_t child = ::fork();
        if (child == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDERR_FILENO);
            std::istringstream in(script);
            std::ostringstream out;
            HeadlessRunner runner(Options(write, step));
            ::_exit(runner.Run(in, out));
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    ScratchDirectory dir;
};

int Coins(const Json& stored) { return stored["profile"].value("Coins", -1); }
int Owned(const Json& stored, const char* list) {
    const Json& items = stored["profile"][list];
    return std::accumulate(items.begin(), items.end(), 0, [](int sum, const Json& item) { return sum + item.get<int>(); });
}
}  // namespace

TEST_F(OutsidePlay, EachActionWritesOnceAndAKillAtItsWriteLeavesTheStoreBeforeOrAfterIt) {
    int tried = 0;
    for (const bool byVideo : {false, true}) {
        std::vector<int> writes;
        std::vector<Json> after;
        const std::vector<Step> steps = Play(byVideo, writes, after);
        ASSERT_EQ(writes.size(), steps.size());
        // The one-write table, and what each action is worth by the design's numbers.
        for (std::size_t i = 1; i < steps.size(); ++i) {
            if (steps[i].writes >= 0) {
                EXPECT_EQ(writes[i], steps[i].writes) << steps[i].what;
            }
        }
        const auto at = [&](const char* what) {
            for (std::size_t i = 0; i < steps.size(); ++i) {
                if (steps[i].what == what) return i;
            }
            ADD_FAILURE() << "no step " << what;
            return std::size_t(0);
        };
        EXPECT_EQ(after[at("a settings switch")]["Sound"], 0);
        EXPECT_EQ(Coins(after[at("the shop's unlock")]), 1300 - 600);
        EXPECT_EQ(Owned(after[at("the shop's unlock")], "Skins") + Owned(after[at("the shop's unlock")], "Trails"), 3);
        EXPECT_EQ(Coins(after[at("the shop's video")]), 700 + 200);
        EXPECT_EQ(Coins(after[at("the rank-up tap")]), 900 + 10);
        const std::size_t gold = at(byVideo ? "the gold box's video" : "the gold box's close");
        EXPECT_EQ(Coins(after[gold]) - Coins(after[gold - 1]), byVideo ? 50 : 25);
        EXPECT_TRUE(after[at("a rating star")]["Rated"].is_string());
        if (HasFailure()) return;

        // A kill at every write of every step of those actions.
        int write = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            for (int w = 1; w <= writes[i]; ++w) {
                ++write;
                if (!steps[i].crash || (byVideo && i < gold)) continue;  // the second session only for its video
                for (const WriteStep cut :
                     {WriteStep::Start, WriteStep::TemporaryWritten, WriteStep::TemporaryFlushed, WriteStep::Replaced}) {
                    SCOPED_TRACE(steps[i].what + " killed at its write " + std::to_string(w) + " (" + NameOf(cut) + ")");
                    Reset();
                    ASSERT_TRUE(PlayUntilKilled(steps, write, cut));
                    const Json stored = Stored();
                    EXPECT_TRUE(stored == after[i - 1] || stored == after[i])
                        << "on disk: " << stored << "\nbefore: " << after[i - 1] << "\nafter: " << after[i];
                    ++tried;
                }
            }
        }
    }
    EXPECT_GE(tried, 6 * 4);
    std::printf("kills at the writes of actions outside play: %d\n", tried);
}
