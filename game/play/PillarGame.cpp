#include "play/PillarGame.h"

#include "box/BoxItem.h"
#include "box/BoxNeighbors.h"
#include "box/BoxRecycle.h"
#include "box/BoxSpecial.h"
#include "camera/PillarRotation.h"
#include "camera/PillarZoomMove.h"
#include "engine/graphics/Camera.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/device/Screen.h"
#include "levels/ILevelParser.h"
#include "levels/ILevelsCollection.h"
#include "levels/MoveDirections.h"
#include "play/BoxCulling.h"
#include "play/CameraFit.h"
#include "play/GameConfigs.h"
#include "play/LevelStartView.h"
#include "play/LevelsContext.h"
#include "play/MoveBudget.h"
#include "play/PillarGenerator.h"
#include "play/PillarLevel.h"
#include "play/PillarSaver.h"
#include "levels/DailyLevel.h"
#include "levels/LevelSolver.h"
#include "engine/device/Application.h"
#include "play/SavedLevelText.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"
#include "ui/Tutorial.h"
#include "ui/UIGameOverPopup.h"
#include "ui/UIGamePlayController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace {
// Where a win's confetti starts: this share of the way from the pillar's centre to the camera,
// and this far below the centre.
constexpr float CONFETTI_TOWARD_CAMERA = 0.4f;
constexpr float CONFETTI_BELOW_CENTRE = 2.0f;
// The pillar fits in the part of the screen the in-level display and the banner leave, this
// many of the display's units clear of each of them and of the screen's edges.
constexpr float PLAY_AREA_AIR = 24.0f;
}  // namespace

void PillarGame::Awake() {
    GameObject& object = gameObject();
    _pillarSaver = object.GetComponent<PillarSaver>();
    if (_levelsContext) {
        _levelsLoader = &_levelsContext->Loader;
        _levelParser = &_levelsContext->Parser;
        _levelsCollection = &_levelsContext->Collection;
    }
    _pillarLevel = object.GetComponent<PillarLevel>();
    if (_pillarLevel) {
        if (_gameConfigs) _pillarLevel->configs = _gameConfigs;
        _pillarLevel->OnBoxTouched = [this](BoxItem& box) { OnBoxTouched(box); };
    }
    _pillarGenerator = object.GetComponent<PillarGenerator>();
    if (_pillarGenerator && _boxItemTemplate) {
        _pillarGenerator->Init(_boxItemTemplate, _boxesContainer.get(), _levelsCollection, _levelParser);
    }
    // The camera input on the container reads this tuning and measures along this camera.
    if (Transform* container = _boxesContainer.get()) {
        _pillarRotation = container->gameObject().GetComponent<PillarRotation>();
        if (_pillarRotation) {
            _pillarRotation->Configs = _gameConfigs;
            if (Camera* camera = _rotationCamera.get()) _pillarRotation->cameraTransform = &camera->transform();
        }
        _pillarZoom = container->gameObject().GetComponent<PillarZoomMove>();
        if (_pillarZoom) {
            _pillarZoom->configs = _gameConfigs;
            _pillarZoom->boxContainer = container;
        }
    }
    HideBoxContainer();
    _pillarGameInstance = this;
}

void PillarGame::Start() { StartCoroutine(StartUp()); }

// A screen that changes shape while the pillar shows (a phone turned, a window resized) fits the
// camera again, once the new size has held for a frame, so the screens have laid themselves out
// for it first.
void PillarGame::Update() {
    const Transform* container = _boxesContainer.get();
    if (!container || !container->gameObject().activeInHierarchy() || !_pillarLevel) return;
    const Screen* screen = scene().GetService<Screen>();
    const glm::vec2 size = screen ? screen->size() : glm::vec2(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
    const glm::vec2 seen = _seenScreen;
    _seenScreen = size;
    if (size != _fittedScreen && size == seen) UpdatePos();
}

void PillarGame::OnDestroy() {
    if (_pillarGameInstance.address() == this) _pillarGameInstance = nullptr;
}

Routine PillarGame::StartUp() {
    if (_levelsLoader) _levelsLoader->LoadLevels();
    co_await NextFrame();
    if (_playOnStart) LoadSaveGame();
}

void PillarGame::SetRotationCamera(Camera* camera) { _rotationCamera = camera; }
void PillarGame::SetBoxesContainer(Transform* container) { _boxesContainer = container; }
void PillarGame::SetGameOverPopup(UIGameOverPopup* popup) { _gameOverPopup = popup; }
void PillarGame::SetUIGamePlayController(UIGamePlayController* display) { _uiGamePlayController = display; }
void PillarGame::SetConfettiEffect(GameObject* confetti) { _confettiEffect = confetti; }

GameConfigs* PillarGame::Configs() const {
    if (_gameConfigs) return _gameConfigs;
    return _pillarLevel ? _pillarLevel->configs : nullptr;
}

int PillarGame::GetCurrentLevel() const { return _pillarLevel ? _pillarLevel->CurrentLevel : 0; }

void PillarGame::Save() {
    if (_pillarSaver && _mode == PlayMode::Levels) _pillarSaver->SaveGame();
}

std::string PillarGame::PlayedLine() const {
    const LevelData& data = _mode == PlayMode::Levels && _pillarLevel ? _pillarLevel->Data : _specialData;
    if (!data.RawData || data.RawData->size() < 3) return {};
    std::string line = std::to_string(data.Depth) + "|" + std::to_string(data.Width) + "|" + std::to_string(data.Height) + "|";
    for (int cell = 0; cell < data.CellCount(); ++cell) line.push_back(static_cast<char>('0' + data.CellCode(cell)));
    return line;
}

int PillarGame::PlayedAs() const {
    if (_mode != PlayMode::Levels) return _specialNumber;
    return _pillarLevel ? _pillarLevel->CurrentLevel : 0;
}

bool PillarGame::StartDaily() {
    if (!_pillarLevel) return false;
    const Application* application = scene().GetService<Application>();
    const int today = DailyLevel::DayOf(application ? application->UtcNow() : 0.0);
    // The daily is sized like the band of the player's own level, wherever the pillar is now.
    int own = _pillarLevel->CurrentLevel;
    if (_mode != PlayMode::Levels) own = _ownLevel;
    const DailyPlan plan = DailyLevel::Make(today, std::max(own, 1));
    const SolveReport proof = LevelSolver().Solve(plan.Level.Width, plan.Level.Height, plan.Level.Depth, plan.Level.Codes);
    LevelData data;
    if (!proof.Solvable || !_levelParser || !_levelParser->ParseLine(plan.Level.Line(), data)) {
        Logs::Error("The daily level of", plan.Date, "cannot be cleared; none is offered");
        return false;
    }
    Logs::Info("Daily level of", plan.Date, "shaped as level", plan.ShapedAs, ":", proof.Boxes, "boxes");
    _dailyDay = today;
    StartSpecial(data, PlayMode::Daily, plan.ShapedAs);
    return true;
}

void PillarGame::StartShared(const LevelData& data) { StartSpecial(data, PlayMode::Shared, SHARED_LEVEL_NUMBER); }

void PillarGame::StartSpecial(const LevelData& data, PlayMode mode, int number) {
    if (!_pillarLevel) return;
    if (_mode == PlayMode::Levels) _ownLevel = _pillarLevel->CurrentLevel;
    _mode = mode;
    _specialData = data;
    _specialNumber = number;
    PillarLevel& level = *_pillarLevel;
    if (_pillarGenerator) _pillarGenerator->LayOutLevel(_specialData, _boxesContainer.get());
    level.RemainMoveCount = MoveBudget(number, static_cast<int>(level.BoxItems.size()));
    InitGame();
}

void PillarGame::LeaveSpecial() {
    if (_mode == PlayMode::Levels) return;
    _mode = PlayMode::Levels;
    if (_pillarLevel) _pillarLevel->CurrentLevel = _ownLevel;
    LoadSaveGame();
}

void PillarGame::LoadSaveGame() {
    _mode = PlayMode::Levels;
    int level = 1;
    if (!_pillarSaver || !_pillarSaver->LoadGame(level)) {
        OnPlayLevelClicked(level);
        return;
    }
    // The saver has put the level number, the moves left and the board into the level state.
    if (_pillarGenerator && _pillarLevel) _pillarGenerator->LayOutLevel(_pillarLevel->Data, _boxesContainer.get());
    InitGame();
    // Saved after its last box left but before the win was recorded: it is won, not played on.
    if (_pillarLevel && _pillarLevel->BoxRemainCount == 0) {
        Logs::Info("The restored level has no box left: won");
        const KeyValueStore::Batch batch = GameManager::BatchSaves();
        DecideLevel();
    }
}

void PillarGame::OnPlayLevelClicked(int level) {
    if (!_pillarLevel) return;
    if (_mode == PlayMode::Levels && level == _pillarLevel->CurrentLevel && _pillarLevel->State == LevelStates::Paused) {
        ResumeGame();
        return;
    }
    _pillarLevel->CurrentLevel = level;
    StartGame();
}

void PillarGame::StartGame() {
    if (!_pillarLevel) return;
    if (_mode != PlayMode::Levels) {
        _mode = PlayMode::Levels;
        _pillarLevel->CurrentLevel = _ownLevel;
    }
    const KeyValueStore::Batch batch = GameManager::BatchSaves();
    PillarLevel& level = *_pillarLevel;
    // A level whose entry builds no board is never started: the nearest one that does is.
    const int playable = PlayableLevel(level.CurrentLevel);
    if (!BuildsLevel(playable)) {
        Logs::Error("No level builds a board; level", level.CurrentLevel, "is not started");
        return;
    }
    if (playable != level.CurrentLevel) {
        Logs::Warn("Level", level.CurrentLevel, "has no board that builds; starting level", playable, "instead");
        level.CurrentLevel = playable;
    }
    Logs::Info("Start Game Level:", level.CurrentLevel);
    if (_pillarGenerator) _pillarGenerator->LayOutLevel(level.CurrentLevel - 1);
    level.RemainMoveCount = MoveBudget(level.CurrentLevel, static_cast<int>(level.BoxItems.size()));
    InitGame();
    Save();
}

void PillarGame::StartLevelData(const LevelData& data) {
    if (!_pillarLevel) return;
    const KeyValueStore::Batch batch = GameManager::BatchSaves();
    PillarLevel& level = *_pillarLevel;
    if (_pillarGenerator) _pillarGenerator->LayOutLevel(data, _boxesContainer.get());
    level.RemainMoveCount = MoveBudget(level.CurrentLevel, static_cast<int>(level.BoxItems.size()));
    InitGame();
    Save();
}

void PillarGame::InitGame() {
    PillarLevel& level = *_pillarLevel;
    // A level-end still pending belongs to the level being replaced.
    scene().delayedCalls().CancelTarget(this);
    // So is the confetti of a win that a new level cuts short.
    if (GameObject* confetti = _confettiEffect.get()) confetti->SetActive(false);
    SetState(LevelStates::Transition);
    if (UIGamePlayController* display = _uiGamePlayController.get()) {
        if (_mode == PlayMode::Levels) {
            display->UpdateLevel(level.CurrentLevel);
        } else {
            display->UpdateLevelText(_mode == PlayMode::Daily ? "DAILY" : "SHARED");
        }
        display->UpdateMoves(level.RemainMoveCount);
    }
    if (Transform* container = _boxesContainer.get()) container->Rotate(LevelStartView::TILT, Space::Self);
    UpdatePos();
    ShowBoxContainer();
    if (GameConfigs* configs = Configs()) {
        configs->lockedPillarRotation = PlayedAs() < configs->minRotationLevel;
        configs->lockedMovePillar = PlayedAs() < configs->minMoveLevel;
        configs->lockedZoom = PlayedAs() < configs->minZoomLevel;
    }
    GameEvents::LevelBeginLoading.Raise(PlayedAs());
    StartCoroutine(LoadLevelFadeIn(++_intro));
}

void PillarGame::UpdatePos() {
    Camera* camera = _rotationCamera.get();
    const Transform* container = _boxesContainer.get();
    if (!camera || !container) return;
    const glm::vec3 p = container->position();
    const LevelData& data = _pillarLevel->Data;
    const glm::vec2 screen = camera->pixelSize();
    _fittedScreen = screen;
    float distance = LevelStartView::DesignDistance(data.Width, data.Height, data.Depth, screen);
    glm::vec2 aside(0.0f);
    if (camera->orthographic) {
        camera->orthographicSize = glm::clamp(2.0f * p.y, 3.0f, 100.0f);
    } else if (const GameConfigs* configs = _pillarLevel->configs) {
        camera->fieldOfView = configs->zoomDefaultFOV;
        const std::vector<glm::vec3> corners =
            CameraFit::BoxCorners(data.Width, data.Height, data.Depth, _pillarLevel->BoxesData, container->rotation());
        // The part of the screen the display and the banner leave, shaped for this pillar.
        glm::vec2 extent(0.0f);
        for (const glm::vec3& corner : corners) extent = glm::max(extent, glm::abs(glm::vec2(corner)));
        float air = PLAY_AREA_AIR;
        if (const UIGamePlayController* display = _uiGamePlayController.get()) {
            display->PlayObstacles(screen, _obstacles);
            // The place of the level's hint too, from its start: the hint shows once the intro is over.
            if (const Tutorial* tutorial = scene().FindObjectOfType<Tutorial>(true)) {
                tutorial->HintPlaces(_pillarLevel->CurrentLevel, screen, _obstacles);
            }
            if (const Canvas* canvas = UILayout::RootCanvas(display->gameObject())) air *= UILayout::ScaleFactor(*canvas, screen);
        } else {
            _obstacles.clear();
        }
        _playArea = CameraFit::PlayArea(screen, _obstacles, extent, air);
        const glm::vec3 offset =
            LevelStartView::CameraOffset(corners, distance, p.z, camera->fieldOfView, camera->aspect(), _playArea);
        distance = -offset.z - p.z;
        aside = glm::vec2(offset);
    }
    camera->transform().SetPosition({p.x + aside.x, p.y + aside.y, -distance});
}

float PillarGame::easeOutQuad(float x) {
    const float rest = 1.0f - glm::clamp(x, 0.0f, 1.0f);
    return 1.0f - rest * rest * rest * rest * rest;
}

Routine PillarGame::LoadLevelFadeIn(unsigned intro) {
    // Each box's flight, worked out once; a box that has landed is left alone from then on, so a
    // frame of the intro costs what the boxes still in flight cost.
    struct Flight {
        std::size_t index;  // into BoxItems
        glm::vec3 from;
        glm::vec3 to;
        glm::vec3 euler;
        float delay;
        float duration;
    };
    const double startTime = time().time;
    std::vector<Ref<BoxItem>>& boxes = _pillarLevel->BoxItems;
    PillarGenerator* generator = _pillarGenerator;
    BoxCulling* culling = gameObject().GetComponent<BoxCulling>();
    if (culling) culling->Unsettle();
    // A box's place in the container: where it stands, or where it will stand once it is built.
    struct Target {
        std::size_t index;
        glm::vec3 position;
        glm::quat rotation;
    };
    std::vector<Target> targets;
    targets.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Target target{i, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
        if (const BoxItem* box = boxes[i].get()) {
            target.position = box->transform().localPosition();
            target.rotation = box->transform().localRotation();
        } else if (!generator || !generator->PlannedPose(i, target.position, target.rotation)) {
            continue;  // gone
        }
        targets.push_back(target);
    }
    float minDistance = targets.empty() ? 0.0f : std::numeric_limits<float>::infinity();
    for (const Target& target : targets) minDistance = std::min(minDistance, glm::length(target.position));
    if (!std::isfinite(minDistance)) minDistance = 0.0f;
    // The six directions' angles, read back once rather than per box.
    std::vector<std::pair<glm::quat, glm::vec3>> angles;
    auto eulerOf = [&angles](const glm::quat& rotation) {
        for (const auto& [q, euler] : angles) {
            if (q == rotation) return euler;
        }
        const glm::vec3 euler = EulerFromQuat(rotation);
        if (angles.size() < 8) angles.emplace_back(rotation, euler);
        return euler;
    };
    std::vector<Flight> flights;
    flights.reserve(targets.size());
    for (const Target& target : targets) {
        const glm::vec3 p = target.position;
        const float d = glm::length(p);
        const glm::vec3 u = d > 0.00001f ? p / d : glm::vec3(0.0f, -1.0f, 0.0f);
        const glm::vec3 s = d < TRAN_DISTANCE_MIN / 2.0f ? p + u * TRAN_DISTANCE_MIN : 2.0f * p;
        flights.push_back({target.index, s, p, eulerOf(target.rotation), DELAY_TIME_STEP * (d - minDistance),
                           BOX_FADE_TIME + FADE_TIME_PER_UNIT * d});
        if (BoxItem* box = boxes[target.index].get()) box->transform().SetLocalScale(glm::vec3(0.0f));
    }
    // The nearest boxes start first: the list in order of their start, so a frame stops looking
    // at the first box that has not started yet.
    std::stable_sort(flights.begin(), flights.end(), [](const Flight& a, const Flight& b) { return a.delay < b.delay; });
    // Boxes not built yet are made in the same order, a share a frame; each is hidden (no size)
    // until its flight begins.
    std::vector<std::size_t> toBuild;
    for (const Flight& flight : flights) {
        if (!boxes[flight.index]) toBuild.push_back(flight.index);
    }
    std::size_t built = 0;
    const std::size_t retired = generator ? generator->BoxesRetired() / RETIRED_PER_BUILT : 0;
    std::size_t budget = BOXES_BUILT_PER_FRAME - std::min(BOXES_BUILT_PER_FRAME, retired);
    int step = 0;
    auto build = [&boxes, generator](std::size_t index) -> BoxItem* {
        if (BoxItem* box = boxes[index].get()) return box;
        BoxItem* box = generator ? generator->BuildBox(index) : nullptr;
        if (box) box->transform().SetLocalScale(glm::vec3(0.0f));
        return box;
    };
    const glm::vec3 tumbleFrom(180.0f);
    do {
        for (std::size_t made = 0; made < budget && built < toBuild.size(); ++made) build(toBuild[built++]);
        // The first step runs where the level starts, the second at the end of that same frame:
        // the frame's share is built once.
        budget = step++ == 0 ? 0 : BOXES_BUILT_PER_FRAME;
        const float elapsed = static_cast<float>(time().time - startTime);
        std::size_t kept = 0;
        std::size_t i = 0;
        for (; i < flights.size() && elapsed >= flights[i].delay; ++i) {
            const Flight& flight = flights[i];
            BoxItem* box = built < toBuild.size() ? build(flight.index) : boxes[flight.index].get();
            if (!box) continue;
            const float e = easeOutQuad((elapsed - flight.delay) / flight.duration);
            const float eased = glm::clamp(e, 0.0f, 1.0f);
            Transform& t = box->transform();
            t.SetLocalPosition(flight.from + (flight.to - flight.from) * eased);
            t.SetLocalScale(glm::vec3(eased));
            t.SetLocalEulerAngles(tumbleFrom + (flight.euler - tumbleFrom) * eased);
            if (e < 1.0f) {
                flights[kept++] = flight;
            } else if (culling) {
                culling->Settle(flight.index);
            }
        }
        // Those not started yet keep their places after the ones still in flight.
        if (kept != i)
            flights.erase(flights.begin() + static_cast<std::ptrdiff_t>(kept), flights.begin() + static_cast<std::ptrdiff_t>(i));
        co_await EndOfFrame();
        if (intro != _intro) co_return;  // a newer level start owns the boxes now
    } while (!flights.empty());
    // Every box of the level is made by now; any the intro did not reach is made in its place.
    if (generator) generator->BuildAll();
    // A level decided while its boxes flew in (a restored level with none left) stays decided.
    if (_pillarLevel->State != LevelStates::Transition) co_return;
    SetState(LevelStates::OnPlay);
    GameEvents::LoadedLevel.Raise(PlayedAs());
}

void PillarGame::NextGame() {
    if (!_pillarLevel) return;
    const KeyValueStore::Batch batch = GameManager::BatchSaves();
    if (_mode != PlayMode::Levels) {
        LeaveSpecial();
        if (specialLevelLeft) specialLevelLeft();
        return;
    }
    PillarLevel& level = *_pillarLevel;
    level.CurrentLevel = NextLevelNumber(level.CurrentLevel);
    const std::uint32_t count = _levelsCollection ? _levelsCollection->Count() : 0;
    if (level.CurrentLevel < static_cast<long long>(count)) {
        Logs::Info("Next Level:", level.CurrentLevel);
        StartGame();
        GameEvents::OnNewLevel.Raise(level.CurrentLevel);
        return;
    }
    Logs::Info("MAX LEVEL!!", count);
    // The win screen that asked has closed: never leave the player without a level. Past the
    // end, the builder replays the levels after the first sixty in a cycle; the entry after the
    // last line break is empty, so the cycle may begin one number later. Without such levels the
    // last one is played again.
    level.CurrentLevel = PlayableLevel(level.CurrentLevel);
    StartGame();
    GameEvents::OnNewLevel.Raise(level.CurrentLevel);
}

namespace {
// The level lines a search meets that do not parse: the first few are named, the others only
// counted, so a file of a million bad lines costs a few lines of log, not a million.
class UnreadableLines {
public:
    static constexpr long long NAMED = 3;

    void Note(long long level, const std::string& problem) {
        if (++_count <= NAMED) Logs::Warn("Level", level, "does not parse:", problem);
    }
    void Report() const {
        if (_count > NAMED) Logs::Warn("...and", _count - NAMED, "more levels whose lines do not parse");
    }

private:
    long long _count = 0;
};
}  // namespace

int PillarGame::PlayableLevel(int level) const {
    level = std::clamp(level, 1, MAX_LEVEL_NUMBER);
    UnreadableLines unreadable;
    std::string problem;
    const auto builds = [&](long long candidate) {
        problem.clear();
        const bool ok = BuildsLevel(static_cast<int>(candidate), &problem);
        if (!problem.empty()) unreadable.Note(candidate, problem);
        return ok;
    };
    if (builds(level)) return level;
    const long long count = _levelsCollection ? _levelsCollection->Count() : 0;
    // Past the end of a collection that does not replay, no number has a line: the nearest
    // ones are below its end.
    int from = level;
    if (PillarGenerator::WrapLevelIndex(level - 1LL, static_cast<std::uint32_t>(count)) >= count) {
        from = static_cast<int>(std::clamp(count, 1LL, static_cast<long long>(MAX_LEVEL_NUMBER)));
    }
    // Nearest first, the later of two equally near: after the empty entry that follows the last
    // line break, the replay cycle begins one number later, and the level after an unreadable
    // line is the one the player was heading for.
    for (long long distance = 0; distance <= count; ++distance) {
        const int sides = distance == 0 ? 1 : 2;
        for (int side = 0; side < sides; ++side) {
            const long long candidate = side == 0 ? from + distance : from - distance;
            if (candidate == level) continue;  // tried first
            if (candidate >= 1 && candidate <= MAX_LEVEL_NUMBER && builds(candidate)) {
                unreadable.Report();
                return static_cast<int>(candidate);
            }
        }
    }
    unreadable.Report();
    return level;
}

bool PillarGame::BuildsLevel(int level, std::string* problem) const {
    if (!_levelsCollection || !_levelParser || level < 1) return false;
    const std::uint32_t count = _levelsCollection->Count();
    const long long entry = PillarGenerator::WrapLevelIndex(level - 1LL, count);
    if (entry >= static_cast<long long>(count)) return false;
    const std::string line = _levelsCollection->GetLevel(static_cast<std::uint32_t>(entry));
    LevelData data;
    std::string unread;
    if (line.empty()) return false;
    if (!_levelParser->ReadLine(line, data, unread)) {
        if (problem) *problem = std::move(unread);
        return false;
    }
    const int cells = data.CellCount();
    for (int cell = 0; cell < cells; ++cell) {
        if (IsBoxCode(data.CellCode(cell))) return true;
    }
    return false;  // a board without a box would never end
}

void PillarGame::RestartGame() {
    if (!_pillarLevel) return;
    if (_mode != PlayMode::Levels) {
        const KeyValueStore::Batch batch = GameManager::BatchSaves();
        StartSpecial(_specialData, _mode, _specialNumber);
        return;
    }
    Logs::Info("Restart current Level:", _pillarLevel->CurrentLevel);
    StartGame();
}

void PillarGame::PauseGame() {
    if (!_pillarLevel || _pillarLevel->State != LevelStates::OnPlay) return;
    SetState(LevelStates::Paused);
    HideBoxContainer();
}

void PillarGame::ResumeGame() {
    if (!_pillarLevel || _pillarLevel->State != LevelStates::Paused) return;
    SetState(LevelStates::OnPlay);
    ShowBoxContainer();
}

void PillarGame::OnBoxTouched(BoxItem& /*boxItem*/) {
    PillarLevel& level = *_pillarLevel;
    if (level.State != LevelStates::OnPlay) return;
    const KeyValueStore::Batch batch = GameManager::BatchSaves();
    level.RemainMoveCount -= 1;  // freed or blocked, every tap costs a move
    Save();
    Logs::Info("Remaining Move Count:", level.RemainMoveCount, "/ Box Remain:", level.BoxRemainCount);
    if (UIGamePlayController* display = _uiGamePlayController.get()) display->UpdateMoves(level.RemainMoveCount);
    DecideLevel();
}

void PillarGame::DecideLevel() {
    PillarLevel& level = *_pillarLevel;
    if (level.RemainMoveCount > 0 && level.BoxRemainCount > 0) return;
    if (level.BoxRemainCount == 0) {
        // The last box wins even on the last move.
        SetState(LevelStates::Win);
        // The win's coins are banked with the tap that earned them, so leaving from the win
        // screen keeps them; its video only adds the difference to the larger reward. A daily
        // pays as a level does, once a day, and passes nothing; a shared level pays nothing.
        GameManager* manager = GameManager::Instance();
        _lastWinPaid = _mode == PlayMode::Levels;
        if (manager && _mode == PlayMode::Levels) {
            manager->PassLevel(level.CurrentLevel);
            manager->UpdateCoin(GameManager::COIN_WIN);
        } else if (manager && _mode == PlayMode::Daily) {
            _lastWinPaid = manager->WinDaily(_dailyDay);
        }
        if (_pillarSaver && _mode == PlayMode::Levels)
            _pillarSaver->SaveText(std::to_string(NextLevelNumber(level.CurrentLevel)));
        if (GameObject* confetti = _confettiEffect.get()) {
            PlaceConfetti(confetti->transform());
            confetti->SetActive(true);
        }
    } else {
        SetState(LevelStates::Lose);
        if (_pillarSaver && _mode == PlayMode::Levels) _pillarSaver->SaveText(std::to_string(level.CurrentLevel));
    }
    scene().delayedCalls().After(GAME_OVER_DELAY, [this] { OnGameOver(); }, {true, this, gameObject().weak_from_this()});
}

void PillarGame::OnGameOver() {
    const PillarLevel& level = *_pillarLevel;
    HideBoxContainer();
    if (GameObject* confetti = _confettiEffect.get()) confetti->SetActive(false);
    Logs::Info("Game Over With State:", NameOf(level.State));
    const std::string number = _mode == PlayMode::Levels ? std::to_string(level.CurrentLevel) : NameOf(_mode);
    if (level.State == LevelStates::Win) {
        Logs::Info("Pass Level:", level.CurrentLevel);
        GameEvents::Win.Raise();
        if (levelEndHooks.trackingLevelWin) levelEndHooks.trackingLevelWin(number);
    } else {
        GameEvents::Lose.Raise();
        if (levelEndHooks.trackingLevelLose) levelEndHooks.trackingLevelLose(number);
    }
}

void PillarGame::Revive(int moves) {
    if (!_pillarLevel) return;
    ShowBoxContainer();
    _pillarLevel->RemainMoveCount = moves;
    SetState(LevelStates::OnPlay);
    if (UIGamePlayController* display = _uiGamePlayController.get()) display->UpdateMoves(moves);
    // The bought moves are saved at once: a relaunch goes on with them, not from the start.
    Save();
}

void PillarGame::PlaceConfetti(Transform& confetti) const {
    const Transform* container = _boxesContainer.get();
    const Camera* camera = _rotationCamera.get();
    if (!container || !camera) return;
    // Between the pillar and the camera and a little below the pillar's centre: the burst rises
    // over the pillar and falls through the middle of the view, whatever the level's size and
    // wherever the camera stands for it.
    const glm::vec3 centre = container->position();
    glm::vec3 at = centre + (camera->transform().position() - centre) * CONFETTI_TOWARD_CAMERA;
    at.y -= CONFETTI_BELOW_CENTRE;
    confetti.SetPosition(at);
}

void PillarGame::SetState(LevelStates state) {
    const bool wasPaused = _pillarLevel->State == LevelStates::Paused;
    _pillarLevel->State = state;
    const bool paused = state == LevelStates::Paused;
    if (paused != wasPaused && pauseChanged) pauseChanged(paused);
}

void PillarGame::HideBoxContainer() {
    if (Transform* container = _boxesContainer.get()) container->gameObject().SetActive(false);
}

void PillarGame::ShowBoxContainer() {
    if (Transform* container = _boxesContainer.get()) container->gameObject().SetActive(true);
}

bool PillarGame::MakeTappableBoxGold() {
    Transform* box = FindBoxCanTap();
    BoxSpecial* special = box ? box->gameObject().GetComponent<BoxSpecial>() : nullptr;
    if (!special) return false;
    special->EnableSpecial(TypeBox::Gold);
    return true;
}

Transform* PillarGame::GetBoxCanTap() {
    const PillarGame* game = PillarInstance();
    return game ? game->FindBoxCanTap() : nullptr;
}

Transform* PillarGame::FindBoxCanTap() const {
    if (!_pillarLevel) return nullptr;
    const std::vector<int>& cells = _pillarLevel->BoxesData;
    const Camera* camera = _rotationCamera.get();
    const glm::vec3 eye = camera ? camera->transform().position() : glm::vec3(0.0f);
    Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<BoxItem>& entry : _pillarLevel->BoxItems) {
        BoxItem* box = entry.get();
        if (!box) continue;  // its object is gone
        const BoxRecycle* recycle = box->Recycle();
        if (recycle && recycle->IsRemoved()) continue;
        if (BoxNeighbors* path = box->Path()) path->UpdateNeighborsWithMoveDir();
        bool blocked = false;
        for (const int cell : box->Neighbors) {
            if (cell >= 0 && static_cast<std::size_t>(cell) < cells.size() && cells[cell] >= 1) {
                blocked = true;
                break;
            }
        }
        if (blocked) continue;
        const float distance = glm::distance(box->transform().position(), eye);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &box->transform();
        }
    }
    return nearest;
}
