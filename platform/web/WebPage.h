#pragma once
// The page the game runs in: its full-screen canvas with a WebGL 2 context, the canvas's size in
// device pixels, the safe area from CSS env(safe-area-inset-*), visibility and focus, addresses
// opened in a new tab, the console as the engine's log, and window.pillar.ready.
//
//     WebPage page;
//     if (!page.CreateContext()) { ...no WebGL 2: page.ShowProblem(...)... }
//     page.OnVisibility = [&](bool visible) { ... };
//     every animation frame: page.FollowLayout(screen);
#include "engine/device/Screen.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>

class WebPage {
public:
    static constexpr const char* CANVAS = "#canvas";

    WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;
    ~WebPage();

    // A WebGL 2 context on the canvas, made current. False when the browser gives none.
    bool CreateContext();
    // Shows a sentence over the page (the game cannot run) and says it in the console.
    static void ShowProblem(std::string_view message);

    // Sizes the canvas's drawing buffer to its CSS size times devicePixelRatio, and the screen
    // (size, density, safe area) to match, when any of them changed. Cheap when nothing did.
    void FollowLayout(Screen& screen);
    glm::ivec2 pixelSize() const { return _pixelSize; }
    // Device pixels per CSS pixel of the canvas.
    float pixelScale() const { return _pixelScale; }

    // Opens the address in a new browsing context, as a phone opens a store listing.
    static void OpenUrl(std::string_view url);
    // Shares the page's address with `fragment` ("#level=...") by the share sheet or the clipboard.
    static void ShareLink(std::string_view fragment);
    // What follows "#level=" in the page's address; empty when it has none.
    static std::string LevelFragment();
    // Offers a text file to the player as a download named `name`.
    static void OfferFile(std::string_view name, std::string_view text);
    // Sets window.pillar.ready and records when the first frame was drawn.
    static void MarkFirstFrameDrawn();
    // Notes the time since navigation under window.pillar.startMs[name], for the start-up figures.
    static void MarkStartStep(const char* name);
    // Sends the engine's log to the console: errors as console.error, the rest as warnings or logs.
    static void RouteLogToConsole();

    // The page shown or hidden (another tab, the phone locked or the app switcher), and the
    // window gaining or losing focus.
    std::function<void(bool visible)> OnVisibility;
    std::function<void(bool focused)> OnFocus;
    // The page is going away or into the browser's back-forward cache (pagehide; `persisted`:
    // it may come back as it is), and back from that cache (pageshow with persisted).
    std::function<void(bool persisted)> OnPageHide;
    std::function<void()> OnPageRestored;
    // The WebGL context lost (the browser took it: a phone does so to pages in the background)
    // and back, empty: every GPU object must be made again. The page asks the browser to give it
    // back; until it does, nothing can be drawn.
    std::function<void()> OnContextLost;
    std::function<void()> OnContextRestored;
    bool contextLost() const;

    // For the page's own listeners.
    void PageHidden(bool persisted);
    void PageRestored();

private:
    void InstallCallbacks();
    static glm::vec4 SafeAreaInsetsCss();  // top, right, bottom, left

    int _context = 0;
    glm::ivec2 _pixelSize{0};
    glm::vec2 _cssSize{0.0f};
    float _pixelScale = 1.0f;
    int _layoutVersion = -1;
};
