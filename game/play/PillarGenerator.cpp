#include "play/PillarGenerator.h"

#include "box/BoxItem.h"
#include "box/BoxRecycle.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "levels/GameConstants.h"
#include "levels/ILevelParser.h"
#include "levels/ILevelsCollection.h"
#include "play/BoxCulling.h"
#include "play/GameConfigs.h"
#include "play/PillarLevel.h"

#include <array>

namespace {
// Entries 59 up to the one before the last replay past the end of a long enough collection.
constexpr long long FIRST_REPLAYED_ENTRY = 59;
constexpr std::uint32_t LEVELS_BEFORE_REPLAY = 60;
}  // namespace

void PillarGenerator::Awake() { Level(); }

PillarLevel& PillarGenerator::Level() {
    if (!_pillarLevel) _pillarLevel = gameObject().GetComponent<PillarLevel>();
    return *_pillarLevel;
}

void PillarGenerator::Init(const Template* boxTemplate, Transform* boxesContainer, const ILevelsCollection* levelsCollection,
                           const ILevelParser* levelParser) {
    _boxItemTemplate = boxTemplate;
    _boxesContainer = boxesContainer;
    _levelsCollection = levelsCollection;
    _levelParser = levelParser;
}

long long PillarGenerator::WrapLevelIndex(long long levelIndex, std::uint32_t count) {
    if (levelIndex < count || count <= LEVELS_BEFORE_REPLAY) return levelIndex;
    const long long cycle = static_cast<long long>(count) - LEVELS_BEFORE_REPLAY;
    return FIRST_REPLAYED_ENTRY + (levelIndex - count + 1) % cycle;
}

void PillarGenerator::GenerateLevel(int levelIndex) {
    if (!_levelsCollection || !_levelParser) {
        Logs::Warn("PillarGenerator: no level collection or parser to build level index", levelIndex);
        return;
    }
    const long long wrapped = WrapLevelIndex(levelIndex, _levelsCollection->Count());
    if (wrapped != levelIndex) {
        levelIndex = static_cast<int>(wrapped);
        Logs::Info("Return level: " + std::to_string(levelIndex) + "...");
    }
    const std::string line = _levelsCollection->GetLevel(levelIndex);
    PillarLevel& level = Level();
    if (!_levelParser->ParseLine(line, level.Data)) {
        // The previous level's boxes stay; Data is the empty level the failed parse left.
        Logs::Warn("Parse level index: " + std::to_string(levelIndex));
        return;
    }
    GenerateLevel(level.Data, _boxesContainer.get());
}

void PillarGenerator::GenerateLevel(const LevelData& levelData, Transform* pt) {
    PillarLevel& level = Level();
    // The board and the level state describe the same level.
    if (&levelData != &level.Data) level.Data = levelData;
    DestroyAllBoxes();
    const LevelData& data = level.Data;
    const std::size_t cells = static_cast<std::size_t>(data.CellCount());
    level.BoxesData.assign(cells, 0);
    level.BoxIndexes.assign(cells, 0);
    level.BoxItems.clear();
    if (Transform* container = _boxesContainer.get()) {
        container->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        container->SetLocalPosition(
            glm::vec3(static_cast<float>(data.Width), static_cast<float>(data.Height), static_cast<float>(data.Depth)) * 0.5f -
            0.5f);
    }
    if (cells > 0 && !pt) Logs::Warn("PillarGenerator: no parent for the boxes; none built");
    if (cells > 0 && pt) {
        const Placement placement = PlacementUnder(*pt);
        int index = 0;
        for (int y = 0; y < data.Height; ++y) {
            for (int x = 0; x < data.Width; ++x) {
                for (int z = 0; z < data.Depth; ++z) CreateBox(placement, x, y, z, index++, *pt);
            }
        }
    }
    UpdateLevelData();
    // A board built stands in place until an intro says otherwise.
    if (BoxCulling* culling = gameObject().GetComponent<BoxCulling>()) culling->SettleAll();
}

PillarGenerator::Placement PillarGenerator::PlacementUnder(const Transform& parent) {
    Placement placement;
    placement.worldToParent = parent.worldToLocalMatrix();
    const glm::quat parentInverse = glm::inverse(parent.rotation());
    for (int code = 1; code <= 6; ++code) {
        glm::vec3 euler(0.0f);
        GameConstants::RotateDirections.TryGetValue(static_cast<MoveDirections>(code), euler);
        placement.localRotations[static_cast<std::size_t>(code)] = glm::normalize(parentInverse * QuatFromEuler(euler));
    }
    return placement;
}

void PillarGenerator::DestroyAllBoxes() {
    Transform* container = _boxesContainer.get();
    if (container) container->gameObject().SetActive(false);
    // The old boxes go out of sight at once (they stay out when the container shows the new
    // level) and are removed a batch a frame after OLD_BOX_LIFETIME, so no frame removes a whole
    // large level.
    std::size_t recycled = 0;
    for (const Ref<BoxItem>& entry : Level().BoxItems) {
        BoxItem* box = entry.get();
        if (!box) continue;  // already gone
        BoxRecycle* recycle = box->Recycle();
        if (!recycle) continue;
        const float batch = static_cast<float>(recycled++ / OLD_BOXES_PER_FRAME);
        recycle->RecycleInTime(OLD_BOX_LIFETIME + batch * OLD_BOX_BATCH_SECONDS);
        box->gameObject().SetActive(false);
    }
    Level().BoxItems.clear();
    if (!container) return;
    const Ref<GameObject> shown(&container->gameObject());
    scene().delayedCalls().After(SHOW_CONTAINER_DELAY,
                                 [shown] {
                                     if (GameObject* object = shown.get()) object->SetActive(true);
                                 },
                                 {true, nullptr, gameObject().weak_from_this()});
}

void PillarGenerator::CreateBox(const Placement& placement, int x, int y, int z, int index, Transform& pt) {
    PillarLevel& level = Level();
    const std::size_t cell = static_cast<std::size_t>(index);
    const int code = level.Data.CellCode(index);
    level.BoxesData[cell] = code;
    if (!IsBoxCode(code)) {
        if (code != GameConfigs::EmptyBox) Logs::Info("Direction Not Found With Data Move Direction:", code);
        level.BoxIndexes[cell] = GameConfigs::InvaliIndex;
        return;
    }
    level.BoxIndexes[cell] = static_cast<int>(level.BoxItems.size());
    BoxItem* box = CreateNewBox(pt);
    if (!box) {
        level.BoxIndexes[cell] = GameConfigs::InvaliIndex;
        return;
    }
    InitBox(placement, *box, x, y, z, index);
    level.BoxItems.emplace_back(box);
}

BoxItem* PillarGenerator::CreateNewBox(Transform& pt) {
    if (!_boxItemTemplate) {
        Logs::Warn("PillarGenerator: no box template");
        return nullptr;
    }
    GameObject& root = scene().Instantiate(*_boxItemTemplate, &pt);
    BoxItem* box = root.GetComponent<BoxItem>();
    if (!box) {
        Logs::Warn("PillarGenerator: the box template has no BoxItem");
        scene().Destroy(root);
        return nullptr;
    }
    box->pillarLevel = &Level();
    return box;
}

void PillarGenerator::InitBox(const Placement& placement, BoxItem& boxItem, int x, int y, int z, int dataIndex) {
    Transform& box = boxItem.transform();
    // World (x, y, z), one unit per cell, turned to its direction: set through the parent's pose.
    const glm::vec3 world(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    box.SetLocalPosition(glm::vec3(placement.worldToParent * glm::vec4(world, 1.0f)));
    const int code = Level().BoxesData[static_cast<std::size_t>(dataIndex)];
    boxItem.MoveDir = static_cast<MoveDirections>(code);
    boxItem.x = x;
    boxItem.y = y;
    boxItem.z = z;
    boxItem.DataIndex = static_cast<std::uint32_t>(dataIndex);
    box.SetLocalRotation(placement.localRotations[static_cast<std::size_t>(code)]);
}

void PillarGenerator::UpdateLevelData() {
    PillarLevel& level = Level();
    level.BoxRemainCount = static_cast<int>(level.BoxItems.size());
}
