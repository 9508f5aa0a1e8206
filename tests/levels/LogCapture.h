#pragma once
// Collects the engine log's lines while a test runs, and restores the previous output afterwards.
#include "engine/Log.h"

#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture() : _previous(Log::SetSink([this](LogLevel, std::string_view line) { Lines.emplace_back(line); })) {}
    ~LogCapture() { Log::SetSink(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& text) const {
        for (const std::string& line : Lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> Lines;

private:
    Log::Sink _previous;
};
