#include "app/DesktopApp.h"

#include "app/DataFolderClaim.h"
#include "app/Game.h"
#include "app/HeadlessRunner.h"
#include "app/LevelReplay.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/device/Screen.h"
#include "engine/core/TextParsing.h"
#include "platform/desktop/BrowserOpener.h"
#include "platform/desktop/DesktopTouchFeed.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FrameLoop.h"
#include "render/SceneRenderer.h"
#include "render/Screenshot.h"
#include "ui/UIController.h"
#include "platform/sound/DeferredSoundPlayer.h"
#include "platform/sound/SharedSoundPlayer.h"
#ifdef PILLAR_HAS_SOUND
#include "platform/openal/OpenAlSound.h"
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <thread>

namespace {
constexpr int DEFAULT_SCREENSHOT_FRAMES = 60;
constexpr double SOUND_DRAIN_SECONDS = 3.0;
constexpr int REPLAY_END_FRAMES =
    90;  // the frames a replay's end stays on the window   // the longest a scripted run's last cues are waited for

// The process's sound: one device for every run of the game in it (the runner's restart keeps it).
// The runs hold it from their start; the device opens when Open() says (the window opens it once
// its first frame is on the screen), and what they asked for before reaches it then.
class DesktopSound {
public:
    // Opens the device and makes the clips.
    void Open() {
#ifdef PILLAR_HAS_SOUND
        if (_player) return;
        _player = OpenGameSound();
        _deferred->Open(_player);
#endif
    }
    bool isOpen() const { return _deferred->isOpen(); }

    // Hands each run of the game its hold on the player.
    void Install(GameOptions& options) const {
#ifdef PILLAR_HAS_SOUND
        std::shared_ptr<ISoundPlayer> player = _deferred;
        options.soundPlayer = [player] { return std::make_unique<SharedSoundPlayer>(player); };
#else
        (void)options;
#endif
    }

    // Lets the device rest once nothing has sounded for a moment (see SoundGroupPlayer): infinity
    // then, else the seconds after which to ask again.
    double Rest() const {
#ifdef PILLAR_HAS_SOUND
        if (_player) return _player->RestWhenSilent();
#endif
        return std::numeric_limits<double>::infinity();
    }

    // Lets the cues still sounding play out, for at most `seconds` (so a scripted run is heard to
    // its end).
    void Drain(double seconds) const {
#ifdef PILLAR_HAS_SOUND
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (_player && _player->IsPlaying() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
#else
        (void)seconds;
#endif
    }

private:
    std::shared_ptr<DeferredSoundPlayer> _deferred = std::make_shared<DeferredSoundPlayer>();
#ifdef PILLAR_HAS_SOUND
    std::shared_ptr<SoundGroupPlayer> _player;
#endif
};

void SayNoDisplay(const std::string& why) {
    std::fprintf(stderr,
                 "pillar: %s\n"
                 "pillar: there is no display to show the game on; play it without one with --headless\n"
                 "        (%s)\n",
                 why.c_str(), RunnerUsage());
}

int SayUsage(const std::string& error) {
    std::fprintf(stderr, "pillar: %s\n%s\n", error.c_str(), DesktopUsage());
    return 2;
}

// The phone's back action: what the navigation's back button does.
void Back(Scene& scene) {
    if (UIController* navigation = scene.FindObjectOfType<UIController>()) navigation->OnBack();
}

// Keeps the game's screen the size of what is drawn, and its density the monitor's (unless
// --scale fixed it: `pixelsPerPoint` is then empty).
void FollowFramebuffer(Scene& scene, glm::ivec2 size, std::optional<float> pixelsPerPoint) {
    Screen* screen = scene.GetService<Screen>();
    if (!screen) return;
    if (size.x > 0 && size.y > 0 && (screen->width() != size.x || screen->height() != size.y)) {
        screen->SetSize(size.x, size.y);
    }
    if (pixelsPerPoint && std::abs(*pixelsPerPoint - screen->pixelsPerPoint()) > 1e-4f)
        screen->SetDpi(Screen::POINTS_PER_INCH * *pixelsPerPoint);
}
}  // namespace

const char* DesktopUsage() {
    return "usage: pillar [--frames N] [--data-dir DIR] [--levels FILE] [--level LINE] [--screen WxH] [--scale S] [--seed N] [--replay FILE]\n"
           "       pillar --screenshot FILE [--frames N] [--data-dir DIR] [--levels FILE] [--level LINE] [--screen WxH] [--scale S] [--seed N] [SCRIPT]\n"
           "       pillar --headless [--data-dir DIR] [--levels FILE] [--level LINE] [--screen WxH] [--scale S] [--seed N] [SCRIPT]";
}

// Takes "--frames N" out of the arguments; false (said) when N is unusable.
bool TakeFrames(std::vector<std::string>& args, int& frames) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--frames") continue;
        if (i + 1 >= args.size() || !ParseInteger(args[i + 1], frames) || frames < 1 || frames > 1000000) {
            SayUsage("--frames wants a number of frames from 1 to 1000000");
            return false;
        }
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        --i;
    }
    return true;
}
// Takes "--replay FILE" out of the arguments and reads the recording; false (said) when it
// cannot be replayed.
bool TakeReplay(std::vector<std::string>& args, std::optional<LevelRecording>& recording) {
    const auto found = std::find(args.begin(), args.end(), "--replay");
    if (found == args.end()) return true;
    if (found + 1 == args.end()) {
        SayUsage("--replay needs a recording's file name");
        return false;
    }
    std::string error;
    recording = ReadRecording(*(found + 1), error);
    if (!recording) {
        std::fprintf(stderr, "pillar: %s\n", error.c_str());
        return false;
    }
    args.erase(found, found + 2);
    return true;
}

int RunDesktopWindow(std::vector<std::string> args, const WindowRunHooks& hooks) {
    int frames = 0;  // 0: until the window closes
    if (!TakeFrames(args, frames)) return 2;
    std::optional<LevelRecording> recording;
    if (!TakeReplay(args, recording)) return 2;
    RunnerOptions options;
    std::string error;
    if (!ParseRunnerOptions(args, options, error)) return SayUsage(error);
    if (!options.script.empty()) return SayUsage("the window takes no script (scripts are for --headless and --screenshot)");
    std::optional<LevelReplay> replay;
    if (recording) {
        options.game = LevelReplay::OptionsFor(*recording, options.game);
        replay.emplace(std::move(*recording));
    }
    std::unique_ptr<DataFolderLock> lock;
    if (!ClaimDataFolder(options.game, lock)) return EXIT_DATA_FOLDER_IN_USE;

    WindowOptions windowOptions;
    const bool sizeGiven = replay || std::find(args.begin(), args.end(), "--screen") != args.end();
    if (sizeGiven) {
        windowOptions.width = options.game.screenWidth;
        windowOptions.height = options.game.screenHeight;
    }
    std::unique_ptr<DesktopWindow> window = DesktopWindow::Create(windowOptions, error);
    if (!window) {
        SayNoDisplay(error);
        return 1;
    }
    std::unique_ptr<SceneRenderer> renderer = SceneRenderer::Create();
    if (!renderer) {
        std::fprintf(stderr, "pillar: the renderer could not start on this display\n");
        return 1;
    }
    const glm::ivec2 framebuffer = window->framebufferSize();
    // A replay keeps the recorded screen and its pixels per point: its fingers are in its pixels.
    const bool scaleGiven = std::find(args.begin(), args.end(), "--scale") != args.end();
    if (!replay) {
        options.game.screenWidth = framebuffer.x;
        options.game.screenHeight = framebuffer.y;
        // The monitor says how many pixels make a point, unless --scale does.
        if (!scaleGiven) options.game.pixelsPerPoint = window->contentScale();
    }
    // The sound device opens after the first frame (see the loop): the first frame sounds nothing.
    DesktopSound sound;
    sound.Install(options.game);
    Game game(options.game);
    if (replay) LevelReplay::Isolate(game);
    Scene& scene = game.scene();
    Application& application = *scene.GetService<Application>();
    Input& input = *scene.GetService<Input>();
    application.SetUrlOpener([](std::string_view url) { OpenInBrowser(url); });
    // The desktop has no share sheet: the link is printed, to be pasted after the page's address.
    application.SetSharer([](std::string_view fragment) {
        std::printf("pillar: share this level: %.*s (the page's address, then this)\n", static_cast<int>(fragment.size()),
                    fragment.data());
        std::fflush(stdout);
    });
    renderer->Install(scene, [&window] { return window->framebufferSize(); });

    DesktopTouchFeed feed;
    feed.OnBack = [&scene] { Back(scene); };
    // A replay plays the recorded focus and pauses, not the window's.
    if (!replay) {
        window->OnFocus = [&](bool hasFocus) {
            if (!hasFocus) feed.Cancel(input);
            application.SetFocus(hasFocus);
        };
        window->OnIconify = [&application](bool iconified) { application.SetPaused(iconified); };
    }
    window->OnRefresh = [&renderer] { renderer->Redraw(); };

    if (hooks.prepare) hooks.prepare(game);
    int status = 0;
    int framesAfterReplay = 0;
    FrameLoop loop(*window);
    // At rest the window draws nothing and sleeps until an event or the game's next timer, and
    // the sound device rests too once what it plays has played out. A replay plays its recording
    // in time: every frame.
    loop.nextFrameIn = [&scene, &replay, &sound] {
        if (replay) return 0.0;
        const double next = scene.SecondsToNextFrame();
        return next > 0.0 ? std::min(next, sound.Rest()) : next;
    };
    loop.passStillTime = [&scene](double seconds) { scene.PassStillTime(seconds); };
    loop.drewFrame = [&renderer] { return renderer->drewLastFrame(); };
    // A decoration's step that is slow to draw spaces out the next ones (DecorClock).
    loop.frameShown = [&scene](double seconds) {
        if (scene.decor().stepped()) scene.decor().StepShown(seconds);
    };
    loop.Run([&](float dt, float realDt) {
        if (loop.frameCount() > 1 && !sound.isOpen()) sound.Open();
        if (replay) {
            // The recording's fingers play, the window's are not taken; its end shows for a
            // moment, then the window closes and the status says whether it ended as recorded.
            (void)window->TakeEvents();
            const LevelReplay::Status now = replay->Step(game);
            if (now == LevelReplay::Status::Same || now == LevelReplay::Status::Parted) {
                if (framesAfterReplay == 0) {
                    std::fprintf(stderr, "pillar: replay: %s\n", replay->message().c_str());
                    status = now == LevelReplay::Status::Same ? 0 : 1;
                }
                game.Frame(dt, realDt);
                if (++framesAfterReplay > REPLAY_END_FRAMES) return false;
            }
        } else {
            FollowFramebuffer(scene, window->framebufferSize(),
                              scaleGiven ? std::nullopt : std::optional<float>(window->contentScale()));
            feed.Feed(window->TakeEvents(), input);
            game.Frame(dt, realDt);
        }
        loop.targetFrameRate = application.targetFrameRate();
        if (hooks.keepGoing && !hooks.keepGoing(game)) return false;
        return !application.quitRequested() && (frames == 0 || loop.frameCount() < frames);
    });
    // Closing the window may still report a focus change; the game is gone by then.
    window->OnFocus = nullptr;
    window->OnIconify = nullptr;
    window->OnRefresh = nullptr;
    return status;
}

int RunDesktopScreenshot(std::vector<std::string> args) {
    if (args.empty() || args[0].empty() || args[0][0] == '-') return SayUsage("--screenshot needs the picture's file name");
    const std::string file = args[0];
    args.erase(args.begin());
    int frames = DEFAULT_SCREENSHOT_FRAMES;
    if (!TakeFrames(args, frames)) return 2;
    RunnerOptions options;
    std::string error;
    if (!ParseRunnerOptions(args, options, error)) return SayUsage(error);
    std::ifstream script;
    if (!options.script.empty()) {
        script.open(options.script);
        if (!script) return SayUsage("cannot read script '" + options.script + "'");
    }
    std::unique_ptr<DataFolderLock> lock;
    if (!ClaimDataFolder(options.game, lock)) return EXIT_DATA_FOLDER_IN_USE;

    WindowOptions windowOptions;
    windowOptions.visible = false;
    windowOptions.vsync = false;
    windowOptions.width = 64;
    windowOptions.height = 64;
    windowOptions.samples = 0;
    std::unique_ptr<DesktopWindow> window = DesktopWindow::Create(windowOptions, error);
    if (!window) {
        SayNoDisplay(error);
        return 1;
    }
    std::unique_ptr<SceneRenderer> renderer = SceneRenderer::Create();
    const glm::ivec2 size(options.game.screenWidth, options.game.screenHeight);
    if (!renderer || !renderer->DrawOffscreen(size)) {
        std::fprintf(stderr, "pillar: the renderer could not start on this display\n");
        return 1;
    }
    options.onLaunch = [&renderer, size](Game& game) { renderer->Install(game.scene(), [size] { return size; }); };
    // A script's cues are heard from its first frame: the device opens before the game starts.
    DesktopSound sound;
    sound.Open();
    sound.Install(options.game);

    HeadlessRunner runner(options);
    int status = 0;
    if (script.is_open()) status = runner.Run(script, std::cout);
    bool quit = false;
    runner.Execute("frames " + std::to_string(frames), quit);

    const RgbImage picture = renderer->Capture();
    if (!Screenshot::WritePng(picture, file)) {
        std::fprintf(stderr, "pillar: the picture could not be written to %s\n", file.c_str());
        return 1;
    }
    std::fprintf(stderr, "pillar: %dx%d picture after %d frames written to %s\n", picture.width, picture.height,
                 renderer->framesDrawn(), file.c_str());
    sound.Drain(SOUND_DRAIN_SECONDS);
    return status;
}
