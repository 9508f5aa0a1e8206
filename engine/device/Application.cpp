/*
 * Carries the game's requests out to callbacks the platform installs, and the platform's focus and
 * pause reports in to the scene's components and then the event listeners. Links and accepted
 * addresses are recorded before a callback runs, so they can be read back with none installed.
 * Time is the system clock, or a held value, plus an adjustable offset.
 */
#include "engine/device/Application.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <cmath>
#include "engine/device/WebAddress.h"

void Application::OpenURL(std::string_view url) {
    if (!IsOpenableWebAddress(url)) {
        Logs::Warn("Application: refused to open an address that is not a plain https address");
        return;
    }
    _openedUrls.emplace_back(url);
    if (_urlOpener) {
        _urlOpener(url);
    } else {
        Logs::Info("Application: no opener installed; the address is recorded");
    }
}

void Application::Vibrate(int milliseconds) {
    if (_vibrator && milliseconds > 0) _vibrator(milliseconds);
}

void Application::ShareLink(std::string_view fragment) {
    _shares.emplace_back(fragment);
    if (_sharer) _sharer(fragment);
}

std::vector<std::string> Application::TakeRecentShares() {
    std::vector<std::string> recent;
    recent.swap(_shares);
    return recent;
}

// The full list stays for openedUrls(); only the mark moves. With three addresses and _urlsTaken
// at 2, this returns the third and sets the mark to 3.
std::vector<std::string> Application::TakeRecentUrls() {
    std::vector<std::string> recent(_openedUrls.begin() + static_cast<std::ptrdiff_t>(_urlsTaken), _openedUrls.end());
    _urlsTaken = _openedUrls.size();
    return recent;
}

void Application::SetFocus(bool hasFocus) {
    if (hasFocus == _focused) return;
    // Stored before anyone is told, so a handler reading isFocused() sees the new value and a
    // nested repeat is dropped.
    _focused = hasFocus;
    _scene->SendApplicationFocus(hasFocus);
    focusChanged.Raise(hasFocus);
}

void Application::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _scene->SendApplicationPause(paused);
    pauseChanged.Raise(paused);
}

namespace {
double SystemUtc() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}
}  // namespace

double Application::UtcNow() const { return _clockHeldAt.value_or(SystemUtc()) + _clockOffset; }

void Application::HoldClock() {
    // A whole second: times a whole or a binary fraction of seconds away add up exactly.
    if (!_clockHeldAt) _clockHeldAt = std::floor(SystemUtc());
}
