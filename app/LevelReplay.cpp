/*
 * Steps a recorded level through a fresh game and stops at the first disagreement. Step drives a
 * small state machine: while Preparing it runs start-up frames until Ready agrees, Start then
 * restores the recorded conditions and loads the board, and while Playing it feeds events up to
 * the next frame, runs that frame and hands over to Compare. _next walks the event list and is
 * advanced by both Step and Compare, while _framesLeft and _frameEvent keep the place inside a run
 * of equal frames. CompareEnd gives the verdict once the events are used up, and neither Same nor
 * Parted is left again.
 */
#include "app/LevelReplay.h"

#include "app/LevelRecorder.h"

#include <algorithm>
#include <vector>
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/store/MemoryKeyValueBackend.h"
#include "play/PillarGame.h"
#include "play/PillarLevel.h"
#include "progression/GameManager.h"
#include "sdk/SdkServices.h"
#include "sdk/SimulatedAdMediation.h"
#include "engine/ui/UIEventSystem.h"
#include "ui/SplashScreen.h"
#include "ui/UIController.h"

namespace {
constexpr float PREPARE_STEP = 1.0f / 60.0f;
constexpr int MAX_PREPARING_FRAMES = 60 * 120;  // two minutes of start-up at most
constexpr const char* MAIN_MENU = "MainMenu";
constexpr const char* PLAY = "Play";
constexpr const char* IN_LEVEL = "InLevelDisplay";

std::string Shown(const ReplayCheck& check) {
    return "moves " + std::to_string(check.moves) + ", boxes " + std::to_string(check.remain) + ", coins " +
           std::to_string(check.coins);
}

// How two sights of the level differ, in words.
std::string Difference(const ReplayCheck& recorded, const ReplayCheck& replayed) {
    // Only the three shown counts are tested, so when they agree the caller must have found the
    // difference in the board itself.
    if (recorded.moves == replayed.moves && recorded.remain == replayed.remain && recorded.coins == replayed.coins) {
        return "the recording and the replay show " + Shown(recorded) + " on different boards";
    }
    return "the recording shows " + Shown(recorded) + ", the replay " + Shown(replayed);
}
}  // namespace

GameOptions LevelReplay::OptionsFor(const LevelRecording& recording, GameOptions base) {
    base.seed = recording.seed;
    base.screenWidth = recording.screenWidth;
    base.screenHeight = recording.screenHeight;
    base.pixelsPerPoint = recording.pixelsPerPoint;
    KeyValueMap stored;
    stored[GameManager::KEY_PLAYER_DATA] = recording.playerData;
    // The lambda owns a copy of the map, so it can still be called after this function has
    // returned.
    base.storeBackend = [stored] { return std::make_unique<MemoryKeyValueBackend>(stored); };
    base.sdk.adsFill = recording.adsFill;
    base.sdk.adsLatency = recording.adsLatency;
    base.sdk.adsFailDisplay = recording.adsFailDisplay >= 1.0f;
    base.recordLevels = false;
    base.crashWrite = 0;
    return base;
}

void LevelReplay::Isolate(Game& game) {
    if (const SdkServices* sdk = game.scene().GetService<SdkServices>()) {
        if (SdkEventLog* log = sdk->eventLog()) log->StopWriting();
    }
}

LevelReplay::LevelReplay(LevelRecording recording) : _recording(std::move(recording)) {
    // A cut recording is Parted before its first frame, so Step and Run return at once without
    // touching the game.
    if (_recording.cut) {
        Part("the recording stops at its size bound, so its end cannot be compared");
    }
}

void LevelReplay::Part(std::string message) {
    _status = Status::Parted;
    _message = std::move(message);
}

bool LevelReplay::Ready(Game& game) {
    const SplashScreen* splash = SplashScreen::Instance();
    if (splash && splash->gameObject().activeInHierarchy()) return false;
    const PillarGame* pillar = PillarGame::PillarInstance();
    if (!pillar || !pillar->gameObject().activeInHierarchy()) return false;
    const UIController* navigation = game.scene().FindObjectOfType<UIController>();
    const std::vector<std::string> screens = navigation ? navigation->ActiveScreens() : std::vector<std::string>{};
    // The game starts on the main menu: its PLAY goes to the level, as a player's first press does.
    if (std::find(screens.begin(), screens.end(), MAIN_MENU) != screens.end()) {
        // Besides answering, Ready presses PLAY on the way. The flag keeps it to one press,
        // however many frames the menu stays among the active screens.
        if (!_pressedPlay) {
            if (UIEventSystem* ui = game.scene().GetService<UIEventSystem>()) ui->PressByName(PLAY);
            _pressedPlay = true;
        }
        return false;
    }
    const PillarLevel* level = pillar->Level();
    // A second active screen over the level holds the start back, as does a level in any state but
    // OnPlay.
    return screens.size() == 1 && screens.front() == IN_LEVEL && level && level->State == LevelStates::OnPlay;
}

// Runs only in the Step whose Ready call succeeded, which is why PillarInstance is used without a
// test. The random state, ads and clock are put back before LoadSaveGame, because the board has to
// start under the recorded conditions and start-up frames may have moved all three on.
void LevelReplay::Start(Game& game) {
    Scene& scene = game.scene();
    // What decided the level as it started.
    Random::SetState(_recording.random);
    if (const SdkServices* sdk = scene.GetService<SdkServices>()) {
        if (auto* ads = dynamic_cast<SimulatedAdMediation*>(sdk->adMediation())) ads->RestoreState(_recording.ads);
    }
    if (Application* application = scene.GetService<Application>()) {
        // The clock takes a difference, not a time: with 1000 recorded and 400 showing it is moved
        // by 600, and by a negative amount if the recording is the earlier.
        application->AdvanceClock(_recording.utc - application->UtcNow());
    }
    PillarGame* pillar = PillarGame::PillarInstance();
    pillar->LoadSaveGame();
    const PillarLevel* level = pillar->Level();
    if (!level || level->CurrentLevel != _recording.level) {
        Part("the recorded profile starts level " + std::to_string(level ? level->CurrentLevel : 0) +
             ", not the recorded level " + std::to_string(_recording.level));
        return;
    }
    // This first sight is the baseline: until a check arrives, Compare expects each frame to show
    // the same.
    _last = ObserveLevel(scene);
    _status = Status::Playing;
}

void LevelReplay::Compare(Game& game) {
    const std::optional<ReplayCheck> now = ObserveLevel(game.scene());
    if (!now) {
        Part("after frame " + std::to_string(_frame) + ": the level is gone");
        return;
    }
    const std::vector<ReplayEvent>& events = _recording.events;
    // A check is due only after the last frame of a run. With 3 frames and then a check,
    // _framesLeft is 2 and 1 after the first two, so those must still match _last; after the third
    // it is 0 and the check is compared.
    const bool checkFollows = _framesLeft == 0 && _next < events.size() && events[_next].kind == ReplayEvent::Kind::Check;
    if (checkFollows) {
        const ReplayCheck& recorded = events[_next].check;
        if (*now != recorded) {
            Part("event " + std::to_string(_next) + " (after frame " + std::to_string(_frame) + "): " + Difference(recorded, *now));
            return;
        }
        // Moving past the check here keeps Step from meeting it again, and the new sight becomes
        // what later frames must hold to.
        ++_next;
        _last = now;
        return;
    }
    // No check is due, so a change is one the recording does not have. _frameEvent names the run
    // being played, since _next already points past it.
    if (now != _last) {
        Part("event " + std::to_string(_frameEvent) + " (frame " + std::to_string(_frame) + "): the replay changes to " +
             Shown(*now) + " where the recording stays at " + Shown(*_last));
    }
}

void LevelReplay::CompareEnd(Game& game) {
    std::string cells;
    const std::optional<ReplayCheck> now = ObserveLevel(game.scene(), &cells);
    const PillarLevel* level = PillarGame::PillarInstance() ? PillarGame::PillarInstance()->Level() : nullptr;
    const std::string state = level ? NameOf(level->State) : "";
    const ReplayCheck& end = _recording.end;
    if (!now) {
        Part("the end: the level is gone");
        return;
    }
    // Without recorded cells the board is not judged and the counts alone decide.
    const bool boardSame = _recording.endCells.empty() || cells == _recording.endCells;
    if (now->moves != end.moves || now->remain != end.remain || now->coins != end.coins || !boardSame) {
        Part("the end (event " + std::to_string(_recording.events.size()) +
             "): " + Difference({end.moves, end.remain, end.coins, boardSame ? now->board : 0}, *now));
        return;
    }
    // The state name matters only for a finished level; a recording left in mid-level passes on
    // its counts and board.
    if (_recording.finished && state != _recording.endState) {
        Part("the end (event " + std::to_string(_recording.events.size()) + "): the recording ends " + _recording.endState +
             ", the replay " + state);
        return;
    }
    _status = Status::Same;
    _message = "level " + std::to_string(_recording.level) + " ended as recorded: " + Shown(*now) +
               (_recording.finished ? ", " + state : ", not finished") + " after " + std::to_string(_frame) + " frames";
}

LevelReplay::Status LevelReplay::Step(Game& game) {
    if (_status == Status::Preparing) {
        // The call that finds the game ready runs no frame, so the first frame after Start is a
        // recorded one.
        if (Ready(game)) {
            Start(game);
        } else if (++_preparingFrames > MAX_PREPARING_FRAMES) {
            // Reached once 60 * 120 = 7200 start-up frames have run and the game is still not
            // ready.
            Part("the game did not come to a level to replay on");
        } else {
            game.Frame(PREPARE_STEP, PREPARE_STEP);
        }
        return _status;
    }
    if (_status != Status::Playing) return _status;
    Scene& scene = game.scene();
    const std::vector<ReplayEvent>& events = _recording.events;
    // Applies all that comes before the next frame: several touches may precede it, and a run with
    // a count of 0 is passed over.
    while (_framesLeft == 0) {
        if (_next >= events.size()) {
            CompareEnd(game);
            return _status;
        }
        const ReplayEvent& event = events[_next];
        switch (event.kind) {
            case ReplayEvent::Kind::Touch:
                if (Input* input = scene.GetService<Input>()) {
                    input->QueueTouch(event.finger, event.action, event.position, event.seconds);
                }
                break;
            case ReplayEvent::Kind::Focus:
                if (Application* application = scene.GetService<Application>()) application->SetFocus(event.on);
                break;
            case ReplayEvent::Kind::Pause:
                if (Application* application = scene.GetService<Application>()) application->SetPaused(event.on);
                break;
            case ReplayEvent::Kind::Resize:
                if (Screen* screen = scene.GetService<Screen>()) screen->SetSize(event.width, event.height);
                break;
            case ReplayEvent::Kind::Check:
                // Compare takes a check that directly follows a frame, so one met here stands
                // elsewhere, such as first in the list or after another check.
                Part("event " + std::to_string(_next) + " (after frame " + std::to_string(_frame) + "): the recording changes to " +
                     Shown(event.check) + " where the replay stays at " + (_last ? Shown(*_last) : std::string("nothing")));
                return _status;
            case ReplayEvent::Kind::Frames:
                _framesLeft = event.count;
                _frameEvent = _next;
                break;
        }
        ++_next;
    }
    const ReplayEvent& frame = events[_frameEvent];
    game.Frame(StepSeconds(frame.dtMicros), StepSeconds(frame.realMicros));
    // Both counters move before Compare, which tests _framesLeft for 0 and puts _frame, counted
    // from 1, in its messages.
    --_framesLeft;
    ++_frame;
    Compare(game);
    return _status;
}

// Start-up is bounded and each playing step uses up a recorded frame or reaches a verdict, so the
// loop comes to an end. Frame steps come from a constant or the recording, not from measured time.
LevelReplay::Status LevelReplay::Run(Game& game) {
    while (_status == Status::Preparing || _status == Status::Playing) Step(game);
    return _status;
}
