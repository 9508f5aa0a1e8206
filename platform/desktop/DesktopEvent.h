#pragma once
// Input from the desktop, as the phone would give it: the mouse is finger 0, the right button
// drags with two fingers (0 and 1), the wheel pinches, Escape is the back action. Positions are
// framebuffer pixels with the origin at the bottom left, the engine's screen convention.
#include <glm/glm.hpp>

#include <optional>

enum class DesktopEventType { Touch, Pinch, Back };
enum class DesktopTouchPhase { Began, Moved, Ended, Canceled };

struct DesktopEvent {
    DesktopEventType type = DesktopEventType::Touch;
    int fingerId = 0;                                    // Touch
    DesktopTouchPhase phase = DesktopTouchPhase::Began;  // Touch
    glm::vec2 position{0.0f};                            // Touch: the finger; Pinch: the centre
    float scale = 1.0f;                                  // Pinch: above 1 spreads the fingers (zoom in)
    std::optional<double> time;                          // Touch: when it happened, seconds on the platform's clock
};
