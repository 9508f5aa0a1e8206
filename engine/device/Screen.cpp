/*
 * Checks each screen setting before storing it, so a refused value leaves the previous one in
 * place. The safe area is bounded by the stored size and refilled from it.
 */
#include "engine/device/Screen.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Logs::Warn("Screen: refused a size of", width, "x", height, "pixels; keeping", _width, "x", _height);
        return;
    }
    _width = width;
    _height = height;
    _safeArea = {{0.0f, 0.0f}, size()};
}

void Screen::SetDpi(float dpi) {
    // NaN would slip past the comparison alone, hence the finite test.
    if (!std::isfinite(dpi) || dpi <= 0.0f) {
        Logs::Warn("Screen: refused a density of", dpi, "dpi; keeping", _dpi);
        return;
    }
    _dpi = dpi;
}

void Screen::SetSafeArea(const ScreenRect& area) {
    const glm::vec2 high = size();
    // On a 1080 x 1920 screen, corners (0, -50) and (1200, 1800) become (0, 0) and (1080, 1800);
    // an area wholly outside collapses to zero width or height.
    const ScreenRect clipped{glm::clamp(area.min, glm::vec2(0.0f), high), glm::clamp(area.max, glm::vec2(0.0f), high)};
    // Written so that NaN corners count as empty.
    if (!(clipped.width() > 0.0f && clipped.height() > 0.0f)) {
        Logs::Warn("Screen: refused an empty safe area; keeping the previous one");
        return;
    }
    _safeArea = clipped;
}
