#pragma once
// The level builder: fetches a level's line, parses it into the level state and lays the level
// out, replacing the previous one completely.
//
// Layout of a built level W x H x D: the container's local rotation is the identity and its
// local position (W/2 - 1/2, H/2 - 1/2, D/2 - 1/2), so with its parent unturned at the origin the
// box of cell (x, y, z) sits at world (x, y, z) and the container's origin is the grid's centre.
// Each box is turned to its direction. BoxesData holds every cell's code as parsed (7 to 9 too);
// BoxItems lists the boxes in cell index order and BoxIndexes numbers them 0, 1, 2, ...
//
// Level indexes past the end of a collection of more than 60 entries replay entries 59 to
// n - 2 in a cycle; the last entry (empty after a final line break) is never chosen.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "play/IPillarGenerator.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <vector>

class BoxItem;
class PillarLevel;

class PillarGenerator final : public Component, public IPillarGenerator {
public:
    // How long the old boxes stay before they are destroyed, and when the hidden container
    // shows again (real time).
    static constexpr float OLD_BOX_LIFETIME = 0.1f;
    static constexpr std::size_t OLD_BOXES_PER_FRAME = 1000;  // removed in one frame at most
    static constexpr float OLD_BOX_BATCH_SECONDS = 1.0f / 60.0f;
    static constexpr float SHOW_CONTAINER_DELAY = 0.15f;

    void Awake() override;

    void Init(const Template* boxTemplate, Transform* boxesContainer, const ILevelsCollection* levelsCollection,
              const ILevelParser* levelParser) override;
    void GenerateLevel(int levelIndex) override;
    // The level state takes `levelData` as its Data when it is another level, so the board and
    // the state always describe the same level.
    void GenerateLevel(const LevelData& levelData, Transform* pt) override;

    // The line index that GenerateLevel(levelIndex) builds from a collection of `count` entries.
    static long long WrapLevelIndex(long long levelIndex, std::uint32_t count);

    // Hides the container, recycles every box of the current level that still exists and shows
    // the container again SHOW_CONTAINER_DELAY seconds later.
    void DestroyAllBoxes();

private:
    // The parent's pose, taken once per build: world points to its space, and the rotation
    // relative to it that gives a box of each direction code its world rotation.
    struct Placement {
        glm::mat4 worldToParent{1.0f};
        std::array<glm::quat, 7> localRotations{};
    };
    static Placement PlacementUnder(const Transform& parent);

    PillarLevel& Level();
    void CreateBox(const Placement& placement, int x, int y, int z, int index, Transform& pt);
    BoxItem* CreateNewBox(Transform& pt);
    void InitBox(const Placement& placement, BoxItem& boxItem, int x, int y, int z, int dataIndex);
    void UpdateLevelData();

    const Template* _boxItemTemplate = nullptr;
    Ref<Transform> _boxesContainer;
    const ILevelsCollection* _levelsCollection = nullptr;
    const ILevelParser* _levelParser = nullptr;
    PillarLevel* _pillarLevel = nullptr;
};
