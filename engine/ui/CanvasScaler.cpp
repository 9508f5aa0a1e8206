/*
 * Turns a screen size into pixels per canvas unit by the first rule that applies: a constant size
 * per point, a reference fitted in either orientation, or a weighted blend of both ratios.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace {
bool Usable(const glm::vec2& size) { return size.x > 0.0f && size.y > 0.0f && std::isfinite(size.x) && std::isfinite(size.y); }
}  // namespace

float CanvasScaler::ScaleFactor(const glm::vec2& screenSize, float pixelsPerPoint) const {
    if (unitsPerPoint > 0.0f && std::isfinite(unitsPerPoint)) {
        // With 3 pixels a point and 2 units a point, a unit takes 1.5 pixels.
        return pixelsPerPoint > 0.0f && std::isfinite(pixelsPerPoint) ? pixelsPerPoint / unitsPerPoint : 1.0f / unitsPerPoint;
    }
    if (!Usable(screenSize) || !Usable(referenceResolution)) return 1.0f;
    if (fitTurnedReference) {
        const float byShort = std::min(screenSize.x, screenSize.y) / std::min(referenceResolution.x, referenceResolution.y);
        const float byLong = std::max(screenSize.x, screenSize.y) / std::max(referenceResolution.x, referenceResolution.y);
        return std::min(byShort, byLong);
    }
    // std::clamp would let NaN through, hence the separate test.
    const float match = std::isnan(matchWidthOrHeight) ? 0.0f : std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float byWidth = std::log(screenSize.x / referenceResolution.x);
    const float byHeight = std::log(screenSize.y / referenceResolution.y);
    // Ratios 2 and 0.5 at match 0.5 cancel out to 1.
    return std::exp(byWidth + (byHeight - byWidth) * match);
}
