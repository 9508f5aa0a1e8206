// The game in a browser page: the page's canvas, input, storage and life cycle (platform/web)
// around the same game and runner as every other platform. window.pillar.command(LINE) answers
// the runner's commands for the game on the page; the page's frames run the game in real time.
#include "app/Game.h"
#include "app/HeadlessRunner.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/device/Screen.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebKeyValueBackend.h"
#include "platform/openal/OpenAlSound.h"
#include "platform/sound/DeferredSoundPlayer.h"
#include "platform/sound/SharedSoundPlayer.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebSound.h"
#include "render/SceneRenderer.h"
#include "ui/UIController.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {
constexpr const char* DATA_DIR = "/pillar";  // sdk.json and the event log, in memory
constexpr float MAX_DELTA_TIME = 0.1f;

class WebApp {
public:
    bool Start();
    void Frame();
    const std::string& Command(const char* line);
    // Another tab took the game over: no more frames, commands or saves here.
    void Stop();
    // The page at rest asks for no animation frame until an input, a timer of the game, a
    // resize or a change of visibility wakes it.
    void Wake();

private:
    void Prepare(Game& game);
    void Rest(double seconds);
    // The page shown or hidden (also gone into or back from the back-forward cache): the game
    // paused or going on, and when hidden its last save handed to storage at once.
    void Show(bool visible);
    Scene* CurrentScene() { return _runner ? &_runner->game().scene() : nullptr; }

    WebPage _page;
    WebInput _input{[this] { return CurrentScene(); }};
    std::unique_ptr<SceneRenderer> _renderer;
    // One sound device for the page; every run of the game (a relaunch too) plays on it. It opens
    // once the first frame is drawn (the first frame sounds nothing; what the game asks for before
    // reaches it then), and the browser lets it sound from the player's first touch on.
    std::shared_ptr<DeferredSoundPlayer> _sound = std::make_shared<DeferredSoundPlayer>();
    std::shared_ptr<SoundGroupPlayer> _openSound;
    std::unique_ptr<HeadlessRunner> _runner;
    std::string _answer;
    double _lastMs = 0.0;
    bool _clockRunning = false;
    bool _drawn = false;
    bool _stopped = false;
    bool _resting = false;
    double _restFromMs = 0.0;
    long _wakeTimer = 0;
};


bool WebApp::Start() {
    WebPage::MarkStartStep("main");
    WebPage::RouteLogToConsole();
    if (!_page.CreateContext()) {
        WebPage::ShowProblem("This browser cannot show the game: it has no WebGL 2.");
        return false;
    }
    _renderer = SceneRenderer::Create();
    if (!_renderer) {
        WebPage::ShowProblem("The game could not start its drawing on this browser.");
        return false;
    }
    WebPage::MarkStartStep("renderer");
    Screen sizing;
    _page.FollowLayout(sizing);

    RunnerOptions options;
    options.game.dataDir = DATA_DIR;
    options.game.screenWidth = sizing.width();
    options.game.screenHeight = sizing.height();
    options.game.pixelsPerPoint = sizing.pixelsPerPoint();
    options.game.storeBackend = [] { return std::make_unique<WebKeyValueBackend>(); };
    // The pause panel's PauseReplay hands the level's recording to the player as a download.
    options.game.offerFile = [](const std::string& name, const std::string& text) { WebPage::OfferFile(name, text); };
    WebSound::ResumeOnTouch();
    options.game.soundPlayer = [sound = _sound] { return std::make_unique<SharedSoundPlayer>(sound); };
    options.onLaunch = [this](Game& game) { Prepare(game); };
    // A level shared by a link: `#level=` in the page's address.
    options.game.sharedLink = WebPage::LevelFragment();

    _page.OnVisibility = [this](bool visible) {
        Wake();
        Show(visible);
    };
    // Going away, or into the back-forward cache: as hidden (the page may never run again).
    _page.OnPageHide = [this](bool) {
        Wake();
        Show(false);
    };
    _page.OnPageRestored = [this] {
        Wake();
        Show(true);
    };
    _page.OnContextLost = [this] { _renderer->LoseContext(); };
    _page.OnContextRestored = [this] {
        Wake();  // a resting page draws again what it showed
        if (!_renderer->RestoreContext())
            WebPage::ShowProblem("The game could not draw again after the browser took its drawing away.");
    };
    _page.OnFocus = [this](bool focused) {
        Wake();
        if (!focused) _input.CancelAll();
        if (Scene* scene = CurrentScene()) scene->GetService<Application>()->SetFocus(focused);
    };
    _input.OnBack = [this] {
        Scene* scene = CurrentScene();
        if (UIController* navigation = scene ? scene->FindObjectOfType<UIController>() : nullptr) navigation->OnBack();
    };
    _input.OnEvent = [this] { Wake(); };
    _input.Install();
    _runner = std::make_unique<HeadlessRunner>(std::move(options));
    WebPage::MarkStartStep("game");
    return true;
}

void WebApp::Show(bool visible) {
    if (visible) _clockRunning = false;  // the time away is not one long frame
    if (!visible) _input.CancelAll();
    Scene* scene = CurrentScene();
    if (!scene) return;
    scene->GetService<Application>()->SetPaused(!visible);
    if (!visible) {
        _runner->game().store().Save();
        WebKeyValueBackend::CommitNow();
    }
}

// Every game, the first and each relaunch: drawn on the canvas, addresses opened by the page,
// vibration where the browser has it.
void WebApp::Prepare(Game& game) {
    Scene& scene = game.scene();
    _page.FollowLayout(*scene.GetService<Screen>());
    _renderer->Install(scene, [this] { return _page.pixelSize(); });
    Application& application = *scene.GetService<Application>();
    application.SetUrlOpener([](std::string_view url) { WebPage::OpenUrl(url); });
    application.SetSharer([](std::string_view fragment) { WebPage::ShareLink(fragment); });
    if (WebSound::CanVibrate()) application.SetVibrator([](int milliseconds) { WebSound::Vibrate(milliseconds); });
}

void WebApp::Frame() {
    if (_stopped) return;
    const double now = emscripten_get_now();
    const float realDt = _clockRunning ? static_cast<float>(std::max(now - _lastMs, 0.0) / 1000.0) : 0.0f;
    _lastMs = now;
    _clockRunning = true;
    if (_drawn && !_openSound) {
        _openSound = OpenGameSound();
        _sound->Open(_openSound);
    }
    Scene& scene = _runner->game().scene();
    _page.FollowLayout(*scene.GetService<Screen>());
    _input.Frame(_page.pixelScale());
    _runner->game().Frame(std::min(realDt, MAX_DELTA_TIME), realDt);
    // A decoration's step that is slow to draw spaces out the next ones (DecorClock).
    if (scene.decor().stepped()) scene.decor().StepShown((emscripten_get_now() - now) / 1000.0);
    if (!_drawn) {
        _drawn = true;
        WebPage::MarkFirstFrameDrawn();
    }
    // At rest the sound rests too once what it plays has played out (the browser's audio
    // suspended, Emscripten's mixing timer stopped); the next cue wakes it.
    double rest = scene.SecondsToNextFrame();
    if (rest > 0.0 && _openSound) rest = std::min(rest, _openSound->RestWhenSilent());
    if (rest > 0.0) Rest(rest);
}

void WebApp::Rest(double seconds) {
    emscripten_pause_main_loop();
    _resting = true;
    _restFromMs = emscripten_get_now();
    if (std::isfinite(seconds)) {
        _wakeTimer = emscripten_set_timeout([](void* app) { static_cast<WebApp*>(app)->Wake(); }, seconds * 1000.0, this);
    }
}

void WebApp::Wake() {
    if (!_resting || _stopped) return;
    _resting = false;
    if (_wakeTimer != 0) emscripten_clear_timeout(_wakeTimer);
    _wakeTimer = 0;
    // The time at rest passes on the game's clocks at once, not as the next frame's step.
    const double restMs = std::max(emscripten_get_now() - _restFromMs, 0.0);
    if (Scene* scene = CurrentScene()) scene->PassStillTime(restMs / 1000.0);
    _lastMs += restMs;
    emscripten_resume_main_loop();
}

void WebApp::Stop() {
    if (_stopped) return;
    _stopped = true;
    _input.CancelAll();
    if (_runner) _runner->game().StopWriting();
    if (_wakeTimer != 0) emscripten_clear_timeout(_wakeTimer);
    _wakeTimer = 0;
    emscripten_pause_main_loop();
}

const std::string& WebApp::Command(const char* line) {
    if (_stopped) {
        _answer = R"({"ok":false,"error":"the game plays in another tab now"})";
        return _answer;
    }
    Wake();             // a command may start something the page's frames have to play
    bool quit = false;  // the page keeps playing: quitting is closing the tab
    _answer = _runner->Execute(line ? line : "", quit).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return _answer;
}

// The page's one game: the animation frames and window.pillar reach it here.
std::unique_ptr<WebApp> theApp;
}  // namespace

// window.pillar.command(LINE): one runner command's answer, a JSON text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pillar_command(const char* line) {
    if (!theApp) return R"({"ok":false,"error":"the game has not started"})";
    return theApp->Command(line).c_str();
}

// The page's store calls it when another tab takes the game over (WebStore.js).
extern "C" EMSCRIPTEN_KEEPALIVE void pillar_stop() {
    if (theApp) theApp->Stop();
}

// The page's layout listeners (resize, a turn of the phone, the safe area) wake the game here.
extern "C" EMSCRIPTEN_KEEPALIVE void pillar_wake() {
    if (theApp) theApp->Wake();
}

int main() {
    theApp = std::make_unique<WebApp>();
    if (!theApp->Start()) {
        theApp.reset();
        return 1;
    }
    emscripten_set_main_loop([] { theApp->Frame(); }, 0, EM_FALSE);
    return 0;
}
