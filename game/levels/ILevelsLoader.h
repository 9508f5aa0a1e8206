#pragma once
// Loads the level text into the level collection.

class ILevelsLoader {
public:
    virtual ~ILevelsLoader() = default;
    virtual void LoadLevels() = 0;
};
