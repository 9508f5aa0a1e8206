#pragma once
// The running application, as a scene service: scene.AddService<Application>(scene).
//
// The game asks for a frame rate, opens addresses and asks to quit; the platform reads those
// requests, installs the way addresses are opened and reports focus and pause changes, which
// reach every active component's OnApplicationFocus / OnApplicationPause.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Scene;

class Application {
public:
    using UrlOpener = std::function<void(std::string_view url)>;

    explicit Application(Scene& scene) : _scene(&scene) {}

    // Frames per second the game would like; 0 or less means the platform's own pace.
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // Opens an address in the system's browser or store. Without an opener installed (headless)
    // the address is only recorded. An address that IsOpenableWebAddress refuses (engine/WebAddress.h)
    // is refused with a warning. Addresses may be
    // build settings: they are never written to the log.
    void OpenURL(std::string_view url);
    void SetUrlOpener(UrlOpener opener) { _urlOpener = std::move(opener); }
    // Every address asked for, in order, whether or not an opener took it.
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    // The addresses asked for since the last call (the runner's `opened`).
    std::vector<std::string> TakeRecentUrls();

    void Quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

    // Raised by the platform. A report that repeats the current state is dropped, so components
    // hear each change once.
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    bool isFocused() const { return _focused; }
    bool isPaused() const { return _paused; }

private:
    Scene* _scene;
    int _targetFrameRate = -1;
    UrlOpener _urlOpener;
    std::vector<std::string> _openedUrls;
    std::size_t _urlsTaken = 0;
    bool _quitRequested = false;
    bool _focused = true;
    bool _paused = false;
};
