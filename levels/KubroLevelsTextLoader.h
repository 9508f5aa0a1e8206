#pragma once
// Loads the level text into the level collection, one entry per line.
//
// The text comes from the levels file when one is set (the runner's --levels FILE), otherwise
// from the level text resource, which is the shipped text unless set otherwise. Preparing the text:
// every space is deleted, every "\r\n" becomes "\n", then the text is cut at every "\n" keeping
// the empty pieces, so a final line break leaves an empty last entry.
#include "levels/ILevelsCollection.h"
#include "levels/ILevelsLoader.h"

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

    // The entries of a level text, prepared and cut as described above.
    static std::vector<std::string> SplitLevelText(std::string_view text);
    // The whole file; false with a diagnostic when it cannot be read.
    static bool ReadTextFile(const std::string& path, std::string& text);

private:
    std::string _levelRawText;
    std::string _levelsFile;
    ILevelsCollection* _levelsCollection = nullptr;  // not owned; the collection outlives the loader
};
