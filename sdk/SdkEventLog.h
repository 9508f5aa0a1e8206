#pragma once
// Where the simulated analytics and attribution services "send" their events: each one is
// appended as one JSON line to a file (events.jsonl in the data directory) and flushed at once,
// so a run that ends abruptly still has every event it sent:
//
//   {"time":12.5,"service":"analytics","name":"Level_Win","parameters":{"Level":"12"}}
//
// The file stays bounded, as it lives on the player's phone: once it holds MAX_FILE_BYTES it is
// renamed to events.jsonl.1 (replacing the one before) and a new file begins, so the newest
// events, at least MAX_FILE_BYTES of them, are always kept.
//
// time is the real clock of the run, in seconds to the millisecond. The lines are also kept in memory until
// TakeRecent() hands them over (the headless runner's `state`). Text that must never be written
// (build settings such as ad unit identifiers) is replaced by a label wherever it appears.
#include "engine/core/RecentRecord.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TimeState;

class SdkEventLog {
public:
    static constexpr const char* FILE_NAME = "events.jsonl";
    static constexpr std::uintmax_t MAX_FILE_BYTES = 256u << 10;
    // Lines kept for TakeRecent at most; older ones are dropped from memory (never from the file).
    static constexpr std::size_t MAX_RECENT = 10000;

    // An empty path keeps the events in memory only. Without a clock every time is 0.
    explicit SdkEventLog(std::filesystem::path file = {}, const TimeState* clock = nullptr);

    void Append(std::string_view service, std::string_view name, const nlohmann::ordered_json& parameters);
    // From now on nothing reaches the file (a run ending as a killed process would).
    void StopWriting() { _writeFailed = true; }
    // From now on, `secret` is written as `label`.
    void Redact(std::string secret, std::string label);

    // The lines appended since the last call, oldest first.
    std::vector<nlohmann::ordered_json> TakeRecent();
    const std::deque<nlohmann::ordered_json>& Recent() const { return _recent.entries(); }
    const std::filesystem::path& file() const { return _file; }

private:
    nlohmann::ordered_json Redacted(const nlohmann::ordered_json& value) const;
    std::string Redacted(std::string text) const;
    void Write(const std::string& line);
    // Moves a full file to "<file>.1" and starts a new one.
    void Rotate();

    std::filesystem::path _file;
    const TimeState* _clock;
    std::ofstream _out;
    std::uintmax_t _fileBytes = 0;
    bool _writeFailed = false;
    std::vector<std::pair<std::string, std::string>> _redactions;
    RecentRecord<nlohmann::ordered_json> _recent{MAX_RECENT, "event log: events"};
};
