/*
 * Gathers the files that could not be read into a list without duplicates, either directly or
 * through a read helper that reports its own failures.
 */
#include "engine/store/UnreadableFiles.h"

#include "engine/store/FileIo.h"

#include <algorithm>

void UnreadableFiles::Report(Kind kind, const std::string& name, const std::string& why) {
    File file{kind, name + ": " + why};
    // Kind and reason must both match, so one file failing for two reasons is listed twice.
    if (std::find(_files.begin(), _files.end(), file) == _files.end()) _files.push_back(std::move(file));
}

std::optional<std::string> UnreadableFiles::Read(UnreadableFiles* files, Kind kind, const std::filesystem::path& path,
                                                 std::size_t maxBytes, std::string& error) {
    bool tooLarge = false;
    std::optional<std::string> bytes = ReadFile(path, maxBytes, error, &tooLarge);
    if (!bytes && !tooLarge && files) files->Report(kind, path.filename().string(), error);
    return bytes;
}
