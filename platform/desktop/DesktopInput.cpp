/*
 * Translates mouse, wheel and back notifications into a queue of touch-like events that TakeEvents
 * empties. A press fixes the kind of drag, and that state decides how many fingers each later
 * move, release or cancel produces. SetSizes must have been given the real sizes before positions
 * convert correctly, since every cursor position goes through ToPixels.
 */
#include "platform/desktop/DesktopInput.h"

#include <cmath>
#include <utility>

void DesktopInput::SetSizes(glm::ivec2 windowSize, glm::ivec2 framebufferSize) {
    // At least 1 each way, so ToPixels never divides by zero when a window reports no area.
    _windowSize = glm::max(windowSize, glm::ivec2(1));
    _framebufferSize = glm::max(framebufferSize, glm::ivec2(1));
}

glm::vec2 DesktopInput::ToPixels(glm::dvec2 cursor) const {
    const glm::dvec2 scale = glm::dvec2(_framebufferSize) / glm::dvec2(_windowSize);
    const glm::dvec2 pixels = cursor * scale;
    // Flips y after scaling. With a 540 x 960 window and a 1080 x 1920 framebuffer, cursor (100,
    // 200) scales to (200, 400) and becomes (200, 1520).
    return {static_cast<float>(pixels.x), static_cast<float>(static_cast<double>(_framebufferSize.y) - pixels.y)};
}

void DesktopInput::Touch(int finger, DesktopTouchPhase phase, glm::vec2 position, std::optional<double> time) {
    DesktopEvent event;
    event.type = DesktopEventType::Touch;
    event.fingerId = finger;
    event.phase = phase;
    event.position = position;
    event.time = time;
    _events.push_back(event);
}

void DesktopInput::Fingers(DesktopTouchPhase phase, glm::vec2 position, std::optional<double> time) {
    if (_drag == Drag::OneFinger) {
        Touch(0, phase, position, time);
    } else if (_drag == Drag::TwoFingers) {
        // The cursor is the midpoint: at x 300 the fingers are at 260 and 340.
        const glm::vec2 half(TWO_FINGER_SPREAD * 0.5f, 0.0f);
        Touch(0, phase, position - half, time);
        Touch(1, phase, position + half, time);
    }
}

void DesktopInput::OnMouseButton(MouseButton button, bool pressed, glm::dvec2 cursor, std::optional<double> time) {
    const glm::vec2 position = ToPixels(cursor);
    const Drag wanted = button == MouseButton::Left    ? Drag::OneFinger
                        : button == MouseButton::Right ? Drag::TwoFingers
                                                       : Drag::None;
    if (wanted == Drag::None) return;
    if (pressed) {
        if (_drag != Drag::None) return;  // one gesture at a time
        _drag = wanted;
        _last = position;
        Fingers(DesktopTouchPhase::Began, position, time);
    } else if (_drag == wanted) {
        Fingers(DesktopTouchPhase::Ended, position, time);
        // Cleared after the Ended events, because Fingers reads the drag to know which fingers to
        // lift.
        _drag = Drag::None;
    }
}

void DesktopInput::OnCursorMove(glm::dvec2 cursor, std::optional<double> time) {
    if (_drag == Drag::None) return;  // a hovering mouse is no finger
    const glm::vec2 position = ToPixels(cursor);
    if (position == _last) return;
    _last = position;
    Fingers(DesktopTouchPhase::Moved, position, time);
}

void DesktopInput::OnScroll(double notches, glm::dvec2 cursor) {
    if (notches == 0.0 || !std::isfinite(notches)) return;
    DesktopEvent event;
    event.type = DesktopEventType::Pinch;
    event.position = ToPixels(cursor);
    // A power makes notches multiply: 2 give 1.21, -1 gives about 0.909, and one up then one down
    // comes back to 1.
    event.scale = static_cast<float>(std::pow(static_cast<double>(PINCH_STEP), notches));
    _events.push_back(event);
}

void DesktopInput::OnBack() {
    DesktopEvent event;
    event.type = DesktopEventType::Back;
    _events.push_back(event);
}

void DesktopInput::OnFocusLost() {
    // No cursor position comes with this notice, so the fingers are cancelled where they were last
    // seen. Without a drag nothing is queued.
    Fingers(DesktopTouchPhase::Canceled, _last);
    _drag = Drag::None;
}

std::vector<DesktopEvent> DesktopInput::TakeEvents() { return std::exchange(_events, {}); }
