/*
 * Passes requests to callbacks the platform installed, and focus and pause changes to the scene,
 * dropping reports that change nothing.
 */
#include "engine/Application.h"

#include "engine/Log.h"
#include "engine/Scene.h"

void Application::OpenURL(std::string_view url) {
    if (url.empty()) {
        Logs::Warn("Application: refused to open an empty address");
        return;
    }
    // Stored as an owned copy, because the view may not outlive the call.
    _openedUrls.emplace_back(url);
    if (_urlOpener) {
        _urlOpener(url);
    } else {
        Logs::Info("Application: no opener installed; recorded", url);
    }
}

void Application::Vibrate(int milliseconds) {
    if (_vibrator && milliseconds > 0) _vibrator(milliseconds);
}

void Application::SetFocus(bool hasFocus) {
    if (hasFocus == _focused) return;
    // Updated before the scene is told, so a component asking during the callback sees the new
    // state.
    _focused = hasFocus;
    _scene->SendApplicationFocus(hasFocus);
}

void Application::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    _scene->SendApplicationPause(paused);
}
