#pragma once
// The files the game went to read and the system would not let it: no permission, an I/O error,
// a folder or a device where the file should be. Such a file is not a damaged one: it is left
// exactly as it is (never renamed, never written over) and the game goes on without it, telling
// the player why (the main menu's notice). A file that was read and holds what the game cannot
// use is not reported here: its reader warns and falls back as it always has.
//   if (UnreadableFiles* files = scene.GetService<UnreadableFiles>())
//       files->Report(UnreadableFiles::Kind::Settings, "sdk.json", "Permission denied");
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class UnreadableFiles {
public:
    // What the game does without the file: plays the levels it ships with, or uses the default
    // settings.
    enum class Kind { Levels, Settings };
    struct File {
        Kind kind;
        std::string reason;  // the file's name and the system's words: "sdk.json: Permission denied"
        bool operator==(const File&) const = default;
    };

    // `name` is the file's name alone (no folder), as a player knows it; reported twice, it counts once.
    void Report(Kind kind, const std::string& name, const std::string& why);
    const std::vector<File>& files() const { return _files; }

    // The file's bytes, as ReadFile reads them (`error` says why not). A file the system would not
    // let be read is reported to `files`, when given; one refused for its size is not (that is
    // about what it holds).
    static std::optional<std::string> Read(UnreadableFiles* files, Kind kind, const std::filesystem::path& path,
                                           std::size_t maxBytes, std::string& error);

private:
    std::vector<File> _files;
};
