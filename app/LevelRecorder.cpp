/*
 * Follows the running game and turns what happens into recordings for a writer thread. A level's
 * start only marks a recording as pending; the next frame edge, touch or platform report then
 * takes the snapshot, and what follows is appended to it in order. After a frame that changed what
 * the level shows, a check is added. A win, a loss, a new level or a move to the background hands
 * the take to the writer, and a level keeps one file name, so a later write replaces an earlier
 * one. _pending and _recording are never both true.
 */
#include "app/LevelRecorder.h"

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextParsing.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/store/FileIo.h"
#include "engine/store/Json.h"
#include "play/LevelStates.h"
#include "play/PillarLevel.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"
#include "sdk/SdkServices.h"
#include "sdk/SimulatedAdMediation.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace {
namespace fs = std::filesystem;

// One character a cell, so the text is as long as the board: {3, 0, 12} gives "30?". A code
// outside 0 to 9 becomes '?', as two digits would shift the cells after it.
std::string Digits(const std::vector<int>& cells) {
    std::string digits;
    digits.reserve(cells.size());
    for (const int code : cells) digits.push_back(code >= 0 && code <= 9 ? static_cast<char>('0' + code) : '?');
    return digits;
}

PillarLevel* LevelOf(Scene& scene) {
    GameObject* object = scene.Find(GameManager::PILLAR_CONTEXT_NAME, true);
    return object ? object->GetComponent<PillarLevel>() : nullptr;
}

// The number of a recording's file name ("000042-level-7.json"), or nothing for another file.
std::optional<int> NumberOf(const fs::path& path) {
    const std::string name = path.filename().string();
    const std::size_t dash = name.find("-level-");
    if (dash == std::string::npos || path.extension() != ".json") return std::nullopt;
    int number = 0;
    // A file like "notes-level-7.json" has no number before the dash, so it is neither listed nor
    // pruned.
    if (!ParseInteger(std::string_view(name).substr(0, dash), number) || number < 1) return std::nullopt;
    return number;
}

// Writes one recording and removes the oldest beyond the newest KEEP; on the writer's thread.
bool WriteRecording(const fs::path& folder, const fs::path& file, const LevelRecording& take, const AtomicWriteHook& hook) {
    std::error_code error;
    // An existing folder is no error, so this can run before each write and brings back a folder
    // removed meanwhile.
    fs::create_directories(folder, error);
    if (error) {
        Log::Warn("replay: cannot make the folder " + folder.string() + ": " + error.message());
        return false;
    }
    if (!WriteFileAtomically(file, RecordingToText(take), hook)) return false;
    // Listed after the write, so the new file counts: with 21 files, index 20, the lowest number,
    // goes. A failed write removes nothing, and a file that cannot be removed is tried again after
    // the next write.
    const std::vector<fs::path> files = LevelRecorder::Files(folder);
    for (std::size_t i = LevelRecorder::KEEP; i < files.size(); ++i) fs::remove(files[i], error);
    return true;
}

// Null without the SDK service and also when the mediation is of another kind; the take then keeps
// its default ad fields.
SimulatedAdMediation* Mediation(Scene& scene) {
    const SdkServices* sdk = scene.GetService<SdkServices>();
    return sdk ? dynamic_cast<SimulatedAdMediation*>(sdk->adMediation()) : nullptr;
}
}  // namespace

// Fills `cells` only when there is a level. Without a manager or a profile the coins count as 0.
// The hash is made from the same digits that a recording stores as its end cells, so a reader can
// compute it again.
std::optional<ReplayCheck> ObserveLevel(Scene& scene, std::string* cells) {
    const PillarLevel* level = LevelOf(scene);
    if (!level) return std::nullopt;
    const GameManager* manager = GameManager::Instance();
    const int coins = manager && manager->playerData ? manager->playerData->Coins : 0;
    const std::string digits = Digits(level->BoxesData);
    if (cells) *cells = digits;
    return ReplayCheck{level->RemainMoveCount, level->BoxRemainCount, coins, BoardHash(digits)};
}

LevelRecorder::LevelRecorder(Game& game, fs::path folder) : _game(game), _folder(std::move(folder)) {
    const std::vector<fs::path> files = Files(_folder);
    // The front file has the highest number, so after 000042 comes 43. An empty or missing folder
    // leaves the number at 1.
    if (!files.empty()) _nextNumber = NumberOf(files.front()).value_or(0) + 1;
    // The callbacks hold `this`, so each is added under it as owner, and the destructor must
    // remove them by that owner from the same events.
    GameEvents::LevelBeginLoading.Add([this](int level) { OnLevelBegins(level); }, this);
    GameEvents::Win.Add([this] { Finish(true); }, this);
    GameEvents::Lose.Add([this] { Finish(true); }, this);
    Scene& scene = _game.scene();
    if (Input* input = scene.GetService<Input>()) {
        input->queued.Add(
            [this](int finger, TouchAction action, glm::vec2 position, std::optional<double> seconds) {
                ReplayEvent event;
                event.kind = ReplayEvent::Kind::Touch;
                event.finger = finger;
                event.action = action;
                event.position = position;
                event.seconds = seconds;
                Add(event);
            },
            this);
    }
    if (Application* application = scene.GetService<Application>()) {
        // A phone may end a game in the background without a word: what it played so far is
        // written when it goes there (unfocused or paused).
        application->focusChanged.Add(
            [this](bool focused) {
                // The report is added before the write, so the file written on the way to the
                // background holds it too.
                ReplayEvent event;
                event.kind = ReplayEvent::Kind::Focus;
                event.on = focused;
                Add(event);
                if (!focused) WriteNow();
            },
            this);
        application->pauseChanged.Add(
            [this](bool paused) {
                ReplayEvent event;
                event.kind = ReplayEvent::Kind::Pause;
                event.on = paused;
                Add(event);
                if (paused) WriteNow();
            },
            this);
    }
}

LevelRecorder::~LevelRecorder() {
    GameEvents::LevelBeginLoading.RemoveOwner(this);
    GameEvents::Win.RemoveOwner(this);
    GameEvents::Lose.RemoveOwner(this);
    Scene& scene = _game.scene();
    if (Input* input = scene.GetService<Input>()) input->queued.RemoveOwner(this);
    if (Application* application = scene.GetService<Application>()) {
        application->focusChanged.RemoveOwner(this);
        application->pauseChanged.RemoveOwner(this);
    }
}

void LevelRecorder::OnLevelBegins(int level) {
    // The level being replaced was left: it is kept as far as it went.
    if (_recording) Finish(false);
    // Begin fills the take later. If another level begins loading while this one is still pending,
    // it takes its place and the first leaves no file.
    _pending = true;
    _take = LevelRecording{};
    _take.level = level;
}

// Takes the snapshot a replay starts from. Without a level or a profile it gives up with _pending
// already cleared, so events are dropped until the next level begins loading.
void LevelRecorder::Begin() {
    _pending = false;
    Scene& scene = _game.scene();
    const PillarLevel* level = LevelOf(scene);
    const GameManager* manager = GameManager::Instance();
    if (!level || !manager || !manager->playerData) return;
    LevelRecording& r = _take;
    r.level = level->CurrentLevel;
    r.line = std::to_string(level->Data.Depth) + "|" + std::to_string(level->Data.Width) + "|" +
             std::to_string(level->Data.Height) + "|" + Digits(level->BoxesData);
    // The profile as the level starts: its saved level in progress is this level's board.
    r.playerData = manager->playerData->ToText();
    r.seed = _game.options().seed;
    if (const Screen* screen = scene.GetService<Screen>()) {
        r.screenWidth = screen->width();
        r.screenHeight = screen->height();
        r.pixelsPerPoint = screen->pixelsPerPoint();
    }
    if (const Application* application = scene.GetService<Application>()) r.utc = application->UtcNow();
    r.random = Random::State();
    if (const SimulatedAdMediation* ads = Mediation(scene)) {
        r.ads = ads->SaveState();
        r.adsFill = ads->settings().fill;
        r.adsLatency = ads->settings().latency;
        r.adsFailDisplay = ads->settings().failDisplay;
    }
    _eventBytes = 0;
    _recording = true;
    // The starting view is the baseline: AfterFrame adds a check only when something differs from
    // it.
    _last = ObserveLevel(scene);
    // Pads to six digits: 42 gets four zeros, giving 000042-level-7.json for level 7. The min
    // keeps the unsigned subtraction from wrapping once a number has more than six digits.
    _file = _folder / (std::string(6 - std::min<std::size_t>(6, std::to_string(_nextNumber).size()), '0') +
                       std::to_string(_nextNumber) + "-level-" + std::to_string(r.level) + ".json");
    ++_nextNumber;
}

// The one way into the take's events. A pending start is taken first, so an event arriving before
// the next frame edge belongs to the new level.
void LevelRecorder::Add(const ReplayEvent& event) {
    if (_pending) Begin();
    if (!_recording || _take.cut) return;
    // The 2 counts the comma and line break that RecordingToText puts between events.
    const std::size_t bytes = DumpJson(EventToJson(event)).size() + 2;
    if (_eventBytes + bytes > LevelRecording::MAX_EVENT_BYTES) {
        // After the cut no event is added, not even a small one that would fit, so the list has no
        // gaps. The level's end is still observed and written.
        _take.cut = true;
        Log::Warn("replay: the recording of level " + std::to_string(_take.level) + " reached its size bound and stops here");
        return;
    }
    // Runs of frames of one step are kept as one entry.
    std::vector<ReplayEvent>& events = _take.events;
    if (event.kind == ReplayEvent::Kind::Frames && !events.empty()) {
        ReplayEvent& last = events.back();
        // Only the last entry is compared, so a touch or a check ends a run and the order is kept.
        // Sixty equal frames of 16667 become [60, 16667].
        if (last.kind == ReplayEvent::Kind::Frames && last.dtMicros == event.dtMicros && last.realMicros == event.realMicros) {
            ++last.count;
            return;
        }
    }
    _eventBytes += bytes;
    events.push_back(event);
}

// The frame is noted before it runs, so touches queued earlier stand before it and the check from
// AfterFrame behind it.
void LevelRecorder::BeforeFrame(std::int64_t dtMicros, std::int64_t realMicros) {
    if (_pending) Begin();
    ReplayEvent frame;
    frame.kind = ReplayEvent::Kind::Frames;
    frame.count = 1;
    frame.dtMicros = dtMicros;
    frame.realMicros = realMicros;
    Add(frame);
}

void LevelRecorder::AfterFrame() {
    // The level began loading during this frame. Its start is taken after the frame, which is
    // therefore not part of the take.
    if (_pending) {
        Begin();
        return;
    }
    if (!_recording) return;
    const std::optional<ReplayCheck> now = ObserveLevel(_game.scene());
    if (!now || now == _last) return;
    _last = now;
    ReplayEvent check;
    check.kind = ReplayEvent::Kind::Check;
    check.check = *now;
    Add(check);
}

// Brings the take's end up to date from the live level. It may run several times in one take, each
// replacing the end before; without a level the earlier end stays.
void LevelRecorder::Observe() {
    std::string cells;
    const std::optional<ReplayCheck> now = ObserveLevel(_game.scene(), &cells);
    if (!now) return;
    _take.end = *now;
    _take.endCells = cells;
    if (const PillarLevel* level = LevelOf(_game.scene())) _take.endState = NameOf(level->State);
}

void LevelRecorder::Finish(bool finished) {
    // A level that ends before any frame edge still gets its snapshot, and so its file.
    if (_pending) Begin();
    if (!_recording) return;
    // Left for another level: the board is already the next one's, so the end is the last seen.
    if (finished) {
        Observe();
    } else {
        _take.endState = "Left";
        if (_last) _take.end = *_last;
        _take.endCells.clear();
    }
    _take.finished = finished;
    _recording = false;
    Write(std::move(_take));
}

// Hands over a copy and goes on recording. That copy still says it is not finished, until Finish
// writes the same file again.
void LevelRecorder::WriteNow() {
    if (_pending) Begin();
    if (!_recording) return;
    Observe();
    Write(_take);
}

void LevelRecorder::Write(LevelRecording take) {
    if (_stopped || _file.empty()) return;
    // The text is made on the writer's thread too: a long level's events are more than a frame
    // should spend on.
    _writer.Queue([folder = _folder, file = _file, take = std::move(take), hook = _game.options().replayWriteHook] {
        // Works on the job's own copies, so the next level may change _file and _take while this
        // waits.
        return WriteRecording(folder, file, take, hook);
    });
}

std::vector<fs::path> LevelRecorder::Files(const fs::path& folder) {
    std::vector<std::pair<int, fs::path>> numbered;
    std::error_code error;
    // A missing folder gives an end iterator and an empty list; an error midway ends the walk with
    // what was found.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (const std::optional<int> number = NumberOf(it->path())) numbered.emplace_back(*number, it->path());
    }
    // Sorted by number and not by name: "1000000" would come before "999999" as text.
    std::sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> files;
    for (auto& entry : numbered) files.push_back(std::move(entry.second));
    return files;
}

std::optional<fs::path> LevelRecorder::Newest(const fs::path& folder) {
    for (const fs::path& file : Files(folder)) {
        std::string error;
        // The whole file is parsed and the result dropped, so a damaged newest file falls back to
        // the one before it.
        if (ReadRecording(file.string(), error)) return file;
        Log::Warn("replay: skipped " + error);
    }
    return std::nullopt;
}
