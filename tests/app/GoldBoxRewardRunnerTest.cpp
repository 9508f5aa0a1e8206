// A gold box is paid once, whenever the game ends: closed cleanly or killed while its popup is
// up, the next start pays it; killed at any write of the session, the box is paid exactly when it
// was spent.
#include <gtest/gtest.h>

#include "progression/GameManager.h"
#include "tests/app/RunnerSession.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

// Four boxes in a row that leave upwards: box n is in cell (n, 0, 0).
constexpr const char* LEVELS = "1|4|1|2222\n1|4|1|2222\n";

RunnerOptions Options(const std::filesystem::path& dir, int crashWrite = 0, WriteStep step = WriteStep::Start) {
    RunnerOptions options;
    options.game.dataDir = dir / "data";
    options.game.levelsFile = dir / "levels.txt";
    options.game.crashWrite = crashWrite;
    options.game.crashStep = step;
    return options;
}

Json Answer(HeadlessRunner& runner, const std::string& line) {
    bool quit = false;
    return Json::parse(runner.Execute(line, quit).dump());
}

// Into level 1; the next freed box turns another gold, and a finger taps the gold box: its popup
// opens. Answers the gold box's cell.
int OpenGoldBox(HeadlessRunner& runner) {
    for (const char* line : {"wait 1", "press Play", "wait 3"}) Answer(runner, line);
    GameManager::Instance()->currentNumBoxGold = GameManager::NUM_BOX_GOLD_BOX - 1;
    Answer(runner, "tapcell 0 0 0");
    Answer(runner, "wait 0.5");
    const Json gold = Answer(runner, "state")["gold"];
    if (gold.size() != 1) return -1;
    const int cell = gold[0];
    Answer(runner, "tapcell " + std::to_string(cell) + " 0 0");
    Answer(runner, "wait 1.5");
    return cell;
}

void CloseGoldBox(HeadlessRunner& runner) {
    Answer(runner, "press GoldBoxClose");
    Answer(runner, "wait 0.5");
}

struct Fixture {
    Fixture() {
        ScratchDirectory::Write(dir.Path() / "levels.txt", LEVELS);
        Reset();
    }
    void Reset() const {
        std::filesystem::remove_all(dir.Path() / "data");
        std::filesystem::create_directory(dir.Path() / "data");
    }
    ScratchDirectory dir;
};
}  // namespace

TEST(GoldBoxReward, AGameEndedWithThePopupUpPaysTheBoxAtItsNextStartOnce) {
    struct Case {
        const char* what;
        const char* end;  // how the game ends
        bool closed;      // the popup closed (and paid) before it ends
    };
    const Case cases[] = {
        {"restart with the popup up", "restart", false},
        {"restart kill with the popup up", "restart kill", false},
        {"restart kill after CLOSE", "restart kill", true},
        {"restart after CLOSE", "restart", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Fixture fixture;
        HeadlessRunner runner(Options(fixture.dir.Path()));
        const int gold = OpenGoldBox(runner);
        ASSERT_GE(gold, 0);
        Json state = Answer(runner, "state");
        ASSERT_EQ(state["screens"], Json::array({"InLevelDisplay", "PopupGoldBox"}));
        ASSERT_EQ(state["cells"].get<std::string>()[static_cast<std::size_t>(gold)], '0') << "the box is spent";
        ASSERT_EQ(state["profile"]["Coins"], 0);
        if (c.closed) CloseGoldBox(runner);
        Answer(runner, c.end);
        Answer(runner, "wait 1.5");
        state = Answer(runner, "state");
        EXPECT_EQ(state["profile"]["Coins"], GameManager::COIN_GOLD_BOX);
        EXPECT_EQ(state["cells"].get<std::string>()[static_cast<std::size_t>(gold)], '0');
        EXPECT_EQ(Answer(runner, "get GoldBoxOwed")["value"], nullptr);
        Answer(runner, "restart kill");
        Answer(runner, "wait 1.5");
        EXPECT_EQ(Answer(runner, "state")["profile"]["Coins"], GameManager::COIN_GOLD_BOX) << "paid once";
    }
}

// Killed at every write of the session (the start, the tap that turns a box gold, the tap on the
// gold box, its payment) and at every step of that write: once the game has started again, the
// gold box is paid when it was spent and not when it was not, and a second start pays nothing more.
TEST(GoldBoxReward, AKillAtAnyWritePaysTheBoxOnlyWhenItWasSpentAndOnce) {
    const Fixture fixture;
    int gold = -1;
    {
        HeadlessRunner runner(Options(fixture.dir.Path()));
        gold = OpenGoldBox(runner);
        CloseGoldBox(runner);
    }
    ASSERT_GE(gold, 0);
    int tried = 0;
    for (const WriteStep step : {WriteStep::Start, WriteStep::TemporaryWritten, WriteStep::TemporaryFlushed, WriteStep::Replaced}) {
        for (int write = 1; write <= 20; ++write) {
            fixture.Reset();
            const pid_t child = ::fork();
            if (child == 0) {
                const int quiet = ::open("/dev/null", O_WRONLY);
                ::dup2(quiet, STDERR_FILENO);
                ::dup2(quiet, STDOUT_FILENO);
                HeadlessRunner runner(Options(fixture.dir.Path(), write, step));
                OpenGoldBox(runner);
                CloseGoldBox(runner);
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(child, &status, 0);
            if (!WIFSIGNALED(status)) break;  // the session made fewer writes
            ++tried;
            SCOPED_TRACE("killed at write " + std::to_string(write) + " (" + NameOf(step) + ")");
            HeadlessRunner runner(Options(fixture.dir.Path()));
            Answer(runner, "wait 1.5");
            const Json state = Answer(runner, "state");
            const std::string cells = state["cells"];
            const bool spent = cells.size() == 4 && cells[static_cast<std::size_t>(gold)] == '0';
            EXPECT_EQ(state["profile"]["Coins"], spent ? GameManager::COIN_GOLD_BOX : 0) << cells;
            Answer(runner, "restart kill");
            Answer(runner, "wait 1.5");
            EXPECT_EQ(Answer(runner, "state")["profile"]["Coins"], spent ? GameManager::COIN_GOLD_BOX : 0);
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GE(tried, 16);
}
