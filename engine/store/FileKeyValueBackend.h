#pragma once
// Keeps the store as one JSON object in a file of the data directory, e.g.
//     {"PlayerData": "{...}", "Sound": 1, "Volume": 0.5}
//
// Saving replaces the file atomically (WriteFileAtomically), so a crash leaves the old or the new
// store, never a torn one. The game writes in the background (WriteInBackground): Save then hands
// the values to a writer thread and returns at once, and Flush waits for the writes.
//
// A missing file is an empty store. A file the system will not let the game read (no permission,
// an I/O error, a folder or a device in its place) is left exactly as it is: the store starts
// empty, SaveProblem says why, and Save refuses to write over it for as long as it is there, so
// it comes back at the next start that can read it. Content that was read and is no store (not a
// JSON object, or larger than MAX_FILE_BYTES) is kept aside as "<file>.unreadable-<n>" (the first
// unused n, so no earlier one is ever overwritten) and the store starts empty, with a log line.
// Values of another shape inside a good file are skipped with a log line, and a copy of that file
// is kept as "<file>.partly-read-<n>", so the next save loses nothing for good. While a file that
// needs keeping cannot be kept aside, Save refuses to write over it too.
#include "engine/store/FileIo.h"
#include "engine/store/IKeyValueBackend.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

class SaveWriter;

class FileKeyValueBackend : public IKeyValueBackend {
public:
    static constexpr const char* DEFAULT_FILE_NAME = "prefs.json";
    // Far more than the profile, its level in progress and the texts kept aside need; a larger
    // file is not the game's store and is kept aside unread.
    static constexpr std::size_t MAX_FILE_BYTES = 16u << 20;

    explicit FileKeyValueBackend(std::filesystem::path directory, const std::string& fileName = DEFAULT_FILE_NAME);
    ~FileKeyValueBackend() override;  // waits for the writes handed over

    // From now on Save only hands the values to a writer thread of this backend (see SaveWriter):
    // a save that comes while one is being written waits for it, and only the newest waiting
    // one is written. Until then every Save writes before it returns.
    void WriteInBackground();

    // Waits for the writes handed over first, so it never reads an older store than was saved.
    KeyValueMap Load() override;
    // Creates the directory when missing. In the background it answers false only for a file it
    // will not save over; a write that fails later says why in the log, and Flush answers false.
    bool Save(const KeyValueMap& values) override;
    bool Flush() override;
    // Why saves do not reach the disk: the last write's failure in the system's words ("No
    // space left on device"), or the store file that must not be written over; nothing once a
    // write succeeded.
    std::optional<std::string> SaveProblem() const override;

    const std::filesystem::path& FilePath() const { return _file; }
    // The temporary file this backend writes before each rename (see TemporaryPathFor); Load
    // removes those that writers no longer running left behind.
    const std::filesystem::path& TemporaryPath() const { return _temporary; }

    // For tests: called at every step of every write (see WriteFileAtomically), on the thread
    // that writes. Set it before the first save.
    void SetWriteHook(AtomicWriteHook hook) { _writeHook = std::move(hook); }
    // For crash tests, off unless set: the `write`-th save from now (1 for the next) ends the
    // process as a kill would when its write reaches `step`, with nothing more written and no
    // clean-up. That save waits for the writes before it and is written at once, never replaced
    // by a newer one, so a crash point names the same save in every run.
    void SetCrashPoint(int write, WriteStep step);
    // Saves handed to the write path since the backend was made: each is written, unless a newer
    // one took its place while it waited. Crash points count these.
    int SaveCount() const { return _saves; }
    // Writes made, done or failed (fewer than the saves when newer saves replaced waiting ones).
    int WriteCount() const;

    // The bytes Save writes for `values`; benchmarks compare it against a bare write.
    static std::string Serialize(const KeyValueMap& values);

private:
    bool Write(const KeyValueMap& values, bool crashHere);
    KeyValueMap Parse(const std::string& bytes);
    // Moves the unreadable file out of the way; when it cannot, saving stays off so it is not lost.
    void KeepAside(const std::string& reason);
    // No save until the file is gone from where the store goes; `reason` is the SaveProblem.
    void Block(const std::string& reason);
    // "<file>.<why>-<n>" for the first n that names nothing yet; empty, with `reason`, when none
    // can be found.
    std::filesystem::path UnusedAsideName(const std::string& why, std::string& reason) const;
    void SetProblem(std::optional<std::string> problem);

    std::filesystem::path _directory;
    std::filesystem::path _file;
    std::filesystem::path _temporary;
    AtomicWriteHook _writeHook;
    std::unique_ptr<SaveWriter> _writer;
    int _saves = 0;
    int _writtenHere = 0;  // writes made on the caller's thread
    int _crashWrite = 0;   // 0: no crash point
    WriteStep _crashStep = WriteStep::Start;
    bool _saveBlocked = false;
    mutable std::mutex _problemMutex;  // the writer thread sets the problem, the frame reads it
    std::optional<std::string> _problem;
};
