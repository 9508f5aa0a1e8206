/*
 * Picks the level text, cuts it into entries and hands them to the collection. A levels file that
 * can be read wins over _levelRawText, which the constructor fills with the shipped text; the
 * setters therefore have to be called before LoadLevels. Lines are not parsed here, so empty or
 * malformed ones reach the collection as they are.
 */
#include "levels/KubroLevelsTextLoader.h"

#include "engine/Log.h"
#include "levels/ShippedLevels.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
constexpr const char* LOADER_NAME = "KubroLevelsTextLoader";
}

KubroLevelsTextLoader::KubroLevelsTextLoader() : _levelRawText(ShippedLevels::Text()) {}

std::vector<std::string> KubroLevelsTextLoader::SplitLevelText(std::string_view text) {
    std::string prepared;
    prepared.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') continue;
        // A "\r\n" once the spaces are gone: "\r \n" counts as well.
        if (c == '\r') {
            // Looks past the spaces without moving i; only the '\r' is dropped here, and a '\r'
            // with no '\n' after it is kept.
            std::size_t next = i + 1;
            while (next < text.size() && text[next] == ' ') ++next;
            if (next < text.size() && text[next] == '\n') continue;
        }
        prepared.push_back(c);
    }

    std::vector<std::string> entries;
    std::size_t start = 0;
    // "a b\r\n\nc\n" gives "ab", "", "c" and "". An empty text gives one empty entry.
    for (;;) {
        const std::size_t end = prepared.find('\n', start);
        if (end == std::string::npos) {
            entries.push_back(prepared.substr(start));
            return entries;
        }
        entries.push_back(prepared.substr(start, end - start));
        start = end + 1;
    }
}

bool KubroLevelsTextLoader::ReadTextFile(const std::string& path, std::string& text) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing; a directory is
    // turned away too.
    if (!std::filesystem::is_regular_file(path, error)) {
        Logs::Warn("The level file", path, "is not a readable file");
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Logs::Warn("Cannot open the level file", path);
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    // Asks the file, not content: inserting an empty file sets content's failbit, yet an empty
    // file is a successful read.
    if (file.bad()) {
        Logs::Warn("Cannot read the level file", path);
        return false;
    }
    text = std::move(content).str();
    return true;
}

void KubroLevelsTextLoader::LoadLevels() {
    // Declared at this level because text may view it until the split below.
    std::string fileText;
    std::string_view text = _levelRawText;
    if (!_levelsFile.empty()) {
        if (ReadTextFile(_levelsFile, fileText)) {
            text = fileText;
        } else {
            Logs::Warn("Using the shipped levels instead of", _levelsFile);
        }
    }
    // A file that reads as empty ends here as well; the shipped levels replace only a file that
    // could not be read.
    if (text.empty()) {
        Logs::Warn(std::string(LOADER_NAME) + " has RawText is Empty");
        return;
    }
    if (_levelsCollection == nullptr) {
        Logs::Warn("Load Levels To Level Collection (Null) Fail.");
        return;
    }
    _levelsCollection->AddLevels(SplitLevelText(text));
    Logs::Info("Have Total " + std::to_string(_levelsCollection->Count()) + " Levels is Loaded.");
}
