#pragma once
// The desktop window: GLFW with an OpenGL ES 3.0 context, portrait by default, resizable,
// high-density aware (framebuffer pixels may differ from window coordinates), vsync on.
// Input arrives as DesktopEvents (see DesktopEvent.h); focus and minimising are passed to the
// callbacks. One window at a time: the window owns the GLFW library while it lives.
//
//     std::string error;
//     auto window = DesktopWindow::Create({}, error);
//     if (!window) { ...say error, point to --headless... }
#include "platform/desktop/DesktopEvent.h"
#include "platform/desktop/DesktopInput.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct GLFWwindow;

struct WindowOptions {
    int width = 540;  // window coordinates; 9:16 like a phone held upright
    int height = 960;
    std::string title = "Pillar";
    bool visible = true;  // a hidden window still renders (tests, benchmarks)
    bool resizable = true;
    bool vsync = true;
    int samples = 4;  // multisampling of the window's framebuffer; 0 for none
};

class DesktopWindow {
    struct Key {
        explicit Key() = default;
    };

public:
    // Opens the window with its context current. Without a display ($DISPLAY unset, or the
    // window system unreachable) or an OpenGL ES 3 context, gives nothing and says why in `error`.
    static std::unique_ptr<DesktopWindow> Create(const WindowOptions& options, std::string& error);

    explicit DesktopWindow(Key) {}
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    // The sizes and the minimised state are kept from the window system's notices, not asked
    // for each frame (each question is a round trip to the X server, which a resting window
    // should not make).
    glm::ivec2 framebufferSize() const { return _framebufferSize; }  // pixels, what the renderer draws
    glm::ivec2 windowSize() const { return _windowSize; }            // window coordinates, what the cursor reports
    // The monitor's content scale (the desktop's own setting for how large things show): the
    // screen's pixels per point, 1 on an ordinary monitor, 2 on a high-density one.
    float contentScale() const;
    bool focused() const;
    bool iconified() const { return _iconified; }

    bool ShouldClose() const;
    void SetShouldClose(bool close);
    void PollEvents();
    // Sleeps until an event comes or the timeout has passed (infinity: until an event).
    void WaitEvents(double timeoutSeconds);
    void SwapBuffers();
    // Seconds on the window library's clock.
    double Now() const;

    // Touch, pinch and back events since the last call, oldest first.
    std::vector<DesktopEvent> TakeEvents() { return _input.TakeEvents(); }
    DesktopInput& input() { return _input; }

    std::function<void(bool hasFocus)> OnFocus;
    std::function<void(bool iconified)> OnIconify;
    // The window system lost what the window showed (uncovered, exposed): draw it again.
    std::function<void()> OnRefresh;

private:
    static DesktopWindow& Of(GLFWwindow* window);
    void InstallCallbacks();
    void RefreshSizes();

    GLFWwindow* _window = nullptr;  // owned: destroyed with the library in the destructor
    bool _libraryStarted = false;
    glm::ivec2 _framebufferSize{0};
    glm::ivec2 _windowSize{0};
    bool _iconified = false;
    DesktopInput _input;
};
