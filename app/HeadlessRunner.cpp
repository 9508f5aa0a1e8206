/*
 * Drives a game from lines of text and answers each command with one line of JSON. Arguments are
 * parsed into options first; the constructor launches a game from them, and Run passes each line
 * to Execute, which runs the command and then flushes the store and the recordings before the
 * answer is printed. A first start, a restart and a replay all go through LaunchWith, which ends
 * the old game, empties the shared GameEvents listeners and hooks the new scene up again. Frames
 * advance by a step the command sets, not by a clock.
 */
#include "app/HeadlessRunner.h"

#include "app/LevelReplay.h"
#include "app/RunnerCommands.h"
#include "engine/store/KeyValueStore.h"
#include "engine/device/Screen.h"
#include "engine/audio/SoundService.h"
#include "engine/core/TextParsing.h"
#include "engine/core/Log.h"
#include "progression/GameEvents.h"
#include "render/FrameDrawList.h"

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace {
using Json = nlohmann::ordered_json;

// The densities a screen may have: from a low-density monitor to beyond any phone.
constexpr float MIN_PIXELS_PER_POINT = 0.5f;
constexpr float MAX_PIXELS_PER_POINT = 8.0f;

// Run takes the exit status from `ok`; an answer without it counts as failed.
Json Fail(const std::string& error) { return Json{{"ok", false}, {"error", error}}; }
Json Ok() { return Json{{"ok", true}}; }

// The longest game time one `frames` or `wait` runs.
constexpr float MAX_RUN_SECONDS = 3600.0f;

// Records every game event by name, and int arguments as "Name:value".
template <typename... Args>
void Record(Event<Args...>& event, const char* name, RecentRecord<std::string>& sink) {
    // The listener keeps the name pointer and a reference to the sink, so both must outlive it:
    // the names are literals, and the sink is the runner's own member, whose listeners go before
    // it does.
    event.Add([name, &sink](Args... args) {
        // Decided at compile time for each event type. A lone int argument 3 of an event named X
        // is kept as "X:3"; with no argument, several, or another type, only "X" is kept. The size
        // test also guarantees that to_string gets exactly one argument.
        if constexpr (sizeof...(Args) == 1 && (std::is_same_v<Args, int> && ...)) {
            sink.Add(std::string(name) + ":" + std::to_string(args...));
        } else {
            sink.Add(name);
        }
    });
}

// Adds listeners without looking for earlier ones, so it must follow RemoveAllListeners; a second
// call alone would record each event twice. An event missing from this list does not show up in
// `state`.
void RecordGameEvents(RecentRecord<std::string>& sink) {
    Record(GameEvents::Win, "Win", sink);
    Record(GameEvents::Congratulation, "Congratulation", sink);
    Record(GameEvents::Lose, "Lose", sink);
    Record(GameEvents::UIButtonPressed, "UIButtonPressed", sink);
    Record(GameEvents::UIButtonReleased, "UIButtonReleased", sink);
    Record(GameEvents::InvalidTapButMoveable, "InvalidTapButMoveable", sink);
    Record(GameEvents::BoxCollide, "BoxCollide", sink);
    Record(GameEvents::BoxStartMove, "BoxStartMove", sink);
    Record(GameEvents::BoxStopMove, "BoxStopMove", sink);
    Record(GameEvents::OnTouchBoxSpecial, "OnTouchBoxSpecial", sink);
    Record(GameEvents::OnTakedBox, "OnTakedBox", sink);
    Record(GameEvents::OnRankUp, "OnRankUp", sink);
    Record(GameEvents::OnNewLevel, "OnNewLevel", sink);
    Record(GameEvents::OnZoom, "OnZoom", sink);
    Record(GameEvents::OnPan, "OnPan", sink);
    Record(GameEvents::LoadedLevel, "LoadedLevel", sink);
    Record(GameEvents::LevelBeginLoading, "LevelBeginLoading", sink);
    Record(GameEvents::OnRotate, "OnRotate", sink);
}

// The text after the first `count` words, with the spaces before it removed.
std::string_view Rest(std::string_view line, std::size_t count) {
    // With count 2, "set name  Ann Lee" gives "Ann Lee"; with count 0 only the leading spaces go.
    // Too few words give an empty view. Spaces at the end are kept, and the result points into
    // `line`, so it is valid only as long as that text. The casts matter because isspace is
    // undefined for negative char values.
    std::size_t i = 0;
    for (std::size_t w = 0; w < count; ++w) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    }
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    return line.substr(i);
}
}  // namespace

const char* RunnerUsage() {
    return "usage: pillar --headless [--data-dir DIR] [--levels FILE] [--level LINE] [--screen WxH] [--scale S] [--seed N]\n"
           "       [--ads-fill 0..1] [--ads-latency S] [--ads-fail-display] [--remote FILE]\n"
           "       [--fetch success|throttled|failure|pending] [--crash-at N[:STEP]] [SCRIPT]";
}

namespace {
// The options followed by a value, of the runner and of the window and the screenshot.
bool TakesValue(std::string_view option) {
    static constexpr std::string_view VALUED[] = {"--data-dir", "--levels",      "--screen",    "--seed",
                                                  "--ads-fill", "--ads-latency", "--crash-at",  "--remote",
                                                  "--fetch",    "--frames",      "--screenshot"};
    return std::find(std::begin(VALUED), std::end(VALUED), option) != std::end(VALUED);
}
}  // namespace

bool TakeModeOption(std::vector<std::string>& args, std::string_view name, std::string* value) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) {
            if (TakesValue(args[i])) ++i;  // its value is not an option
            continue;
        }
        const auto at = args.begin() + static_cast<std::ptrdiff_t>(i);
        // Without a `value` pointer the option is a plain flag, and whatever follows it stays in
        // the arguments.
        if (!value) {
            args.erase(at);
            return true;
        }
        // An empty argument or one starting with '-' is not taken as the value: in `--screenshot
        // --seed 3` the value is left empty and `--seed 3` stays for the parser.
        const bool given = i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-';
        *value = given ? args[i + 1] : std::string();
        args.erase(at, given ? at + 2 : at + 1);
        return true;
    }
    return false;
}

// Fields are filled in as the arguments are read, so after a false return `options` may be partly
// changed. When an option is repeated, the last one wins.
bool ParseRunnerOptions(const std::vector<std::string>& args, RunnerOptions& options, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like, so `--seed -5` works, and moves `i` past
        // it so that the loop does not read it again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--data-dir") {
            if (!value(text)) return false;
            options.game.dataDir = text;
        } else if (arg == "--levels") {
            if (!value(text)) return false;
            // A file that is there but cannot be read (a folder, no permission) is the game's to
            // tell: it plays the shipped levels and says why.
            std::error_code ec;
            if (!std::filesystem::exists(text, ec) && !ec) {
                error = "--levels: no level file at '" + text + "'";
                return false;
            }
            options.game.levelsFile = text;
        } else if (arg == "--screen") {
            if (!value(text)) return false;
            const std::size_t x = text.find('x');
            int w = 0;
            int h = 0;
            // "1080x1920" splits at the first 'x' into 1080 and 1920. The npos test must come
            // first: npos + 1 wraps to 0, and the whole text would then be parsed as the height.
            if (x == std::string::npos || !ParseInteger(std::string_view(text).substr(0, x), w) ||
                !ParseInteger(std::string_view(text).substr(x + 1), h) || w < 1 || h < 1 || w > 16384 || h > 16384) {
                error = "--screen wants WxH in pixels, got '" + text + "'";
                return false;
            }
            options.game.screenWidth = w;
            options.game.screenHeight = h;
        } else if (arg == "--scale") {
            if (!value(text)) return false;
            float scale = 0.0f;
            // Written as a negated range so that a NaN, which fails every comparison, is refused
            // too.
            if (!ParseFloat(text, scale) || !(scale >= MIN_PIXELS_PER_POINT && scale <= MAX_PIXELS_PER_POINT)) {
                error = "--scale wants the screen's pixels per point, from 0.5 to 8, got '" + text + "'";
                return false;
            }
            options.game.pixelsPerPoint = scale;
        } else if (arg == "--seed") {
            if (!value(text)) return false;
            int seed = 0;
            if (!ParseInteger(text, seed)) {
                error = "--seed wants an integer, got '" + text + "'";
                return false;
            }
            options.game.seed = seed;
        } else if (arg == "--level") {
            if (!value(text)) return false;
            options.game.sharedLevel = text;
        } else if (arg == "--ads-fill") {
            if (!value(text)) return false;
            float fill = 0.0f;
            if (!ParseFloat(text, fill) || fill < 0.0f || fill > 1.0f) {
                error = "--ads-fill wants a share from 0 to 1, got '" + text + "'";
                return false;
            }
            options.game.sdk.adsFill = fill;
        } else if (arg == "--ads-latency") {
            if (!value(text)) return false;
            float seconds = 0.0f;
            if (!ParseFloat(text, seconds) || seconds < 0.0f || seconds > 3600.0f) {
                error = "--ads-latency wants seconds from 0 to 3600, got '" + text + "'";
                return false;
            }
            options.game.sdk.adsLatency = seconds;
        } else if (arg == "--crash-at") {
            if (!value(text)) return false;
            const std::size_t colon = text.find(':');
            // Without a colon, find gives npos and substr takes the whole text: "3" means write 3
            // at the default Start, "3:flushed" means write 3 at the flushed step.
            const std::string_view number = std::string_view(text).substr(0, colon);
            int write = 0;
            WriteStep step = WriteStep::Start;
            if (!ParseInteger(number, write) || write < 1 ||
                (colon != std::string::npos && !ParseWriteStep(std::string_view(text).substr(colon + 1), step))) {
                error = "--crash-at wants N[:start|written|flushed|renamed], got '" + text + "'";
                return false;
            }
            options.game.crashWrite = write;
            options.game.crashStep = step;
        } else if (arg == "--ads-fail-display") {
            options.game.sdk.adsFailDisplay = true;
        } else if (arg == "--remote") {
            if (!value(text)) return false;
            std::error_code ec;
            // Unlike --levels, a folder is refused here. The error_code overload answers false
            // instead of throwing when the path cannot be examined.
            if (!std::filesystem::is_regular_file(text, ec)) {
                error = "--remote: no remote values file at '" + text + "'";
                return false;
            }
            // Made absolute so that the path still names the same file if the working directory
            // changes later.
            options.game.sdk.remoteFile = std::filesystem::absolute(text, ec);
        } else if (arg == "--fetch") {
            if (!value(text)) return false;
            FetchOutcome outcome = FetchOutcome::Success;
            if (!ParseFetchOutcome(text, outcome)) {
                error = "--fetch wants success, throttled, failure or pending, got '" + text + "'";
                return false;
            }
            options.game.sdk.fetch = outcome;
        } else if (!arg.empty() && arg[0] == '-') {
            // A lone "-" lands here as well, so it cannot stand for standard input; leaving the
            // script out does that.
            error = "unknown option " + arg;
            return false;
        } else if (options.script.empty()) {
            options.script = arg;
        } else {
            error = "only one script, got '" + options.script + "' and '" + arg + "'";
            return false;
        }
    }
    return true;
}

// Launches at once, so Execute and game() have a game from construction on.
HeadlessRunner::HeadlessRunner(RunnerOptions options) : _options(std::move(options)) { Launch(); }

// The game goes first, while _events still exists to receive whatever its shutdown raises. The
// listeners must then be removed because GameEvents is shared by the whole process and they refer
// to this runner's _events.
HeadlessRunner::~HeadlessRunner() {
    _game.reset();
    GameEvents::RemoveAllListeners();
}

void HeadlessRunner::Launch() { LaunchWith(_options.game); }

void HeadlessRunner::LaunchWith(const GameOptions& options) {
    // A crash point counts the writes of the whole run, across relaunches.
    if (_game) _game->Quit();
    // Quit comes before the count so that its last save is included. With a crash point of 5 and 3
    // writes made, the next game gets 2. A count that falls to 0 or below becomes -1, which the
    // test above leaves alone from then on. Launch passes _options.game itself, so the new value
    // is seen through `options`.
    if (_game && _options.game.crashWrite > 0) {
        _options.game.crashWrite -= _game->StoreWrites();
        if (_options.game.crashWrite < 1) _options.game.crashWrite = -1;  // passed: never again
    }
    // Reset here and not through the assignment below, which would build the new game while the
    // old one still existed.
    _game.reset();
    // The old scene is gone: drop its listeners, as a new process would start with none.
    GameEvents::RemoveAllListeners();
    _events.Clear();
    // Listening starts before the Game is built, so events raised during its construction are
    // kept. The Clear before it drops what the old game raised while shutting down.
    RecordGameEvents(_events);
    _game = std::make_unique<Game>(options);
    // What each frame draws, gathered as the renderer gathers it, for `state` and `point`.
    Scene& scene = _game->scene();
    // The lambda below keeps this raw pointer; the screen and the draw list belong to the same
    // scene. A scene without a Screen reports a size of 0 by 0.
    const Screen* screen = scene.GetService<Screen>();
    scene.AddService<FrameDrawList>().Install(scene, [screen] {
        return screen ? glm::ivec2(screen->width(), screen->height()) : glm::ivec2(0);
    });
    // `state` lists the sound cues asked for, whichever player plays them.
    if (SoundService* sound = scene.GetService<SoundService>()) sound->KeepRequests(true);
    // Comes last, so the callback finds the draw list already installed. It runs for a replay's
    // game as well.
    if (_options.onLaunch) _options.onLaunch(*_game);
}

void HeadlessRunner::RunFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) _game->Frame(dt, dt);
}

int HeadlessRunner::Run(std::istream& input, std::ostream& output) {
    int status = 0;
    std::string line;
    bool quit = false;
    // `quit` is tested before getline, so nothing after a quit command is read from the input.
    while (!quit && std::getline(input, line)) {
        // getline removes only the '\n'; a script with Windows line ends would otherwise leave a
        // '\r' on the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view trimmed = Rest(line, 0);
        if (trimmed.empty() || trimmed.front() == '#') continue;
        const Json answer = Execute(trimmed, quit);
        // A failed command does not stop the script: the rest still runs, and the status stays 1.
        if (!answer.value("ok", false)) status = 1;
        // An indent of -1 keeps the answer on one line. The replace handler turns invalid UTF-8
        // into a replacement character, where the default handler would throw.
        output << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Flushed after every answer so that a program driving the runner through a pipe can read
        // it before sending the next command.
        output.flush();
    }
    return status;
}

Json HeadlessRunner::Execute(std::string_view line, bool& quit) {
    // `restart` and `replay` swap _game in here, so the flushes below act on the new game; the old
    // one was ended by Quit in LaunchWith.
    Json answer = ExecuteCommand(line, quit);
    // The game saves and writes its recordings in the background; the runner's commands are its
    // checkpoints. A save that failed has said why in the log, as it does in the window.
    _game->store().Flush();
    _game->FlushRecordings();
    return answer;
}

Json HeadlessRunner::ExecuteCommand(std::string_view line, bool& quit) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty()) return Fail("empty command");
    const std::string_view command = words[0];
    const std::size_t argc = words.size() - 1;
    auto wrongArgs = [&](const char* usage) { return Fail(std::string("usage: ") + usage); };

    if (command == "frames") {
        if (argc < 1 || argc > 2) return wrongArgs("frames N [DT]");
        int count = 0;
        float dt = 1.0f / 60.0f;
        if (!ParseInteger(words[1], count) || count < 0 || count > 1000000) return Fail("frames: N must be 0 to 1000000");
        if (argc == 2 && (!ParseFloat(words[2], dt) || dt < 0.0f || dt > 10.0f)) {
            return Fail("frames: DT must be 0 to 10 seconds");
        }
        // As long a run as `wait` takes at most: a command answers within an hour of game time.
        if (static_cast<double>(count) * dt > MAX_RUN_SECONDS + 1e-6) {
            // Rounded up so that a run just over the limit is not reported as 3600.
            return Fail("frames: N x DT must be at most 3600 seconds of game time, got " +
                        std::to_string(static_cast<long long>(std::ceil(static_cast<double>(count) * dt))));
        }
        RunFrames(count, dt);
        return Ok();
    }
    if (command == "wait") {
        float seconds = 0.0f;
        if (argc != 1 || !ParseFloat(words[1], seconds) || seconds < 0.0f || seconds > MAX_RUN_SECONDS) {
            return wrongArgs("wait S (0 to 3600 seconds)");
        }
        // Rounds up to whole frames. The small subtraction absorbs float error: 0.1 as a float
        // times 60 is about 6.00000009, which would round up to 7 frames instead of 6. `wait 0`
        // runs none.
        const int count = static_cast<int>(std::ceil(static_cast<double>(seconds) * 60.0 - 1e-6));
        RunFrames(count, 1.0f / 60.0f);
        return Ok();
    }
    if (command == "state") {
        if (argc != 0) return wrongArgs("state");
        return State();
    }
    if (command == "get") {
        if (argc != 1) return wrongArgs("get KEY");
        Json answer = Ok();
        answer["value"] = _game->store().GetJson(words[1]);
        return answer;
    }
    if (command == "set") {
        if (argc < 1) return wrongArgs("set KEY TEXT");
        // The text is cut from the line, not joined from the words, so its inner spaces survive.
        // `set KEY` alone stores an empty text.
        _game->store().SetString(words[1], Rest(line, 2));
        // Save hands the data to the writer and Flush waits for it. Both are checked here so that
        // the answer can report a failure, since Execute ignores the result of its own flush.
        if (!_game->store().Save() || !_game->store().Flush()) return Fail("set: the store could not be saved");
        return Ok();
    }
    if (command == "setint") {
        int value = 0;
        if (argc != 2 || !ParseInteger(words[2], value)) return wrongArgs("setint KEY N");
        _game->store().SetInt(words[1], value);
        if (!_game->store().Save() || !_game->store().Flush()) return Fail("setint: the store could not be saved");
        return Ok();
    }
    if (command == "restart") {
        if (argc > 1 || (argc == 1 && words[1] != "kill")) return wrongArgs("restart [kill]");
        // A kill ends the run with nothing more written: only what already reached the disk
        // comes back, unlike a clean quit, which saves the store on its way out.
        if (argc == 1) _game->StopWriting();
        // LaunchWith calls Quit on the old game, which is why a kill has to stop the writing
        // before this call.
        Launch();
        return Ok();
    }
    if (command == "replay") {
        if (argc < 1) return wrongArgs("replay FILE");
        // The rest of the line is the path, so it may contain spaces and needs no quotes.
        return Replay(std::string(Rest(line, 1)));
    }
    if (command == "quit") {
        // Only sets the flag: Execute still flushes and Run still prints this answer before its
        // loop ends.
        quit = true;
        return Ok();
    }
    std::vector<std::string_view> args(words.begin() + 1, words.end());
    // Reached only by names not matched above, so a game command with the same name as one of
    // those would never run. An empty result means the name is unknown there too.
    if (auto answer = ExecuteGameCommand(*_game, command, args)) return *answer;
    return Fail("unknown command '" + Echo(command) + "'");
}

// replay FILE: a game made for the recording plays it from its start to its last event; the
// runner goes on with that game (a restart comes back to the runner's own).
Json HeadlessRunner::Replay(const std::string& path) {
    // The file is read before anything is launched, so an unreadable recording leaves the current
    // game running.
    std::string error;
    std::optional<LevelRecording> recording = ReadRecording(path, error);
    if (!recording) return Fail("replay: " + error);
    LaunchWith(LevelReplay::OptionsFor(*recording, _options.game));
    // A replay leaves nothing behind: the profile it plays is in memory, and nothing else is written.
    LevelReplay::Isolate(*_game);
    // Moved only now because OptionsFor above still reads the recording; from here on it is
    // reached through `replay`.
    LevelReplay replay(std::move(*recording));
    // When the replay does not end as Same the command fails, but its game stays the current one
    // until a restart or another replay.
    if (replay.Run(*_game) != LevelReplay::Status::Same) return Fail("replay: " + replay.message());
    Json answer = Ok();
    answer["level"] = replay.recording().level;
    answer["events"] = replay.recording().events.size();
    answer["message"] = replay.message();
    return answer;
}

Json HeadlessRunner::State() {
    Json state = Ok();
    FillGameState(*_game, state);
    // Take hands over the kept events and empties the record, so the next `state` lists only later
    // ones.
    state["events"] = _events.Take();
    return state;
}
