#pragma once
// The running application, as a scene service: scene.AddService<Application>(scene).
//
// The game asks for a frame rate, opens addresses, vibrates and asks to quit; the platform reads
// those requests, installs the way addresses are opened and the phone is vibrated, and reports
// focus and pause changes, which reach every active component's OnApplicationFocus /
// OnApplicationPause.
#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Scene;

class Application {
public:
    using UrlOpener = std::function<void(std::string_view url)>;
    using Vibrator = std::function<void(int milliseconds)>;
    using Sharer = std::function<void(std::string_view fragment)>;

    explicit Application(Scene& scene) : _scene(&scene) {}

    // Frames per second the game would like; 0 or less means the platform's own pace.
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // Opens an address in the system's browser or store. Without an opener installed (headless)
    // the address is only recorded. An address that IsOpenableWebAddress refuses
    // (engine/device/WebAddress.h) is refused with a warning. Addresses may be
    // build settings: they are never written to the log.
    void OpenURL(std::string_view url);
    void SetUrlOpener(UrlOpener opener) { _urlOpener = std::move(opener); }
    // Every address asked for, in order, whether or not an opener took it.
    const std::vector<std::string>& openedUrls() const { return _openedUrls; }
    // The addresses asked for since the last call (the runner's `opened`).
    std::vector<std::string> TakeRecentUrls();

    // Hands a link to the game's own page to the platform's way of sharing (the system's share
    // sheet or the clipboard in a browser, the terminal on a desktop). `fragment` is the part
    // after the page's address ("#level=..."). Without a sharer installed (headless) it is only
    // recorded.
    void ShareLink(std::string_view fragment);
    void SetSharer(Sharer sharer) { _sharer = std::move(sharer); }
    // The fragments shared since the last call (the runner's `shared`).
    std::vector<std::string> TakeRecentShares();

    // Vibrates the device briefly where the platform can (a phone's browser); elsewhere, with
    // no vibrator installed, nothing happens.
    void Vibrate(int milliseconds);
    void SetVibrator(Vibrator vibrator) { _vibrator = std::move(vibrator); }
    bool canVibrate() const { return static_cast<bool>(_vibrator); }

    void Quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

    // Raised by the platform. A report that repeats the current state is dropped, so components
    // hear each change once.
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    bool isFocused() const { return _focused; }
    bool isPaused() const { return _paused; }
    // Heard by services outside the scene's components (an SDK's app-state notification) on
    // every change that SetFocus or SetPaused lets through, after the components.
    Event<bool> focusChanged;
    Event<bool> pauseChanged;

    // The current UTC time, seconds since 1970, as the system clock tells it, plus any time
    // AdvanceClock added (tests and the headless runner move it to cover hours at once; a
    // negative amount sets it back, as a player changing the phone's clock does).
    double UtcNow() const;
    void AdvanceClock(double seconds) { _clockOffset += seconds; }
    // Stops the system clock's share at the whole second it reads now, so only AdvanceClock
    // moves the time: a test can then put a moment exactly on a bound.
    void HoldClock();

private:
    Scene* _scene;
    int _targetFrameRate = -1;
    UrlOpener _urlOpener;
    std::vector<std::string> _openedUrls;
    Vibrator _vibrator;
    Sharer _sharer;
    std::vector<std::string> _shares;
    std::size_t _urlsTaken = 0;
    bool _quitRequested = false;
    bool _focused = true;
    bool _paused = false;
    double _clockOffset = 0.0;
    std::optional<double> _clockHeldAt;
};
