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
//
// GenerateLevel builds every box at once. A level start in the game lays the level out instead
// (LayOutLevel): the arrays, BoxIndexes and BoxRemainCount are the whole level's at once, but
// BoxItems holds an empty entry per box until BuildBox makes its object, so the intro can build
// a big pillar over its first frames (a box is hidden until its flight begins anyway). The old
// level's boxes then go out of sight at once without the container being hidden and shown.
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
    static constexpr std::size_t OLD_BOXES_PER_FRAME = 500;  // removed in one frame at most
    static constexpr float OLD_BOX_BATCH_SECONDS = 1.0f / 60.0f;
    static constexpr float SHOW_CONTAINER_DELAY = 0.15f;

    void Awake() override;

    void Init(const Template* boxTemplate, Transform* boxesContainer, const ILevelsCollection* levelsCollection,
              const ILevelParser* levelParser) override;
    void GenerateLevel(int levelIndex) override;
    // The level state takes `levelData` as its Data when it is another level, so the board and
    // the state always describe the same level.
    void GenerateLevel(const LevelData& levelData, Transform* pt) override;

    // As GenerateLevel, but the box objects wait for BuildBox. False when the line does not
    // parse (the previous level stays, as with GenerateLevel).
    bool LayOutLevel(int levelIndex);
    void LayOutLevel(const LevelData& levelData, Transform* pt);
    // The box of BoxItems entry `index`, made now if it was laid out and not built yet. Null for
    // an entry whose box is gone or could not be made.
    BoxItem* BuildBox(std::size_t index);
    void BuildAll();
    std::size_t BoxesToBuild() const { return _unbuilt; }
    // The boxes of the previous level the last LayOutLevel sent away.
    std::size_t BoxesRetired() const { return _retired; }
    // The pose (relative to the container) the box of entry `index` will have when it is built;
    // false once it is built.
    bool PlannedPose(std::size_t index, glm::vec3& localPosition, glm::quat& localRotation) const;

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

    // A box of the level as laid out, made into an object by BuildBox.
    struct PlannedBox {
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        int x = 0;
        int y = 0;
        int z = 0;
        int cell = 0;
        bool built = false;
    };

    PillarLevel& Level();
    // The line's level parsed into the level state; false (and a diagnostic) when it does not.
    bool ParseLevel(int levelIndex);
    // The arrays and the list of the level, every box planned and none built.
    void LayOut(const LevelData& levelData, Transform* pt);
    void PlanBox(const Placement& placement, int x, int y, int z, int index);
    BoxItem* CreateNewBox(const PlannedBox& planned, Transform& pt);
    void InitBox(const PlannedBox& planned, BoxItem& boxItem);
    void UpdateLevelData();
    // The old boxes out of sight now and removed a batch a frame later, without hiding the
    // container: only their looks are switched off where the container is on view.
    void RetireAllBoxes();

    const Template* _boxItemTemplate = nullptr;
    Ref<Transform> _boxesContainer;
    const ILevelsCollection* _levelsCollection = nullptr;
    const ILevelParser* _levelParser = nullptr;
    PillarLevel* _pillarLevel = nullptr;
    std::vector<PlannedBox> _planned;  // per BoxItems entry
    Ref<Transform> _plannedParent;
    std::size_t _unbuilt = 0;
    std::size_t _retired = 0;
};
