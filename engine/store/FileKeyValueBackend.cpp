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
    RemoveLeftoverTemporaries(_file);
    std::error_code error;
    if (!Exists(_file, error) && !error) return {};
    std::string reason = error.message();
    if (!error) {
        if (const std::optional<std::string> bytes = ReadFile(_file, MAX_FILE_BYTES, reason)) return Parse(*bytes);
    }
    KeepAside("cannot be read (" + reason + ")");
    return {};
}

KeyValueMap FileKeyValueBackend::Parse(const std::string& bytes) {
    KeyValueText read = KeyValueMapFromText(bytes, _file.string());
    if (read.status == KeyValueText::Status::Unreadable) {
        KeepAside(read.reason);
        return {};
    }
    if (read.status == KeyValueText::Status::PartlyRead) {
        const std::filesystem::path copy = UnusedAsideName("partly-read");
        std::error_code error;
        if (!copy.empty() && std::filesystem::copy_file(_file, copy, error) && !error) {
            Logs::Warn("key-value store: the file as it was is kept as", copy.string());
        } else {
            Logs::Warn("key-value store: could not keep a copy of", _file.string(), "- not saving over it");
            _saveBlocked = true;
        }
    }
    return std::move(read.values);
}

void FileKeyValueBackend::KeepAside(const std::string& reason) {
    const std::filesystem::path aside = UnusedAsideName("unreadable");
    std::error_code error;
    if (!aside.empty()) std::filesystem::rename(_file, aside, error);
    if (aside.empty() || error) {
        Logs::Warn("key-value store:", _file.string(), reason + "; it could not be moved aside (" +
                   (error ? error.message() : std::string("no free name")) + "), so the game starts with",
                   "an empty store and will not save over it");
        _saveBlocked = true;
        return;
    }
    Logs::Warn("key-value store:", _file.string(), reason + "; kept as", aside.string() + ",",
               "starting with an empty store");
}

std::filesystem::path FileKeyValueBackend::UnusedAsideName(const std::string& why) const {
    for (int n = 1; n <= 100000; ++n) {
        std::filesystem::path candidate = _file;
        candidate += "." + why + "-" + std::to_string(n);
        std::error_code error;
        const bool taken = Exists(candidate, error);
        if (error) return {};
        if (!taken) return candidate;
    }
    return {};
}

std::string FileKeyValueBackend::Serialize(const KeyValueMap& values) { return KeyValueMapToText(values); }

bool FileKeyValueBackend::Save(const KeyValueMap& values) {
    if (_saveBlocked) {
        Logs::Warn("key-value store: not saving over", _file.string(), "which could not be kept aside");
        return false;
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

int FileKeyValueBackend::WriteCount() const { return _writtenHere + (_writer ? _writer->Written() : 0); }

bool FileKeyValueBackend::Write(const KeyValueMap& values, bool crashHere) {
    if (!EnsureDirectory(_directory)) return false;
    const std::string bytes = Serialize(values);
    if (!crashHere) return WriteFileAtomically(_file, bytes, _writeHook, _temporary);
    return WriteFileAtomically(_file, bytes, [this](WriteStep step) {
        if (step == _crashStep) EndProcessAbruptly();
        return !_writeHook || _writeHook(step);
    }, _temporary);
}

void FileKeyValueBackend::SetCrashPoint(int write, WriteStep step) {
    _crashWrite = write > 0 ? _saves + write : 0;
    _crashStep = step;
}
