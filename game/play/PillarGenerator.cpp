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

bool PillarGenerator::ParseLevel(int levelIndex) {
    if (!_levelsCollection || !_levelParser) {
        Logs::Warn("PillarGenerator: no level collection or parser to build level index", levelIndex);
        return false;
    }
    const long long wrapped = WrapLevelIndex(levelIndex, _levelsCollection->Count());
    if (wrapped != levelIndex) {
        levelIndex = static_cast<int>(wrapped);
        Logs::Info("Return level: " + std::to_string(levelIndex) + "...");
    }
    const std::string line = _levelsCollection->GetLevel(levelIndex);
    if (!_levelParser->ParseLine(line, Level().Data)) {
        // The previous level's boxes stay; Data is the empty level the failed parse left.
        Logs::Warn("Parse level index: " + std::to_string(levelIndex));
        return false;
    }
    return true;
}

void PillarGenerator::GenerateLevel(int levelIndex) {
    if (ParseLevel(levelIndex)) GenerateLevel(Level().Data, _boxesContainer.get());
}

bool PillarGenerator::LayOutLevel(int levelIndex) {
    if (!ParseLevel(levelIndex)) return false;
    LayOutLevel(Level().Data, _boxesContainer.get());
    return true;
}

void PillarGenerator::GenerateLevel(const LevelData& levelData, Transform* pt) {
    PillarLevel& level = Level();
    // The board and the level state describe the same level.
    if (&levelData != &level.Data) level.Data = levelData;
    DestroyAllBoxes();
    LayOut(level.Data, pt);
    UpdateLevelData();
    BuildAll();
    // A board built stands in place until an intro says otherwise.
    if (BoxCulling* culling = gameObject().GetComponent<BoxCulling>()) culling->SettleAll();
}

void PillarGenerator::LayOutLevel(const LevelData& levelData, Transform* pt) {
    PillarLevel& level = Level();
    if (&levelData != &level.Data) level.Data = levelData;
    RetireAllBoxes();
    LayOut(level.Data, pt);
    UpdateLevelData();
    if (BoxCulling* culling = gameObject().GetComponent<BoxCulling>()) culling->SettleAll();
}

void PillarGenerator::LayOut(const LevelData& data, Transform* pt) {
    PillarLevel& level = Level();
    const std::size_t cells = static_cast<std::size_t>(data.CellCount());
    level.BoxesData.assign(cells, 0);
    level.BoxIndexes.assign(cells, 0);
    level.BoxItems.clear();
    _planned.clear();
    _unbuilt = 0;
    _plannedParent = pt;
    if (Transform* container = _boxesContainer.get()) {
        container->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        container->SetLocalPosition(
            glm::vec3(static_cast<float>(data.Width), static_cast<float>(data.Height), static_cast<float>(data.Depth)) * 0.5f -
            0.5f);
    }
    if (cells > 0 && !pt) Logs::Warn("PillarGenerator: no parent for the boxes; none built");
    if (cells > 0 && !_boxItemTemplate) Logs::Warn("PillarGenerator: no box template; no box built");
    const Placement placement = pt ? PlacementUnder(*pt) : Placement{};
    int index = 0;
    for (int y = 0; y < data.Height; ++y) {
        for (int x = 0; x < data.Width; ++x) {
            for (int z = 0; z < data.Depth; ++z) PlanBox(placement, x, y, z, index++);
        }
    }
    _unbuilt = _planned.size();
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

namespace {
// Recycles every box of the list that still exists, each handed to `hide` at once. They are
// removed a batch a frame after OLD_BOX_LIFETIME, so no frame removes a whole large level.
template <typename Hide>
void RecycleEach(const std::vector<Ref<BoxItem>>& boxes, const Hide& hide) {
    std::size_t recycled = 0;
    for (const Ref<BoxItem>& entry : boxes) {
        BoxItem* box = entry.get();
        if (!box) continue;  // already gone, or never built
        BoxRecycle* recycle = box->Recycle();
        if (!recycle) continue;
        const float batch = static_cast<float>(recycled++ / PillarGenerator::OLD_BOXES_PER_FRAME);
        recycle->RecycleInTime(PillarGenerator::OLD_BOX_LIFETIME + batch * PillarGenerator::OLD_BOX_BATCH_SECONDS);
        hide(box->gameObject());
    }
}
}  // namespace

void PillarGenerator::DestroyAllBoxes() {
    Transform* container = _boxesContainer.get();
    if (container) container->gameObject().SetActive(false);
    // The old boxes go out of sight at once: they stay out when the container shows the new level.
    RecycleEach(Level().BoxItems, [](GameObject& box) { box.SetActive(false); });
    Level().BoxItems.clear();
    _planned.clear();
    _unbuilt = 0;
    if (!container) return;
    const Ref<GameObject> shown(&container->gameObject());
    scene().delayedCalls().After(SHOW_CONTAINER_DELAY,
                                 [shown] {
                                     if (GameObject* object = shown.get()) object->SetActive(true);
                                 },
                                 {true, nullptr, gameObject().weak_from_this()});
}

void PillarGenerator::RetireAllBoxes() {
    // Switching a box off on view runs every one of its behaviours' hooks: for a level of
    // thousands that is a stall. So a box leaves at once only as far as the player can tell: it
    // is recycled (no tap, its slide stopped; it counts as removed without a write to the arrays,
    // which the next level's replace) and its looks are off. The box itself goes off when it is
    // removed, a batch a frame from OLD_BOX_LIFETIME on: one delayed call a batch.
    std::vector<Ref<GameObject>> batch;
    std::size_t batches = 0;
    _retired = 0;
    auto removeBatch = [this, &batch, &batches] {
        if (batch.empty()) return;
        const float delay = OLD_BOX_LIFETIME + static_cast<float>(batches++) * OLD_BOX_BATCH_SECONDS;
        scene().delayedCalls().After(delay,
                                     [boxes = std::move(batch), this] {
                                         for (const Ref<GameObject>& box : boxes) {
                                             if (GameObject* object = box.get()) scene().Destroy(*object);
                                         }
                                     },
                                     {true, nullptr, gameObject().weak_from_this()});
        batch.clear();
    };
    for (const Ref<BoxItem>& entry : Level().BoxItems) {
        BoxItem* box = entry.get();
        if (!box) continue;  // already gone, or never built
        BoxRecycle* recycle = box->Recycle();
        if (!recycle) continue;
        recycle->LeaveWithLevel();
        ++_retired;
        GameObject& object = box->gameObject();
        if (recycle->RecycleByCaller()) {
            batch.emplace_back(&object);
            if (batch.size() == OLD_BOXES_PER_FRAME) removeBatch();
        }
        if (!object.activeInHierarchy()) {
            object.SetActive(false);  // nothing runs for a box already off with its container
            continue;
        }
        const auto& looks = object.transform().children();
        for (std::size_t i = 0; i < looks.size(); ++i) looks[i]->gameObject().SetActive(false);
    }
    removeBatch();
    Level().BoxItems.clear();
    _planned.clear();
    _unbuilt = 0;
}

void PillarGenerator::PlanBox(const Placement& placement, int x, int y, int z, int index) {
    PillarLevel& level = Level();
    const std::size_t cell = static_cast<std::size_t>(index);
    const int code = level.Data.CellCode(index);
    level.BoxesData[cell] = code;
    if (!IsBoxCode(code) || !_boxItemTemplate || !_plannedParent) {
        if (code != GameConfigs::EmptyBox && !IsBoxCode(code)) {
            Logs::Info("Direction Not Found With Data Move Direction:", code);
        }
        level.BoxIndexes[cell] = GameConfigs::InvaliIndex;
        return;
    }
    level.BoxIndexes[cell] = static_cast<int>(level.BoxItems.size());
    PlannedBox planned;
    // World (x, y, z), one unit per cell, turned to its direction: set through the parent's pose.
    const glm::vec3 world(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    planned.localPosition = glm::vec3(placement.worldToParent * glm::vec4(world, 1.0f));
    planned.localRotation = placement.localRotations[static_cast<std::size_t>(code)];
    planned.x = x;
    planned.y = y;
    planned.z = z;
    planned.cell = index;
    _planned.push_back(planned);
    level.BoxItems.emplace_back();
}

BoxItem* PillarGenerator::BuildBox(std::size_t index) {
    PillarLevel& level = Level();
    if (index >= _planned.size() || index >= level.BoxItems.size()) return nullptr;
    PlannedBox& planned = _planned[index];
    if (planned.built) return level.BoxItems[index].get();
    planned.built = true;
    --_unbuilt;
    Transform* pt = _plannedParent.get();
    BoxItem* box = pt ? CreateNewBox(planned, *pt) : nullptr;
    if (!box) {
        // The cell keeps its code and blocks paths, as a cell without a box does.
        level.BoxIndexes[static_cast<std::size_t>(planned.cell)] = GameConfigs::InvaliIndex;
        --level.BoxRemainCount;
        return nullptr;
    }
    level.BoxItems[index] = box;
    return box;
}

void PillarGenerator::BuildAll() {
    for (std::size_t i = 0; i < _planned.size() && _unbuilt > 0; ++i) BuildBox(i);
}

bool PillarGenerator::PlannedPose(std::size_t index, glm::vec3& localPosition, glm::quat& localRotation) const {
    if (index >= _planned.size() || _planned[index].built) return false;
    localPosition = _planned[index].localPosition;
    localRotation = _planned[index].localRotation;
    return true;
}

BoxItem* PillarGenerator::CreateNewBox(const PlannedBox& planned, Transform& pt) {
    BoxItem* box = nullptr;
    // The box sets itself up (its path, its look) as it wakes: its cell and direction first.
    GameObject& root = scene().Instantiate(*_boxItemTemplate, &pt, [&](GameObject& made) {
        box = made.GetComponent<BoxItem>();
        if (!box) return;
        box->pillarLevel = &Level();
        InitBox(planned, *box);
    });
    if (!box) {
        Logs::Warn("PillarGenerator: the box template has no BoxItem");
        scene().Destroy(root);
    }
    return box;
}

void PillarGenerator::InitBox(const PlannedBox& planned, BoxItem& boxItem) {
    Transform& box = boxItem.transform();
    box.SetLocalPosition(planned.localPosition);
    const int code = Level().BoxesData[static_cast<std::size_t>(planned.cell)];
    boxItem.MoveDir = static_cast<MoveDirections>(code);
    boxItem.x = planned.x;
    boxItem.y = planned.y;
    boxItem.z = planned.z;
    boxItem.DataIndex = static_cast<std::uint32_t>(planned.cell);
    box.SetLocalRotation(planned.localRotation);
}

void PillarGenerator::UpdateLevelData() {
    PillarLevel& level = Level();
    level.BoxRemainCount = static_cast<int>(level.BoxItems.size());
}
