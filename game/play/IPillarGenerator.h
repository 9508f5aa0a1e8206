#pragma once
// Turns a level into box objects under the boxes container.
#include "levels/LevelData.h"

struct Template;
class ILevelParser;
class ILevelsCollection;
class Transform;

class IPillarGenerator {
public:
    virtual ~IPillarGenerator() = default;

    virtual void Init(const Template* boxTemplate, Transform* boxesContainer, const ILevelsCollection* levelsCollection,
                      const ILevelParser* levelParser) = 0;
    // Builds the level of the 0-based line index (the level numbered levelIndex + 1).
    virtual void GenerateLevel(int levelIndex) = 0;
    // Builds `levelData` (the level state's own Data, in the game) under `pt`, the boxes container.
    virtual void GenerateLevel(const LevelData& levelData, Transform* pt) = 0;
};
