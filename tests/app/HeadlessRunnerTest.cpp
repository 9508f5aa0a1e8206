/*
 * Checks the line-driven runner at two levels. Its command-line parsing is tried on tables of
 * arguments, with no game started. Its commands are run against a game in a scratch data
 * directory, either as a whole script whose answers come back as one JSON value per line, or one
 * line at a time through Execute where a test has to reach into the store between commands. The
 * restart tests depend on order: a value is set, the game is ended cleanly or killed, and the same
 * directory is read again.
 */
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/ScratchDirectory.h"
#include "engine/store/KeyValueStore.h"

#include <fstream>
#include <sstream>

namespace {
// Everything but the data directory stays at its default, so what a test finds in the store is
// what it put in that directory itself.
RunnerOptions OptionsIn(const std::filesystem::path& dir) {
    RunnerOptions options;
    options.game.dataDir = dir;
    return options;
}

// Runs a script and returns every answer line parsed.
std::vector<nlohmann::json> RunScript(HeadlessRunner& runner, const std::string& script, int* status = nullptr) {
    std::istringstream in(script);
    std::ostringstream out;
    const int result = runner.Run(in, out);
    // The status is optional because some callers look only at the answers.
    if (status) *status = result;
    std::vector<nlohmann::json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // Parsing with exceptions off turns a malformed line into a discarded value. It is still
        // pushed, so the answers after it keep their indices and the check below reports the
        // offending text.
        answers.push_back(nlohmann::json::parse(line, nullptr, false));
        EXPECT_FALSE(answers.back().is_discarded()) << line;
    }
    return answers;
}
}  // namespace

TEST(HeadlessRunner, OptionsThatCannotBeUsedAreRefused) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // A value must parse whole and lie in range: a screen needs two sizes above zero, and a scale
    // must be a number above zero and below 40. A levels file has to exist, at most one script may
    // be named, and --crash-at takes a write number from 1 with an optional known step after a
    // colon.
    const Case cases[] = {
        {{}, true},
        {{"--data-dir", "/tmp/x", "--levels", PILLAR_SOURCE_DIR "/assets/levels.txt", "--screen", "720x1280", "--seed", "7",
          "script.txt"},
         true},
        {{"--levels", "/nonexistent/levels.txt"}, false},
        {{"--screen", "720"}, false},
        {{"--screen", "0x100"}, false},
        {{"--screen", "axb"}, false},
        {{"--scale", "2.625"}, true},
        {{"--scale", "0"}, false},
        {{"--scale", "nan"}, false},
        {{"--scale", "40"}, false},
        {{"--seed", "seven"}, false},
        {{"--seed"}, false},
        {{"--frobnicate"}, false},
        {{"one.txt", "two.txt"}, false},
        {{"--crash-at", "3"}, true},
        {{"--crash-at", "12:renamed"}, true},
        {{"--crash-at", "0"}, false},
        {{"--crash-at", "2:later"}, false},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so neither an option nor an error text carries over from the case
        // before.
        RunnerOptions options;
        std::string error;
        EXPECT_EQ(ParseRunnerOptions(c.args, options, error), c.ok) << testing::PrintToString(c.args);
        // The error text is filled exactly when the arguments are refused.
        EXPECT_EQ(error.empty(), c.ok) << error;
    }
}

TEST(HeadlessRunner, EveryLineGetsOneAnswerAndBadLinesDoNotStopTheRun) {
    // Declared before the runner and so destroyed after it: the directory must outlive the game
    // that works in it.
    ScratchDirectory dir;
    HeadlessRunner runner(OptionsIn(dir.Path()));
    int status = -1;
    const auto answers = RunScript(runner,
                                   "# a comment\n"
                                   "\n"
                                   "state\n"
                                   "dance now\n"
                                   "frames\n"
                                   "frames -3\n"
                                   "frames 2 abc\n"
                                   "wait forever\n"
                                   "setint Coins many\n"
                                   "frames 3 0.02\r\n"
                                   "state\n",
                                   &status);
    // Eleven lines go in, but the comment and the blank line get no answer, which leaves nine.
    ASSERT_EQ(answers.size(), 9u);
    EXPECT_TRUE(answers[0]["ok"]);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FALSE(answers[i]["ok"]) << answers[i];
        EXPECT_TRUE(answers[i]["error"].is_string());
    }
    // The line ended in \r\n, so a script with Windows line endings works too.
    EXPECT_TRUE(answers[7]["ok"]);
    // Only the three frames of the accepted line were run. "frames 2 abc" is refused as a whole;
    // had its first two frames run, this would be 5.
    EXPECT_EQ(answers[8]["frame"], 3);
    // One refused line is enough for status 1, even though the last lines succeeded.
    EXPECT_EQ(status, 1);
}

TEST(HeadlessRunner, StoredValuesSurviveARestart) {
    ScratchDirectory dir;
    HeadlessRunner runner(OptionsIn(dir.Path()));
    int status = -1;
    const auto answers = RunScript(runner,
                                   "setint Sound 0\n"
                                   "set Greeting hello  there\n"
                                   "restart kill\n"
                                   "get Sound\n"
                                   "get Greeting\n"
                                   "get Nothing\n"
                                   "quit\n"
                                   "get Sound\n",
                                   &status);
    ASSERT_EQ(answers.size(), 7u) << "nothing runs after quit";
    // Answers 0 to 2 belong to the two sets and the restart. A stored 0 comes back as 0, while a
    // key that was never set gives null, so the two can be told apart.
    EXPECT_EQ(answers[3]["value"], 0);
    // Both spaces survive: the value is the rest of the line, not words joined again.
    EXPECT_EQ(answers[4]["value"], "hello  there");
    EXPECT_TRUE(answers[5]["value"].is_null());
    EXPECT_EQ(status, 0);
}

TEST(HeadlessRunner, RestartKillKeepsOnlyWhatReachedTheDisk) {
    ScratchDirectory dir;
    HeadlessRunner runner(OptionsIn(dir.Path()));
    bool quit = false;
    // Changed in memory, never saved: a clean quit writes it on the way out, a kill loses it.
    runner.game().store().SetInt("Unsaved", 1);
    EXPECT_TRUE(runner.Execute("restart kill", quit)["ok"]);
    EXPECT_TRUE(runner.Execute("get Unsaved", quit)["value"].is_null());
    runner.game().store().SetInt("Unsaved", 2);
    EXPECT_TRUE(runner.Execute("restart", quit)["ok"]);
    EXPECT_EQ(runner.Execute("get Unsaved", quit)["value"], 2);
    // An unknown word after restart is refused rather than taken as a plain restart.
    EXPECT_FALSE(runner.Execute("restart gently", quit)["ok"]);
}

TEST(HeadlessRunner, CorruptStoreFileIsKeptAndTheGameStarts) {
    ScratchDirectory dir;
    const std::filesystem::path file = dir.Path() / "prefs.json";
    {
        // The inner scope closes the stream, so the broken text is on disk before the runner opens
        // the store.
        std::ofstream out(file);
        out << "{\"PlayerData\": \"{\\\"Coins\\\":";  // cut off mid-write by an old crash
    }
    HeadlessRunner runner(OptionsIn(dir.Path()));
    const auto answers = RunScript(runner, "state\nsetint Coins 3\n");
    EXPECT_TRUE(answers[0]["ok"]);
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        // Only the start of the name is compared, which leaves the store free to add a suffix.
        if (entry.path().filename().string().starts_with("prefs.json.unreadable")) keptAside = true;
    }
    EXPECT_TRUE(keptAside);
}

// The mode options (--headless, --screenshot FILE) are found wherever they stand among the
// others, and never taken from another option's value.
TEST(HeadlessRunner, ModeOptionsComeInAnyOrder) {
    using Args = std::vector<std::string>;
    struct Case {
        Args args;
        const char* mode;
        bool found;
        std::string file;  // for --screenshot
        Args rest;
    };
    // In "--data-dir --headless" the second word is the value of the first, so no mode is found
    // and the arguments stay as they were. A --screenshot that comes last, or is followed by
    // another option, is still found but with an empty file name, and the following option stays
    // in the rest.
    const Case cases[] = {
        {{"--headless", "s.txt"}, "--headless", true, "", {"s.txt"}},
        {{"--data-dir", "D", "--headless", "s.txt"}, "--headless", true, "", {"--data-dir", "D", "s.txt"}},
        {{"--data-dir", "--headless"}, "--headless", false, "", {"--data-dir", "--headless"}},
        {{"--data-dir", "D", "--screenshot", "F.png", "--frames", "3"},
         "--screenshot",
         true,
         "F.png",
         {"--data-dir", "D", "--frames", "3"}},
        {{"--screenshot", "F.png", "s.txt"}, "--screenshot", true, "F.png", {"s.txt"}},
        {{"--screen", "720x1280", "--screenshot"}, "--screenshot", true, "", {"--screen", "720x1280"}},
        {{"--screenshot", "--data-dir", "D"}, "--screenshot", true, "", {"--data-dir", "D"}},
        {{"--frames", "--screenshot"}, "--screenshot", false, "", {"--frames", "--screenshot"}},
    };
    for (const Case& c : cases) {
        // A copy, because TakeModeOption removes what it finds from the list it is given.
        Args args = c.args;
        // A starting value no case expects, so an empty file name in the result proves that it was
        // written.
        std::string file = "unset";
        const bool screenshot = std::string(c.mode) == "--screenshot";
        EXPECT_EQ(TakeModeOption(args, c.mode, screenshot ? &file : nullptr), c.found) << testing::PrintToString(c.args);
        EXPECT_EQ(args, c.rest) << testing::PrintToString(c.args);
        if (screenshot && c.found) {
            EXPECT_EQ(file, c.file) << testing::PrintToString(c.args);
        }
    }
}

// An answer stays short whatever the line: an unknown word or name is cut, and a run of frames
// is held to an hour of game time.
TEST(HeadlessRunner, ErrorsQuoteABoundedPartOfTheLineAndFramesAreBounded) {
    ScratchDirectory dir;
    HeadlessRunner runner(OptionsIn(dir.Path()));
    // About a million characters, far past the 200 an error may have.
    const std::string huge(1 << 20, 'x');
    for (const std::string& line : {huge, huge + " now", "press " + huge, "where " + huge}) {
        bool quit = false;
        const nlohmann::ordered_json answer = runner.Execute(line, quit);
        EXPECT_FALSE(answer["ok"]);
        const std::string error = answer["error"];
        EXPECT_LT(error.size(), 200u) << error.substr(0, 200);
        // The cut text must still show some of the offending word.
        EXPECT_NE(error.find("xxxx"), std::string::npos) << error;
    }
    struct Case {
        const char* line;
        bool ok;
    };
    // The limit is on game time, frames times step, and not on the count: 360001 frames of 0.01 s
    // make 3600.01 s and are refused, while 1000 frames of 0 s pass. With no step given, 216001
    // frames is one more than an hour holds at 60 a second.
    for (const Case c : {Case{"frames 360001 0.01", false}, Case{"frames 1000000 10", false}, Case{"frames 216001", false},
                         Case{"frames 3 10", true}, Case{"frames 1000 0", true}}) {
        bool quit = false;
        const nlohmann::ordered_json answer = runner.Execute(c.line, quit);
        EXPECT_EQ(answer["ok"], c.ok) << c.line << " -> " << answer.dump();
        if (!c.ok) {
            EXPECT_NE(answer["error"].get<std::string>().find("3600 seconds"), std::string::npos) << answer.dump();
        }
    }
}
