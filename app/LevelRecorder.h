#pragma once
// Records each level played into replays/ in the data folder (LevelRecording says what a file
// holds), keeping the newest KEEP files. A recording starts when a level begins loading and is
// written when the level is won or lost, when another level replaces it, when the game goes to
// the background and when it ends; never on a tap of its own, so a move still costs one save.
// The files are written on a thread of their own, in order, each by the crash-safe atomic write,
// so a level's start never waits on the disk for the level before it.
#include "app/LevelRecording.h"
#include "engine/store/WriterThread.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class Game;
class Scene;

// What the level in the scene shows now, with its board's digits; nothing without a level.
std::optional<ReplayCheck> ObserveLevel(Scene& scene, std::string* cells = nullptr);

class LevelRecorder {
public:
    static constexpr int KEEP = 20;
    static constexpr const char* FOLDER = "replays";

    LevelRecorder(Game& game, std::filesystem::path folder);
    ~LevelRecorder();
    LevelRecorder(const LevelRecorder&) = delete;
    LevelRecorder& operator=(const LevelRecorder&) = delete;

    // Game::Frame calls these around each frame, with the steps the frame runs on.
    void BeforeFrame(std::int64_t dtMicros, std::int64_t realMicros);
    void AfterFrame();
    // Writes the level under way as it stands (the game is ending).
    void WriteNow();
    // From now on nothing is written (a killed process).
    void StopWriting() { _stopped = true; }
    // Waits until every recording handed to the writer is on disk (or has failed, with a
    // warning). The destructor waits too.
    void Flush() { _writer.Flush(); }

    // The recordings in the folder, newest first (by their number; unread).
    static std::vector<std::filesystem::path> Files(const std::filesystem::path& folder);
    // The newest recording that reads, or nothing; each damaged file on the way is skipped with a
    // warning.
    static std::optional<std::filesystem::path> Newest(const std::filesystem::path& folder);
    const std::filesystem::path& folder() const { return _folder; }
    // The file of the level under way or the last one written; empty before any.
    const std::filesystem::path& currentFile() const { return _file; }

private:
    void OnLevelBegins(int level);
    void Begin();
    void Add(const ReplayEvent& event);
    void Observe();
    void Finish(bool finished);
    void Write(LevelRecording take);

    Game& _game;
    std::filesystem::path _folder;
    std::filesystem::path _file;
    int _nextNumber = 1;
    bool _stopped = false;
    bool _pending = false;  // a level began loading; its start is taken at the next frame edge
    bool _recording = false;
    LevelRecording _take;
    std::size_t _eventBytes = 0;
    std::optional<ReplayCheck> _last;
    WriterThread _writer;  // last: it ends, having written what waits, before anything above goes
};
