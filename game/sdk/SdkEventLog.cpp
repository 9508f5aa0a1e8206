/*
 * Records SDK events as JSON, one object per line, in a file and in a list of recent events in
 * memory. Append builds the line, passes its name and parameters through the redactions, writes it
 * and then keeps it. Write opens the file when first needed, and Rotate moves it aside once it
 * reaches the size limit. A failed open or write ends the file output for this object, but events
 * still reach the memory list.
 */
#include "sdk/SdkEventLog.h"

#include "engine/core/Log.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/Json.h"
#include "engine/time/Time.h"

#include <cerrno>
#include <cmath>
#include <system_error>

SdkEventLog::SdkEventLog(std::filesystem::path file, const TimeState* clock) : _file(std::move(file)), _clock(clock) {}

void SdkEventLog::Redact(std::string secret, std::string label) {
    // An empty secret would match at every position, and the replacing loop in Redacted would not
    // end.
    if (secret.empty()) return;
    _redactions.emplace_back(std::move(secret), std::move(label));
}

std::string SdkEventLog::Redacted(std::string text) const {
    for (const auto& [secret, label] : _redactions) {
        // The search resumes after the inserted label, so a label that contains its own secret is
        // not replaced again and the loop ends.
        for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + label.size())) {
            text.replace(at, secret.size(), label);
        }
    }
    return text;
}

// Rebuilds the value recursively, redacting object keys as well as strings at any depth; numbers,
// booleans and null are returned as they are.
nlohmann::ordered_json SdkEventLog::Redacted(const nlohmann::ordered_json& value) const {
    if (value.is_string()) return Redacted(value.get<std::string>());
    if (value.is_object()) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& item : value.items()) object[Redacted(item.key())] = Redacted(item.value());
        return object;
    }
    if (value.is_array()) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& item : value) array.push_back(Redacted(item));
        return array;
    }
    return value;
}

void SdkEventLog::Append(std::string_view service, std::string_view name, const nlohmann::ordered_json& parameters) {
    nlohmann::ordered_json line;
    // For example, 1.23456 seconds is stored as 1.235; without a clock the time is 0.
    line["time"] = _clock ? std::round(_clock->unscaledTime * 1000.0) / 1000.0 : 0.0;  // milliseconds
    line["service"] = std::string(service);
    line["name"] = Redacted(std::string(name));
    line["parameters"] = parameters.is_null() ? nlohmann::ordered_json::object() : Redacted(parameters);
    // Written before it is kept, because the next step moves the line away.
    Write(DumpJson(line));
    _recent.Add(std::move(line));
}

void SdkEventLog::Write(const std::string& line) {
    if (_file.empty() || _writeFailed) return;
    // The file may have gone from under the open stream (the data folder removed while the game
    // runs): the stream would go on writing into a file no one can reach. Start it again where
    // it belongs, as the store's next save puts the store back.
    std::error_code gone;
    // An error from the check itself does not count as a missing file, so the stream then stays
    // open.
    if (_out.is_open() && !std::filesystem::exists(_file, gone) && !gone) {
        _out.close();
        if (_file.has_parent_path()) EnsureDirectory(_file.parent_path());
    }
    if (!_out.is_open()) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(_file, error);
        // A file that does not exist yet gives an error here and counts as empty; an existing one
        // is continued from its present size.
        _fileBytes = error ? 0 : size;
        if (_fileBytes >= MAX_FILE_BYTES) Rotate();
        // Cleared so that an older error is not reported as the reason for this failure.
        errno = 0;
        // Rotate may just have opened the file, and opening an open stream again would put it in a
        // failed state.
        if (!_out.is_open()) _out.open(_file, std::ios::app | std::ios::binary);
        if (!_out) {
            const int reason = errno;
            _writeFailed = true;
            Log::Warn("event log: cannot open " + _file.string() + " (" +
                      (reason ? std::generic_category().message(reason) : std::string("unknown reason")) +
                      "); events are kept in memory only");
            return;
        }
    }
    _out << line << '\n';
    _out.flush();
    if (!_out) {
        _writeFailed = true;
        Log::Warn("event log: cannot write " + _file.string() + "; events are kept in memory only");
        return;
    }
    // The extra byte is the newline, which binary mode writes untranslated, so the count matches
    // the file. The limit is checked after writing, so a line is not split between two files.
    _fileBytes += line.size() + 1;
    if (_fileBytes >= MAX_FILE_BYTES) Rotate();
}

void SdkEventLog::Rotate() {
    if (_out.is_open()) _out.close();
    std::filesystem::path older = _file;
    older += ".1";
    std::error_code error;
    // Renaming replaces an earlier ".1" file, so a single older file is kept. The stream is closed
    // first, as some systems refuse to rename an open file.
    std::filesystem::rename(_file, older, error);
    if (error) {
        // Without room to move it, start afresh rather than let it grow without end.
        Log::Warn("event log: cannot move " + _file.string() + " aside (" + error.message() + "); it starts again");
        std::filesystem::remove(_file, error);
    }
    _fileBytes = 0;
    _out.open(_file, std::ios::trunc | std::ios::binary);
}

std::vector<nlohmann::ordered_json> SdkEventLog::TakeRecent() { return _recent.Take(); }
