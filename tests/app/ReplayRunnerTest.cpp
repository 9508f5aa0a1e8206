// Every level played is kept under replays/ and plays again to the same end: a level played by
// touches where the boxes are drawn (turned, pinched, with blocked taps) replays headless to the
// same board, moves and coins; a file that is not a sound recording is refused, naming why; a
// replay that parts from its recording names the first event where it does; and the recorder
// never adds a save of its own to a tap, nor makes a level's start wait on the disk.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/LevelRecorder.h"
#include "app/LevelRecording.h"
#include "app/RunnerCommands.h"
#include "app/RunnerSession.h"
#include "engine/LogCapture.h"
#include "engine/store/FileIo.h"
#include "tests/engine/ScratchDirectory.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
using Json = nlohmann::json;
namespace fs = std::filesystem;

// A row of three boxes with a cell between each (so a turned view keeps each one's centre in
// sight): Left, Right, Right. The middle box is blocked until the right one has gone.
constexpr const char* LINE = "1|5|1|50606";

std::string Text(const fs::path& file) {
    std::string error;
    return ReadFile(file, LevelRecording::MAX_BYTES, error).value_or("");
}

std::vector<fs::path> Recordings(RunnerSession& game) { return LevelRecorder::Files(game.dir().Path() / "replays"); }

// Level 12 (turns and pinches allowed) on the row above, at rest.
void StartRow(RunnerSession& game) {
    game.Must("wait 1");
    game.Must("press Play");
    game.Must("play 12");
    game.Must("wait 3");
    game.Must(std::string("buildline ") + LINE);
    game.Must("wait 3");
}

// One finger drags across the screen, a frame between moves: the pillar turns.
void Turn(RunnerSession& game, int dx) {
    game.Must("touch 0 down 300 1500");
    for (int i = 1; i <= 8; ++i) {
        game.Must("touch 0 move " + std::to_string(300 + dx * i / 8) + " 1500");
        game.Must("frames 1");
    }
    game.Must("touch 0 up " + std::to_string(300 + dx) + " 1500");
    game.Must("wait 0.5");
}

// Two fingers spread apart: the pillar zooms.
void Pinch(RunnerSession& game) {
    game.Must("touch 0 down 440 700");
    game.Must("touch 1 down 640 700");
    game.Must("frames 1");
    for (int i = 1; i <= 6; ++i) {
        game.Must("touch 0 move " + std::to_string(440 - 20 * i) + " 700");
        game.Must("touch 1 move " + std::to_string(640 + 20 * i) + " 700");
        game.Must("frames 1");
    }
    game.Must("touch 0 up 320 700");
    game.Must("touch 1 up 760 700");
    game.Must("wait 0.5");
}

// Plays the row to its win by touch: blocked taps on the middle box, a turn and a pinch between.
// `startMoves`: the moves it started with.
Json PlayRow(RunnerSession& game, int* startMoves = nullptr) {
    StartRow(game);
    const Json start = game.State();
    if (startMoves) *startMoves = start["moves"].get<int>();
    Turn(game, 60);
    EXPECT_NE(game.State()["rotation"], start["rotation"]) << "the drag turns the pillar";
    EXPECT_TRUE(game.TouchCell(2, 0, 0)["ok"]);  // blocked
    game.Must("wait 0.5");
    game.State();  // forget the events so far
    Pinch(game);
    const Json pinched = game.State()["events"];
    EXPECT_NE(std::find(pinched.begin(), pinched.end(), "OnZoom"), pinched.end()) << "the pinch zooms";
    EXPECT_TRUE(game.TouchCell(0, 0, 0)["ok"]);
    game.Must("wait 1");
    EXPECT_TRUE(game.TouchCell(2, 0, 0)["ok"]);  // still blocked
    game.Must("wait 0.5");
    Turn(game, -40);
    EXPECT_TRUE(game.TouchCell(4, 0, 0)["ok"]);
    game.Must("wait 1");
    EXPECT_TRUE(game.TouchCell(2, 0, 0)["ok"]);
    game.Must("wait 2");
    return game.State();
}
}  // namespace

TEST(ReplayRunner, ALevelPlayedByTouchReplaysToTheSameEnd) {
    RunnerSession game;
    int startMoves = 0;
    const Json played = PlayRow(game, &startMoves);
    ASSERT_EQ(played["state"], "Win");
    ASSERT_EQ(played["moves"].get<int>(), startMoves - 5) << "five taps, two of them blocked";
    const std::vector<fs::path> files = Recordings(game);
    ASSERT_FALSE(files.empty());
    const fs::path file = files.front();  // the newest: the row
    std::string error;
    const std::optional<LevelRecording> recording = ReadRecording(file.string(), error);
    ASSERT_TRUE(recording) << error;
    EXPECT_TRUE(recording->finished);
    EXPECT_EQ(recording->line, LINE);
    EXPECT_EQ(recording->level, 12);
    EXPECT_EQ(recording->end.coins, played["profile"]["Coins"].get<int>());

    const Json replayed = game.Do("replay " + file.string());
    ASSERT_TRUE(replayed["ok"]) << replayed;
    const Json end = game.State();
    for (const char* key : {"level", "state", "moves", "remain", "cells"}) EXPECT_EQ(end[key], played[key]) << key;
    EXPECT_EQ(end["profile"]["Coins"], played["profile"]["Coins"]);
    // The replay wrote nothing: the folder holds the same recordings, the profile on disk is the
    // player's own.
    EXPECT_EQ(Recordings(game), files);
    game.Must("restart");
    game.Must("wait 1");
    Json relaunched = game.State()["profile"];
    Json mine = played["profile"];
    relaunched.erase("currentLevelData");  // the relaunch has begun the next level
    mine.erase("currentLevelData");
    EXPECT_EQ(relaunched, mine);
}

TEST(ReplayRunner, AReplayThatPartsNamesTheFirstEventWhereItDoes) {
    RunnerSession game;
    PlayRow(game);
    const fs::path file = Recordings(game).front();
    std::string text = Text(file);
    // The first tap on the middle box is moved onto the left box: from there on the level differs.
    std::string error;
    std::optional<LevelRecording> recording = RecordingFromText(text, error);
    ASSERT_TRUE(recording) << error;
    std::size_t firstCheck = 0;
    while (firstCheck < recording->events.size() && recording->events[firstCheck].kind != ReplayEvent::Kind::Check) ++firstCheck;
    ASSERT_LT(firstCheck, recording->events.size());
    recording->events[firstCheck].check.remain -= 1;  // as if the blocked tap had freed a box
    const fs::path altered = game.dir().Path() / "altered.json";
    ScratchDirectory::Write(altered, RecordingToText(*recording));
    const Json answer = game.Do("replay " + altered.string());
    ASSERT_FALSE(answer["ok"]);
    const std::string message = answer["error"];
    EXPECT_NE(message.find("event " + std::to_string(firstCheck)), std::string::npos) << message;
    EXPECT_NE(message.find("boxes"), std::string::npos) << message;
}

TEST(ReplayRunner, ADamagedFileIsRefusedClearly) {
    RunnerSession game;
    PlayRow(game);
    const std::string good = Text(Recordings(game).front());
    ASSERT_FALSE(good.empty());
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    std::string badTouch = good;
    badTouch.replace(badTouch.find("\"down\""), 6, "\"slap\"");
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "not a JSON object"},
        {"not a recording", "{\"level\": 3}", "not a recording"},
        {"another version", "{\"replay\": 9}", "version 9"},
        {"an unknown event", badTouch, "event "},
        {"too deep", std::string(5000, '[') + std::string(5000, ']'), "nests deeper"},
        {"too large", std::string(LevelRecording::MAX_BYTES + 1, ' '), "larger than"},
    };
    for (const Case& c : cases) {
        const fs::path file = game.dir().Path() / "damaged.json";
        ScratchDirectory::Write(file, c.text);
        const Json answer = game.Do("replay " + file.string());
        ASSERT_FALSE(answer["ok"]) << c.name;
        const std::string message = answer["error"];
        EXPECT_NE(message.find("damaged.json"), std::string::npos) << c.name << ": " << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
        EXPECT_TRUE(game.State()["ok"]) << c.name << ": the game goes on";
    }
    EXPECT_FALSE(game.Do("replay " + (game.dir().Path() / "none.json").string())["ok"]);
}

TEST(ReplayRunner, TheRecorderWritesAtTheLevelsEndAndInTheBackgroundNeverOnATap) {
    RunnerSession game;
    StartRow(game);
    const std::size_t before = Recordings(game).size();
    const int writes = game.runner().game().StoreWrites();
    game.TouchCell(2, 0, 0);  // blocked
    game.Must("wait 0.5");
    game.TouchCell(0, 0, 0);
    game.Must("wait 1");
    EXPECT_EQ(game.runner().game().StoreWrites(), writes + 2) << "a tap is one write, the recorder adds none";
    const std::vector<fs::path> files = Recordings(game);
    ASSERT_EQ(files.size(), before) << "nothing recorded is written while the level goes on";

    // To the background: the level so far is written, as it stands.
    game.Must("focus 0");
    const std::vector<fs::path> written = Recordings(game);
    ASSERT_EQ(written.size(), before + 1);
    std::string error;
    const std::optional<LevelRecording> partial = ReadRecording(written.front().string(), error);
    ASSERT_TRUE(partial) << error;
    EXPECT_FALSE(partial->finished);
    const Json now = game.State();
    EXPECT_EQ(partial->end.moves, now["moves"].get<int>());
    EXPECT_EQ(partial->endCells, now["cells"].get<std::string>());
    game.Must("focus 1");
    // A replay of it ends where it was written.
    EXPECT_TRUE(game.Do("replay " + written.front().string())["ok"]);
}

TEST(ReplayRunner, TheNewestTwentyAreKeptAndADamagedOneIsSkippedWithAWarning) {
    RunnerSession game;
    game.Must("wait 1");
    game.Must("press Play");
    for (int i = 0; i < LevelRecorder::KEEP + 3; ++i) {
        game.Must(std::string("buildline ") + LINE);  // each start leaves the level before it
        game.Must("frames 2");
    }
    const std::vector<fs::path> files = Recordings(game);
    ASSERT_EQ(files.size(), static_cast<std::size_t>(LevelRecorder::KEEP));
    EXPECT_EQ(files.back().filename().string().substr(0, 6), "000004") << "the oldest went";
    ScratchDirectory::Write(files.front(), "{not json");
    LogCapture log;
    const std::optional<fs::path> newest = LevelRecorder::Newest(game.dir().Path() / "replays");
    ASSERT_TRUE(newest);
    EXPECT_EQ(*newest, files[1]);
    EXPECT_TRUE(log.Contains("skipped")) << "the damaged one is named in a warning";
}

TEST(ReplayRunner, WhereThePlatformOffersFilesThePausePanelOffersTheLevelsRecording) {
    struct Offered {
        std::string name;
        std::string text;
    };
    std::vector<Offered> offered;
    {
        RunnerOptions options;
        options.game.offerFile = [&offered](const std::string& name, const std::string& text) {
            offered.push_back({name, text});
        };
        RunnerSession game(options);
        StartRow(game);
        game.TouchCell(2, 0, 0);  // blocked
        game.Must("wait 0.5");
        game.Must("press PauseButton");
        game.Must("wait 1");
        const Json buttons = game.State()["buttons"];
        ASSERT_NE(std::find(buttons.begin(), buttons.end(), "PauseReplay"), buttons.end()) << buttons;
        game.Must("press PauseReplay");
        ASSERT_EQ(offered.size(), 1u);
        EXPECT_EQ(offered[0].name.substr(6), "-level-12.json");
        std::string error;
        const std::optional<LevelRecording> recording = RecordingFromText(offered[0].text, error);
        ASSERT_TRUE(recording) << error;
        EXPECT_EQ(recording->line, LINE);
        EXPECT_EQ(recording->end.moves, game.State()["moves"].get<int>()) << "as far as the level went";
    }

    // Without a way to hand files over (the window, the runner) the panel has no such button.
    RunnerSession plain;
    StartRow(plain);
    plain.Must("press PauseButton");
    plain.Must("wait 1");
    const Json plainButtons = plain.State()["buttons"];
    EXPECT_EQ(std::find(plainButtons.begin(), plainButtons.end(), "PauseReplay"), plainButtons.end());
}

// A level's start hands the recording of the level it replaces to the recorder's writer and goes
// on: with that write held at its first step (a phone's slow storage), the start's frames still
// run, and the file is whole on disk once the writer is flushed; the end of the game writes the
// level under way.
TEST(ReplayRunner, ALevelStartNeverWaitsOnTheDiskForTheLevelBefore) {
    ScratchDirectory data;
    const fs::path folder = data.Path() / LevelRecorder::FOLDER;
    const std::thread::id frameThread = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    std::vector<std::thread::id> writers;
    GameOptions options;
    options.dataDir = data.Path();
    options.replayWriteHook = [&](WriteStep step) {
        std::unique_lock<std::mutex> lock(mutex);
        if (step == WriteStep::Start) writers.push_back(std::this_thread::get_id());
        // Held only off the frame's thread: a write made on it would otherwise hang the test.
        if (std::this_thread::get_id() != frameThread) changed.wait(lock, [&] { return released; });
        return true;
    };
    {
        Game game(options);
        auto must = [&game](std::string_view command, std::vector<std::string_view> args) {
            const auto answer = ExecuteGameCommand(game, command, args);
            ASSERT_TRUE(answer && answer->value("ok", false)) << command << ": " << (answer ? answer->dump() : "unknown");
        };
        auto frames = [&game](int count) {
            for (int i = 0; i < count; ++i) game.Frame(1.0f / 60.0f);
        };
        frames(60);
        must("press", {"Play"});
        must("buildline", {LINE});
        frames(2);
        must("buildline", {LINE});  // leaves the level before
        frames(2);
        EXPECT_TRUE(LevelRecorder::Files(folder).empty()) << "the level left was written on the frame's thread";
        {
            const std::lock_guard<std::mutex> lock(mutex);
            released = true;
        }
        changed.notify_all();
        game.FlushRecordings();
        const std::vector<fs::path> files = LevelRecorder::Files(folder);
        ASSERT_GE(files.size(), 1u);
        std::string error;
        const std::optional<LevelRecording> left = ReadRecording(files.front().string(), error);
        ASSERT_TRUE(left) << error;
        EXPECT_EQ(left->endState, "Left");
        EXPECT_EQ(left->line, LINE);
        const std::lock_guard<std::mutex> lock(mutex);
        ASSERT_FALSE(writers.empty());
        for (const std::thread::id writer : writers) EXPECT_NE(writer, frameThread);
    }
    const std::size_t afterLeft = LevelRecorder::Files(data.Path() / LevelRecorder::FOLDER).size();
    EXPECT_GE(afterLeft, 2u) << "the end of the game writes the level under way";
}
