#pragma once
// Collects the engine log's warnings and errors while it lives.
#include "engine/Log.h"

#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture()
        : _previous(Log::SetSink([this](LogLevel level, std::string_view line) {
              if (level != LogLevel::Info) _lines.emplace_back(line);
          })) {}
    ~LogCapture() { Log::SetSink(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(const std::string& text) const {
        for (const std::string& line : _lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    Log::Sink _previous;
};
