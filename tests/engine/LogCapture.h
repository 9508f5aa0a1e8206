#pragma once
// Collects the engine log's lines while it lives: Lines() holds the warnings and errors,
// Contains() searches every line, information included.
#include "engine/core/Log.h"

#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture()
        : _previous(Log::SetSink([this](LogLevel level, std::string_view line) {
              _all.emplace_back(line);
              if (level != LogLevel::Info) _lines.emplace_back(line);
          })) {}
    ~LogCapture() { Log::SetSink(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(const std::string& text) const {
        for (const std::string& line : _all)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    void Clear() {
        _lines.clear();
        _all.clear();
    }

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _all;
    Log::Sink _previous;
};
