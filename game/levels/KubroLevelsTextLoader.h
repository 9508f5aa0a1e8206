#pragma once
// Loads the level text into the level collection, one entry per line.
//
// The text comes from the levels file when one is set (the runner's --levels FILE), otherwise
// from the level text resource, which is the shipped text unless set otherwise. Preparing the text:
// every space is deleted, every "\r\n" becomes "\n", then the text is cut at every "\n" keeping
// the empty pieces, so a final line break leaves an empty last entry. A levels file that cannot be
// read, is not a regular file, is larger than MAX_FILE_BYTES or does not begin with a level that
// parses is not used: the shipped levels are, with a warning. One the system would not let the
// game read (no permission, an I/O error, a folder in its place) is also reported to the
// unreadable files, so the player is told.
#include "engine/store/UnreadableFiles.h"
#include "levels/ILevelsCollection.h"
#include "levels/ILevelsLoader.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class KubroLevelsTextLoader : public ILevelsLoader {
public:
    KubroLevelsTextLoader();

    void LoadLevels() override;

    void SetLevelRawText(std::string_view text) { _levelRawText = text; }
    // An empty path means no file: the level text resource is used.
    void SetLevelsFile(std::string path) { _levelsFile = std::move(path); }
    void SetLevelsCollection(ILevelsCollection* collection) { _levelsCollection = collection; }
    // Where a levels file the system would not let the game read is reported; null: nowhere.
    void SetUnreadableFiles(UnreadableFiles* files) { _unreadableFiles = files; }

    // The entries of a level text, prepared and cut as described above.
    static std::vector<std::string> SplitLevelText(std::string_view text);
    // A level text larger than this is not read: 2,000 levels of the largest pillar.
    static constexpr std::size_t MAX_FILE_BYTES = 16u << 20;

    // The whole file; false with a diagnostic naming why when it cannot be read (and, when the
    // system would not let it be read, reported to `unreadable` if given).
    static bool ReadTextFile(const std::string& path, std::string& text, UnreadableFiles* unreadable = nullptr);
    // Whether a level file's text is a level text at all: its first line is a level that parses
    // (after a byte-order mark, which is removed). False with a diagnostic: the shipped levels
    // are played instead, as for a file that cannot be read.
    static bool StartsWithALevel(std::string& text);

private:
    std::string _levelRawText;
    std::string _levelsFile;
    ILevelsCollection* _levelsCollection = nullptr;  // not owned; the collection outlives the loader
    UnreadableFiles* _unreadableFiles = nullptr;     // not owned; a scene service
};
