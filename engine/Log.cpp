/*
 * Sends each message either to an installed sink or to standard error, based on one shared
 * configuration.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace {
// The log's configuration is process-wide by nature, like the standard error it writes to.
struct LogConfig {
    Log::Sink sink;
    bool verbose = false;
};
LogConfig& Config() {
    // Built on first use, so logging already works during static initialization.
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
    // Info is dropped only when nobody asked for it; warnings and errors always pass.
    if (level == LogLevel::Info && !config.verbose && !config.sink) return;
    if (config.sink) {
        config.sink(level, message);
        return;
    }
    // The explicit length is needed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "pillar %s: %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

// Returns the previous sink so that a caller can put it back.
Log::Sink Log::SetSink(Sink sink) { return std::exchange(Config().sink, std::move(sink)); }
void Log::SetVerbose(bool verbose) { Config().verbose = verbose; }
bool Log::Verbose() { return Config().verbose || Config().sink != nullptr; }
