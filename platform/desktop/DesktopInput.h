#pragma once
// Turns mouse, wheel and key notifications into DesktopEvents, queued until taken. It knows no
// window library, so the mapping is the same wherever the notifications come from.
#include "platform/desktop/DesktopEvent.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

enum class MouseButton { Left, Right, Other };

class DesktopInput {
public:
    static constexpr float PINCH_STEP = 1.1f;          // scale per wheel notch
    static constexpr float TWO_FINGER_SPREAD = 80.0f;  // pixels between the fingers of a right drag

    // Cursor positions come in window coordinates (origin top left); events go out in
    // framebuffer pixels, which differ on high-density screens.
    void SetSizes(glm::ivec2 windowSize, glm::ivec2 framebufferSize);

    // `time`: when the notification happened, in seconds on the platform's clock, passed on
    // with the finger events it makes (a tap's length is measured on it).
    void OnMouseButton(MouseButton button, bool pressed, glm::dvec2 cursor, std::optional<double> time = std::nullopt);
    void OnCursorMove(glm::dvec2 cursor, std::optional<double> time = std::nullopt);
    void OnScroll(double notches, glm::dvec2 cursor);
    void OnBack();
    // Fingers held when the window loses focus are cancelled: their release would never come.
    void OnFocusLost();

    bool dragging() const { return _drag != Drag::None; }
    std::vector<DesktopEvent> TakeEvents();

private:
    enum class Drag { None, OneFinger, TwoFingers };

    glm::vec2 ToPixels(glm::dvec2 cursor) const;
    void Touch(int finger, DesktopTouchPhase phase, glm::vec2 position, std::optional<double> time);
    void Fingers(DesktopTouchPhase phase, glm::vec2 position, std::optional<double> time = std::nullopt);

    glm::ivec2 _windowSize{1};
    glm::ivec2 _framebufferSize{1};
    Drag _drag = Drag::None;
    glm::vec2 _last{0.0f};
    std::vector<DesktopEvent> _events;
};
