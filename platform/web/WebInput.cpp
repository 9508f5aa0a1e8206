/*
 * Takes the browser's touch, mouse, wheel and key events and passes them to the current scene's
 * Input. Install registers the callbacks with this object as their user data, and the destructor
 * takes them off again. Touches are queued on Input as they arrive, while mouse, wheel and Escape
 * go to _mouse and are fed on by Frame. Frame also sets the scale that places touches, so it has
 * to run for them to land correctly. The scene is asked for on every use, so no pointer to its
 * services is kept.
 */
#include "platform/web/WebInput.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "platform/web/WebPage.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>

namespace {
// Every event first wakes a resting page (OnEvent), then is handled.
WebInput& Woken(void* self) {
    // The pointer is the one Install registered, so it is valid only while that WebInput lives.
    WebInput& input = *static_cast<WebInput*>(self);
    if (input.OnEvent) input.OnEvent();
    return input;
}
// The handlers' result goes back to the browser: EM_TRUE stops its default action for the event,
// EM_FALSE leaves it.
EM_BOOL TouchCallback(int type, const EmscriptenTouchEvent* event, void* self) {
    return Woken(self).OnTouch(type, *event) ? EM_TRUE : EM_FALSE;
}
EM_BOOL MouseCallback(int type, const EmscriptenMouseEvent* event, void* self) {
    return Woken(self).OnMouse(type, *event) ? EM_TRUE : EM_FALSE;
}
EM_BOOL WheelCallback(int, const EmscriptenWheelEvent* event, void* self) {
    return Woken(self).OnWheel(*event) ? EM_TRUE : EM_FALSE;
}
EM_BOOL KeyCallback(int, const EmscriptenKeyboardEvent* event, void* self) {
    return Woken(self).OnKey(*event) ? EM_TRUE : EM_FALSE;
}

TouchAction ActionOf(int eventType) {
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART: return TouchAction::Down;
        case EMSCRIPTEN_EVENT_TOUCHMOVE: return TouchAction::Move;
        case EMSCRIPTEN_EVENT_TOUCHEND: return TouchAction::Up;
        default: return TouchAction::Cancel;
    }
}

// Wheel notches: a line is a third of a notch, a pixel a hundredth; up (negative) spreads.
double Notches(const EmscriptenWheelEvent& event) {
    // A deltaY of -3 lines gives 1 notch and one of 50 pixels gives -0.5; a page counts as a whole
    // notch.
    const double perUnit = event.deltaMode == DOM_DELTA_LINE ? 1.0 / 3.0 : event.deltaMode == DOM_DELTA_PAGE ? 1.0 : 0.01;
    return -event.deltaY * perUnit;
}
}  // namespace

WebInput::WebInput(std::function<Scene*()> scene) : _scene(std::move(scene)) {
    // OnBack is looked up when the call comes, so it can be set or changed after construction. The
    // lambda holds this object's address, so the object must stay where it was built.
    _mouseFeed.OnBack = [this] {
        if (OnBack) OnBack();
    };
}

// The browser would otherwise go on calling with a pointer to a destroyed object. Each callback
// has to be cleared on the target that Install used: canvas, document or window. A callback added
// there needs its line here.
WebInput::~WebInput() {
    const char* canvas = WebPage::CANVAS;
    emscripten_set_touchstart_callback(canvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchmove_callback(canvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchend_callback(canvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_touchcancel_callback(canvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousedown_callback(canvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, nullptr);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE, nullptr);
    emscripten_set_wheel_callback(canvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
}

void WebInput::Install() {
    const char* canvas = WebPage::CANVAS;
    emscripten_set_touchstart_callback(canvas, this, EM_FALSE, TouchCallback);
    emscripten_set_touchmove_callback(canvas, this, EM_FALSE, TouchCallback);
    emscripten_set_touchend_callback(canvas, this, EM_FALSE, TouchCallback);
    emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, TouchCallback);
    emscripten_set_mousedown_callback(canvas, this, EM_FALSE, MouseCallback);
    // A drag that leaves the canvas still ends where the button is let go.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, MouseCallback);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_FALSE, MouseCallback);
    emscripten_set_wheel_callback(canvas, this, EM_FALSE, WheelCallback);
    // On the window, so that Escape is heard even when the canvas does not have the focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, KeyCallback);
}

// Null when there is no scene, or when the scene has no Input; callers must check.
Input* WebInput::CurrentInput() const {
    Scene* scene = _scene ? _scene() : nullptr;
    return scene ? scene->GetService<Input>() : nullptr;
}

Screen* WebInput::CurrentScreen() const {
    Scene* scene = _scene ? _scene() : nullptr;
    return scene ? scene->GetService<Screen>() : nullptr;
}

// Maps the browser's touch identifier to the smallest number not in use, and remembers the pair
// until ReleaseFinger. Identifiers 17 and 18 become 0 and 1; once 17 is lifted, a new touch 23
// becomes 0.
int WebInput::FingerOf(long identifier) {
    for (const Finger& finger : _fingers) {
        if (finger.identifier == identifier) return finger.id;
    }
    int id = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    _fingers.push_back({identifier, id});
    return id;
}

void WebInput::ReleaseFinger(long identifier) {
    std::erase_if(_fingers, [identifier](const Finger& f) { return f.identifier == identifier; });
}

// The canvas covers the page from its top-left corner, so client points are canvas points.
glm::vec2 WebInput::ToScreen(const Screen& screen, double clientX, double clientY) const {
    // CSS pixels become screen pixels first: 100 at a scale of 2 is 200. FromTopLeft then turns
    // the point into the screen's own coordinates.
    const glm::vec2 pixels(static_cast<float>(clientX) * _pixelsPerCss, static_cast<float>(clientY) * _pixelsPerCss);
    return screen.FromTopLeft(pixels);
}

bool WebInput::OnTouch(int eventType, const EmscriptenTouchEvent& event) {
    Input* input = CurrentInput();
    Screen* screen = CurrentScreen();
    const TouchAction action = ActionOf(eventType);
    const int count = std::clamp(event.numTouches, 0, 32);
    for (int i = 0; i < count; ++i) {
        const EmscriptenTouchPoint& point = event.touches[i];
        // The event also lists fingers that did nothing this time; queuing those would repeat
        // their last state as a new action.
        if (!point.isChanged) continue;
        const int finger = FingerOf(point.identifier);
        // The number was read just before, so the lift still goes out under the finger's own
        // number, and the next touch may have it. This runs without a scene too, or a lifted
        // finger would stay in the list and keep OnMouse shut.
        if (action == TouchAction::Up || action == TouchAction::Cancel) ReleaseFinger(point.identifier);
        // The event's own time (ms on the page's clock), not the frame's: a frame that is late to
        // take a quick tap does not make it a long press.
        if (input && screen)
            input->QueueTouch(finger, action, ToScreen(*screen, point.clientX, point.clientY), event.timestamp / 1000.0);
    }
    return true;  // no scrolling, no zoom, no mouse events made up from the touch
}

bool WebInput::OnMouse(int eventType, const EmscriptenMouseEvent& event) {
    if (!_fingers.empty()) return false;  // a finger is down: this mouse is the browser's echo of it
    // Left in CSS pixels here, unlike touches; Frame gives _mouse both sizes.
    const glm::dvec2 cursor(static_cast<double>(event.clientX), static_cast<double>(event.clientY));
    const MouseButton button = event.button == 0   ? MouseButton::Left
                               : event.button == 2 ? MouseButton::Right
                                                   : MouseButton::Other;
    const double seconds = event.timestamp / 1000.0;
    switch (eventType) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN: _mouse.OnMouseButton(button, true, cursor, seconds); return true;
        case EMSCRIPTEN_EVENT_MOUSEUP: _mouse.OnMouseButton(button, false, cursor, seconds); return _mouse.dragging();
        // This listener covers the whole document, so the move is left to the browser as well.
        case EMSCRIPTEN_EVENT_MOUSEMOVE: _mouse.OnCursorMove(cursor, seconds); return false;
        default: return false;
    }
}

bool WebInput::OnWheel(const EmscriptenWheelEvent& event) {
    const glm::dvec2 cursor(static_cast<double>(event.mouse.clientX), static_cast<double>(event.mouse.clientY));
    _mouse.OnScroll(Notches(event), cursor);
    return true;  // the page does not zoom either
}

bool WebInput::OnKey(const EmscriptenKeyboardEvent& event) {
    // Holding the key down goes back once, not with every repeat. All other keys stay with the
    // browser.
    if (std::strcmp(event.key, "Escape") != 0 || event.repeat) return false;
    _mouse.OnBack();
    return true;
}

void WebInput::Frame(float pixelsPerCssPixel) {
    // Set before the early return, so the touch scale is current even on a frame without a scene.
    _pixelsPerCss = pixelsPerCssPixel;
    Input* input = CurrentInput();
    Screen* screen = CurrentScreen();
    // The mouse events are not taken on such a frame; they stay with _mouse for a later one.
    if (!input || !screen) return;
    const glm::ivec2 pixels(screen->width(), screen->height());
    // 1920 pixels at a scale of 1.5 are 1280 CSS pixels. The lower limit of 1 keeps a tiny or
    // empty screen from giving a size of zero.
    const glm::ivec2 css = glm::max(glm::ivec2(glm::round(glm::vec2(pixels) / pixelsPerCssPixel)), glm::ivec2(1));
    // The sizes go in before the events are taken out, so both belong to the same frame.
    _mouse.SetSizes(css, pixels);
    _mouseFeed.Feed(_mouse.TakeEvents(), *input);
}

// Drops every touch and drag in progress. The finger list and _mouse are reset even without a
// scene; only the last two steps need an Input to tell. With the list empty, OnMouse listens
// again.
void WebInput::CancelAll() {
    _fingers.clear();
    _mouse.OnFocusLost();
    if (Input* input = CurrentInput()) {
        _mouseFeed.Cancel(*input);
        input->CancelAllTouches();
    }
}
