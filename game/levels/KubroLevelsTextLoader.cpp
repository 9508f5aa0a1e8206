/*
 * Picks the level text, cuts it into lines and hands them to the collection. LoadLevels starts
 * from the stored text and switches to the file's only when ReadTextFile and then StartsWithALevel
 * succeed. That check and the final cut both go through SplitLevelText, so the first line is
 * judged in the form in which it is stored. The setters must have been called before LoadLevels.
 */
#include "levels/KubroLevelsTextLoader.h"

#include "engine/core/Log.h"
#include "levels/KubroLevelsParser.h"
#include "levels/ShippedLevels.h"

#include <optional>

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
            // Looks ahead without moving i; a '\r' with no '\n' after it is kept.
            std::size_t next = i + 1;
            while (next < text.size() && text[next] == ' ') ++next;
            if (next < text.size() && text[next] == '\n') continue;
        }
        prepared.push_back(c);
    }

    std::vector<std::string> entries;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = prepared.find('\n', start);
        // "a\n\nb" gives "a", "" and "b"; an empty text still gives one empty entry.
        if (end == std::string::npos) {
            entries.push_back(prepared.substr(start));
            return entries;
        }
        entries.push_back(prepared.substr(start, end - start));
        start = end + 1;
    }
}

bool KubroLevelsTextLoader::StartsWithALevel(std::string& text) {
    // An editor's byte-order mark is not part of the first line.
    static constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.rfind(BYTE_ORDER_MARK, 0) == 0) text.erase(0, BYTE_ORDER_MARK.size());
    const std::size_t lineEnd = text.find('\n');
    // The '\n' stays in the slice so that SplitLevelText can drop a '\r' before it; left in, that
    // '\r' would fail the parse as a cell that is not a digit.
    const std::string_view firstLine = std::string_view(text).substr(0, lineEnd == std::string::npos ? lineEnd : lineEnd + 1);
    const std::vector<std::string> first = SplitLevelText(firstLine);
    LevelData level;
    if (!first.empty() && KubroLevelsParser().ParseLine(first.front(), level)) return true;
    Logs::Warn("The level text does not begin with a level that parses");
    return false;
}

bool KubroLevelsTextLoader::ReadTextFile(const std::string& path, std::string& text, UnreadableFiles* unreadable) {
    std::string error;
    std::optional<std::string> bytes =
        UnreadableFiles::Read(unreadable, UnreadableFiles::Kind::Levels, path, MAX_FILE_BYTES, error);
    if (!bytes) {
        Logs::Warn("Cannot read the level file", path, "(" + error + ")");
        return false;
    }
    text = std::move(*bytes);
    return true;
}

void KubroLevelsTextLoader::LoadLevels() {
    // Declared out here because `text` may view it until AddLevels has its lines.
    std::string fileText;
    std::string_view text = _levelRawText;
    if (!_levelsFile.empty()) {
        if (ReadTextFile(_levelsFile, fileText, _unreadableFiles) && StartsWithALevel(fileText)) {
            text = fileText;
        } else {
            Logs::Warn("Using the shipped levels instead of", _levelsFile);
        }
    }
    if (text.empty()) {
        Logs::Warn(std::string(LOADER_NAME) + " has RawText is Empty");
        return;
    }
    if (_levelsCollection == nullptr) {
        Logs::Warn("Load Levels To Level Collection (Null) Fail.");
        return;
    }
    // AddLevels appends, so a second LoadLevels adds the lines again, and the total logged counts
    // earlier entries too.
    _levelsCollection->AddLevels(SplitLevelText(text));
    Logs::Info("Have Total " + std::to_string(_levelsCollection->Count()) + " Levels is Loaded.");
}
