#include "engine/store/FileKeyValueBackend.h"

#include "engine/core/Log.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/Json.h"
#include "engine/store/SaveWriter.h"

#include <system_error>
#include <utility>

namespace {
// Whether anything, even a dangling link, has this name. Absence is an answer, not an error.
bool Exists(const std::filesystem::path& path, std::error_code& error) {
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) error.clear();
    // False with `error` set means the answer is unknown, so callers have to look at both.
    return std::filesystem::exists(status);
}
}  // namespace

FileKeyValueBackend::FileKeyValueBackend(std::filesystem::path directory, const std::string& fileName)
    : _directory(std::move(directory)),
      _file(_directory / fileName),
      _temporary(TemporaryPathFor(_file, reinterpret_cast<std::uintptr_t>(this))) {}

// The writer goes first: its thread ends once what it holds is written, while every field it
// writes with is still here.
FileKeyValueBackend::~FileKeyValueBackend() { _writer.reset(); }

void FileKeyValueBackend::WriteInBackground() {
    if (_writer) return;
    _writer = std::make_unique<SaveWriter>([this](const KeyValueMap& values) {
        if (Write(values, false)) return true;
        Logs::Warn("key-value store: a save did not reach", _file.string() + "; the next save tries again");
        return false;
    });
}

KeyValueMap FileKeyValueBackend::Load() {
    Flush();
    _saveBlocked = false;
    SetProblem(std::nullopt);
    RemoveLeftoverTemporaries(_file);
    std::error_code error;
    if (!Exists(_file, error) && !error) return {};
    // The system would not let the file be looked at or read (permission, an I/O error, a folder
    // in its place): the profile may well be whole. It stays as it is, and nothing is saved over
    // it, so it comes back once it can be read.
    std::string reason = error.message();
    bool tooLarge = false;
    if (!error) {
        if (const std::optional<std::string> bytes = ReadFile(_file, MAX_FILE_BYTES, reason, &tooLarge)) return Parse(*bytes);
    }
    if (tooLarge) {
        KeepAside("cannot be read (" + reason + ")");
        return {};
    }
    Logs::Warn("key-value store:", _file.string(), "cannot be read (" + reason + "); it is left as it is and",
               "nothing is saved over it: the game starts without the progress it holds");
    Block(_file.filename().string() + ": " + reason);
    return {};
}

KeyValueMap FileKeyValueBackend::Parse(const std::string& bytes) {
    KeyValueText read = KeyValueMapFromText(bytes, _file.string());
    if (read.status == KeyValueText::Status::Unreadable) {
        KeepAside(read.reason);
        return {};
    }
    if (read.status == KeyValueText::Status::PartlyRead) {
        std::string reason;
        const std::filesystem::path copy = UnusedAsideName("partly-read", reason);
        std::error_code error;
        if (!copy.empty() && std::filesystem::copy_file(_file, copy, error) && !error) {
            Logs::Warn("key-value store: the file as it was is kept as", copy.string());
        } else {
            if (error) reason = error.message();
            Logs::Warn("key-value store: could not keep a copy of", _file.string(), "(" + reason + ") - not saving over it");
            Block(_file.filename().string() + " could not be copied: " + reason);
        }
    }
    return std::move(read.values);
}

void FileKeyValueBackend::KeepAside(const std::string& reason) {
    std::string why;
    const std::filesystem::path aside = UnusedAsideName("unreadable", why);
    std::error_code error;
    if (!aside.empty()) std::filesystem::rename(_file, aside, error);
    if (aside.empty() || error) {
        if (error) why = error.message();
        Logs::Warn("key-value store:", _file.string(),
                   reason + "; it could not be moved aside (" + why +
                       "), so the game starts with an empty store and will not save over it");
        Block(_file.filename().string() + " could not be moved aside: " + why);
        return;
    }
    Logs::Warn("key-value store:", _file.string(), reason + "; kept as", aside.string() + ",", "starting with an empty store");
}

void FileKeyValueBackend::Block(const std::string& reason) {
    _saveBlocked = true;
    SetProblem(reason);
}

std::filesystem::path FileKeyValueBackend::UnusedAsideName(const std::string& why, std::string& reason) const {
    for (int n = 1; n <= 100000; ++n) {
        std::filesystem::path candidate = _file;
        candidate += "." + why + "-" + std::to_string(n);
        std::error_code error;
        const bool taken = Exists(candidate, error);
        if (error) {
            reason = error.message();
            return {};
        }
        if (!taken) return candidate;
    }
    reason = "every name up to " + why + "-100000 is taken";
    return {};
}

std::string FileKeyValueBackend::Serialize(const KeyValueMap& values) { return KeyValueMapToText(values); }

bool FileKeyValueBackend::Save(const KeyValueMap& values) {
    // Saving is safe again once the file that must not be lost is no longer where the store goes
    // (the player moved it away); until then no save may replace it.
    if (_saveBlocked) {
        std::error_code error;
        if (Exists(_file, error) || error) {
            Logs::Warn("key-value store: not saving over", _file.string(), "which could not be read or kept aside");
            return false;
        }
        _saveBlocked = false;
    }
    const bool crashHere = ++_saves == _crashWrite;
    if (_writer && !crashHere) {
        _writer->Hand(values);
        return true;
    }
    // A crash point's save is written here, after the saves before it, so the same save is cut
    // in every run, whatever the writer thread had reached.
    if (_writer) _writer->Flush();
    ++_writtenHere;
    return Write(values, crashHere);
}

bool FileKeyValueBackend::Flush() { return _writer ? _writer->Flush() : true; }

// Adds both paths, as saves may be written here before the writer exists and at a crash point
// after.
int FileKeyValueBackend::WriteCount() const { return _writtenHere + (_writer ? _writer->Written() : 0); }

bool FileKeyValueBackend::Write(const KeyValueMap& values, bool crashHere) {
    std::string reason;
    bool ok = EnsureDirectory(_directory, &reason);
    if (ok) {
        const std::string bytes = Serialize(values);
        const AtomicWriteHook crash = [this](WriteStep step) {
            if (step == _crashStep) EndProcessAbruptly();
            return !_writeHook || _writeHook(step);
        };
        ok = WriteFileAtomically(_file, bytes, crashHere ? crash : _writeHook, _temporary, &reason);
    }
    if (ok) SetProblem(std::nullopt);
    else SetProblem(reason.empty() ? std::string("the write was stopped") : reason);
    return ok;
}

void FileKeyValueBackend::SetProblem(std::optional<std::string> problem) {
    const std::lock_guard<std::mutex> lock(_problemMutex);
    _problem = std::move(problem);
}

std::optional<std::string> FileKeyValueBackend::SaveProblem() const {
    const std::lock_guard<std::mutex> lock(_problemMutex);
    return _problem;
}

void FileKeyValueBackend::SetCrashPoint(int write, WriteStep step) {
    // Turns a count from now into an absolute save number: after 3 saves, a `write` of 1 gives 4,
    // the next save. Zero or less switches the crash point off.
    _crashWrite = write > 0 ? _saves + write : 0;
    _crashStep = step;
}
