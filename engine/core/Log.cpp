#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace {
// The log's configuration is process-wide by nature, like the standard error it writes to. The
// store's writer thread logs too: the mutex keeps lines whole and a sink called by one thread at
// a time (a sink must not log itself).
struct LogConfig {
    std::mutex mutex;
    Log::Sink sink;
    bool verbose = false;
};
LogConfig& Config() {
    static LogConfig config;
    return config;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warn: return "warning";
        case LogLevel::Error: return "error";
    }
    return "log";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogConfig& config = Config();
    const std::lock_guard<std::mutex> lock(config.mutex);
    if (level == LogLevel::Info && !config.verbose && !config.sink) return;
    if (config.sink) {
        config.sink(level, message);
        return;
    }
    std::fprintf(stderr, "pillar %s: %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    LogConfig& config = Config();
    const std::lock_guard<std::mutex> lock(config.mutex);
    return std::exchange(config.sink, std::move(sink));
}

void Log::SetVerbose(bool verbose) {
    LogConfig& config = Config();
    const std::lock_guard<std::mutex> lock(config.mutex);
    config.verbose = verbose;
}

bool Log::Verbose() {
    LogConfig& config = Config();
    const std::lock_guard<std::mutex> lock(config.mutex);
    return config.verbose || config.sink != nullptr;
}
