#pragma once
// The device screen, as a scene service: scene.AddService<Screen>(). The platform sets it
// (headless: --screen WxH, 1080 x 1920 unless told).
//
// Screen space is in pixels with the origin at the lower-left corner, x to the right and y up,
// as mobile engines report touches. Platforms whose events count y from the top convert with
// FromTopLeft. A point is 1/160 inch: gesture thresholds are given in points and turned into
// pixels by pixelsPerPoint(), so a finger moves as far on every screen before a tap fails.
#include <glm/glm.hpp>

// A rectangle in screen pixels: min is the lower-left corner, max the upper-right one.
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    float xMin() const { return min.x; }
    float yMin() const { return min.y; }
    float xMax() const { return max.x; }
    float yMax() const { return max.y; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
};

class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;
    static constexpr float DEFAULT_DPI = 160.0f;  // one point per pixel
    static constexpr float POINTS_PER_INCH = 160.0f;

    int width() const { return _width; }
    int height() const { return _height; }
    glm::vec2 size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    float aspect() const { return static_cast<float>(_width) / static_cast<float>(_height); }
    float dpi() const { return _dpi; }
    float pixelsPerPoint() const { return _dpi / POINTS_PER_INCH; }
    // The part of the screen not covered by notches and rounded corners; the whole screen unless
    // the platform says otherwise.
    const ScreenRect& safeArea() const { return _safeArea; }

    // A size below one pixel is refused with a warning. Setting the size resets the safe area
    // to the whole screen; platforms set the safe area after the size.
    void SetSize(int width, int height);
    // A density that is not a positive number is refused with a warning.
    void SetDpi(float dpi);
    // Clipped to the screen; an empty or inverted rectangle is refused with a warning.
    void SetSafeArea(const ScreenRect& area);

    // A point given from the top-left corner, in pixels, as a point from the bottom-left one.
    glm::vec2 FromTopLeft(const glm::vec2& topLeftPoint) const {
        return {topLeftPoint.x, static_cast<float>(_height) - topLeftPoint.y};
    }

private:
    int _width = DEFAULT_WIDTH;
    int _height = DEFAULT_HEIGHT;
    float _dpi = DEFAULT_DPI;
    ScreenRect _safeArea{{0.0f, 0.0f}, {static_cast<float>(DEFAULT_WIDTH), static_cast<float>(DEFAULT_HEIGHT)}};
};
