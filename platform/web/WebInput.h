#pragma once
// The browser's input as the engine's touch input. Every finger of the page's touch events is a
// touch of its own: the browser's identifier becomes a small finger id (the lowest free one, as
// phones number their fingers), its phase comes from the event (start, move, end, cancel) and its
// position from the event's client point times the canvas's device pixels per CSS pixel. The
// touch events' default actions are cancelled, so the page never scrolls or zooms and no mouse
// events are made up from them.
//
// A mouse works as on the desktop (DesktopInput): the left button is one finger, the right one
// drags with two, the wheel pinches; Escape is the back action.
//
//     WebInput input([&] { return &runner.game().scene(); });
//     input.Install();
//     every animation frame, before the scene's frame: input.Frame(page.pixelScale());
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopTouchFeed.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

class Input;
class Scene;
class Screen;
struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenWheelEvent;
struct EmscriptenKeyboardEvent;

class WebInput {
public:
    // `scene` gives the game being played (a relaunch replaces it); null while there is none.
    explicit WebInput(std::function<Scene*()> scene);
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;
    ~WebInput();

    // Listens to the canvas's touch, mouse and wheel events and the window's keys.
    void Install();
    // Hands the mouse's queued events to the game; call once a frame before the scene's frame.
    void Frame(float pixelsPerCssPixel);
    // Takes every finger away (the page was hidden or lost focus: their ends would never come).
    void CancelAll();

    std::function<void()> OnBack;
    // Called at every touch, mouse, wheel and key event, before it is handled (the page wakes).
    std::function<void()> OnEvent;

    // For the event callbacks.
    bool OnTouch(int eventType, const EmscriptenTouchEvent& event);
    bool OnMouse(int eventType, const EmscriptenMouseEvent& event);
    bool OnWheel(const EmscriptenWheelEvent& event);
    bool OnKey(const EmscriptenKeyboardEvent& event);

private:
    // The finger id of a browser touch identifier; a new one takes the lowest free id.
    int FingerOf(long identifier);
    void ReleaseFinger(long identifier);
    glm::vec2 ToScreen(const Screen& screen, double clientX, double clientY) const;
    Input* CurrentInput() const;
    Screen* CurrentScreen() const;

    std::function<Scene*()> _scene;
    struct Finger {
        long identifier;
        int id;
    };
    std::vector<Finger> _fingers;
    float _pixelsPerCss = 1.0f;
    DesktopInput _mouse;
    DesktopTouchFeed _mouseFeed;
};
