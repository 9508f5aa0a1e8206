#pragma once
// The engine log. Lines go to standard error (or to a sink a test installs), prefixed by level.
// Info lines are shown only when verbose; warnings and errors always.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warn, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warn(std::string_view message) { Write(LogLevel::Warn, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Replaces the output; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
    static void SetVerbose(bool verbose);
    static bool Verbose();
};

// The game's diagnostics: any streamable values, joined with spaces, written to the engine log.
namespace Logs {
namespace detail {
template <typename... Args>
std::string Join(const Args&... args) {
    std::ostringstream out;
    bool first = true;
    ((out << (first ? "" : " ") << args, first = false), ...);
    return out.str();
}
}  // namespace detail

template <typename... Args>
void Info(const Args&... args) {
    if (Log::Verbose()) Log::Info(detail::Join(args...));
}
template <typename... Args>
void Warn(const Args&... args) {
    Log::Warn(detail::Join(args...));
}
template <typename... Args>
void Error(const Args&... args) {
    Log::Error(detail::Join(args...));
}
}  // namespace Logs
