/*
 * Picks the per-user directory for the game's data and makes sure it exists. XDG_DATA_HOME is
 * tried first, then .local/share under HOME. An empty path means there is nowhere to store data,
 * and callers must check for it.
 */
#include "engine/store/DataDirectory.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <system_error>

namespace {
// The variable's value as a base directory, when it is set to an absolute path.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path path(value);
    // A relative value counts as unset, so the result does not depend on the working directory.
    return path.is_absolute() ? path : std::filesystem::path();
}
}  // namespace

std::filesystem::path DataDirectory() {
    std::filesystem::path base = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) {
        const std::filesystem::path home = AbsoluteFromEnvironment("HOME");
        if (!home.empty()) base = home / ".local" / "share";
    }
    if (base.empty()) {
        Log::Warn("no data directory: neither XDG_DATA_HOME nor HOME is set to an absolute path");
        return {};
    }
    std::filesystem::path directory = base / "pillar";
    if (!EnsureDirectory(directory)) return {};
    return directory;
}

bool EnsureDirectory(const std::filesystem::path& directory, std::string* reason) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // create_directories also returns false for a directory that already exists, so success is
    // judged by the error code and a second look.
    if (!error && std::filesystem::is_directory(directory, error)) return true;
    const std::string why = error ? error.message() : std::string("a file is in the way");
    Logs::Warn("could not create the directory", directory.string(), "(" + why + ")");
    if (reason) *reason = why;
    return false;
}
