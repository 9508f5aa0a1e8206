/*
 * Opens a GLFW window with an OpenGL ES context and routes its notifications into a DesktopInput
 * and the owner's callbacks. Create tries several context set-ups, then makes the context current,
 * registers the object with GLFW and installs the callbacks. Those run while PollEvents or
 * WaitEvents is pumping events; input then waits in the queue until TakeEvents. The destructor
 * also cleans up after a Create that fails halfway.
 */
#include "platform/desktop/DesktopWindow.h"

#include "engine/core/Log.h"

#include <GLFW/glfw3.h>

#include <cmath>
#include <cstdlib>

namespace {
// Reading the error also clears it in GLFW. The text belongs to the library, so it is copied into
// a string before anything can terminate GLFW.
std::string LastGlfwError() {
    const char* description = nullptr;
    glfwGetError(&description);
    return description ? description : "unknown reason";
}

GLFWwindow* OpenWindow(const WindowOptions& options, int contextApi, int samples) {
    // Hints persist between calls in GLFW, so each attempt starts again from the defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, contextApi);
    glfwWindowHint(GLFW_SAMPLES, samples);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_RESIZABLE, options.resizable ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    return glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
}
}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Create(const WindowOptions& options, std::string& error) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset. Either display variable is enough to go on to glfwInit,
    // which does the real test.
    if ((!display || !*display) && (!wayland || !*wayland)) {
        error = "no display: $DISPLAY is not set";
        return nullptr;
    }
    if (options.width <= 0 || options.height <= 0) {
        error = "the window needs a positive size";
        return nullptr;
    }
    if (glfwInit() != GLFW_TRUE) {
        error = "no display: the window system cannot be reached (" + LastGlfwError() + ")";
        return nullptr;
    }
    auto window = std::make_unique<DesktopWindow>(Key{});
    // Set as soon as the object exists, so that every return below shuts the library down through
    // the destructor. A failed glfwInit cleans up after itself and needs no object.
    window->_libraryStarted = true;

    // The native context API first, then EGL; multisampling is dropped before giving up.
    const int samples = options.samples > 0 ? options.samples : 0;
    // With 4 samples the attempts are native 4, EGL 4, native 0, EGL 0. With 0 samples the break
    // after the inner loop prevents trying the same pair twice.
    for (const int trySamples : {samples, 0}) {
        for (const int api : {GLFW_NATIVE_CONTEXT_API, GLFW_EGL_CONTEXT_API}) {
            window->_window = OpenWindow(options, api, trySamples);
            if (window->_window) break;
        }
        if (window->_window || trySamples == 0) break;
    }
    if (!window->_window) {
        // The message is built before returning, as the return destroys the object and terminates
        // GLFW.
        error = "no OpenGL ES 3 window: " + LastGlfwError();
        return nullptr;
    }
    glfwMakeContextCurrent(window->_window);
    // The swap interval applies to the current context, so this has to follow
    // glfwMakeContextCurrent.
    glfwSwapInterval(options.vsync ? 1 : 0);
    // The callbacks find their object through this pointer, so it is set before they are
    // installed. It stays valid because the object lives on the heap and cannot be copied or
    // moved.
    glfwSetWindowUserPointer(window->_window, window.get());
    window->InstallCallbacks();
    // The size callbacks report changes, so the starting sizes have to be read once here.
    window->RefreshSizes();
    return window;
}

DesktopWindow::~DesktopWindow() {
    // The window goes before the library that made it; either step is skipped if Create did not
    // get that far.
    if (_window) glfwDestroyWindow(_window);
    if (_libraryStarted) glfwTerminate();
}

DesktopWindow& DesktopWindow::Of(GLFWwindow* window) { return *static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window)); }

void DesktopWindow::RefreshSizes() {
    glfwGetFramebufferSize(_window, &_framebufferSize.x, &_framebufferSize.y);
    glfwGetWindowSize(_window, &_windowSize.x, &_windowSize.y);
    _iconified = glfwGetWindowAttrib(_window, GLFW_ICONIFIED) == GLFW_TRUE;
    _input.SetSizes(_windowSize, _framebufferSize);
}

void DesktopWindow::InstallCallbacks() {
    // GLFW takes plain function pointers, so the lambdas capture nothing and reach the object
    // through Of.
    glfwSetMouseButtonCallback(_window, [](GLFWwindow* w, int button, int action, int) {
        double x = 0.0, y = 0.0;
        glfwGetCursorPos(w, &x, &y);
        const MouseButton which = button == GLFW_MOUSE_BUTTON_LEFT    ? MouseButton::Left
                                  : button == GLFW_MOUSE_BUTTON_RIGHT ? MouseButton::Right
                                                                      : MouseButton::Other;
        // GLFW gives no event times: the time it hands the event over is the nearest there is.
        Of(w)._input.OnMouseButton(which, action == GLFW_PRESS, {x, y}, glfwGetTime());
    });
    glfwSetCursorPosCallback(_window, [](GLFWwindow* w, double x, double y) {
        Of(w)._input.OnCursorMove({x, y}, glfwGetTime());
    });
    glfwSetScrollCallback(_window, [](GLFWwindow* w, double, double notches) {
        double x = 0.0, y = 0.0;
        glfwGetCursorPos(w, &x, &y);
        Of(w)._input.OnScroll(notches, {x, y});
    });
    glfwSetKeyCallback(_window, [](GLFWwindow* w, int key, int, int action, int) {
        // Key repeats arrive with a different action, so holding Escape gives one back event.
        if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) Of(w)._input.OnBack();
    });
    glfwSetWindowFocusCallback(_window, [](GLFWwindow* w, int focused) {
        DesktopWindow& self = Of(w);
        // Held fingers are cancelled before OnFocus runs, so a listener that takes the events
        // there already finds the cancellation.
        if (!focused) self._input.OnFocusLost();
        if (self.OnFocus) self.OnFocus(focused == GLFW_TRUE);
    });
    glfwSetWindowIconifyCallback(_window, [](GLFWwindow* w, int iconified) {
        DesktopWindow& self = Of(w);
        self._iconified = iconified == GLFW_TRUE;
        if (self.OnIconify) self.OnIconify(self._iconified);
    });
    glfwSetWindowRefreshCallback(_window, [](GLFWwindow* w) {
        DesktopWindow& self = Of(w);
        if (self.OnRefresh) self.OnRefresh();
    });
    // Either size can change without the other, for example when the pixel density changes, so
    // both notices refresh the pair that ToPixels divides.
    glfwSetFramebufferSizeCallback(_window, [](GLFWwindow* w, int, int) { Of(w).RefreshSizes(); });
    glfwSetWindowSizeCallback(_window, [](GLFWwindow* w, int, int) { Of(w).RefreshSizes(); });
}

float DesktopWindow::contentScale() const {
    float x = 1.0f;
    float y = 1.0f;
    glfwGetWindowContentScale(_window, &x, &y);
    return std::isfinite(x) && x > 0.0f ? x : 1.0f;
}

bool DesktopWindow::focused() const { return glfwGetWindowAttrib(_window, GLFW_FOCUSED) == GLFW_TRUE; }
bool DesktopWindow::ShouldClose() const { return glfwWindowShouldClose(_window) == GLFW_TRUE; }
void DesktopWindow::SetShouldClose(bool close) { glfwSetWindowShouldClose(_window, close ? GLFW_TRUE : GLFW_FALSE); }
void DesktopWindow::PollEvents() { glfwPollEvents(); }
void DesktopWindow::WaitEvents(double timeoutSeconds) {
    // glfwWaitEventsTimeout needs a finite time; an infinite one becomes the wait without a limit.
    if (std::isfinite(timeoutSeconds)) {
        glfwWaitEventsTimeout(timeoutSeconds);
    } else {
        glfwWaitEvents();
    }
}
void DesktopWindow::SwapBuffers() { glfwSwapBuffers(_window); }
double DesktopWindow::Now() const { return glfwGetTime(); }
