#pragma once
// Scales a canvas with the screen, the way mobile engines do: the canvas is laid out for a
// reference resolution, and the factor blends the width ratio and the height ratio
// geometrically, by matchWidthOrHeight (0 follows the width, 1 the height):
//   scale = exp(lerp(log(w / refW), log(h / refH), match))
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    // Either orientation: the reference turns with the screen (its long side along the screen's
    // long side) and the canvas shrinks until the whole reference fits, so a landscape or tablet
    // screen gets the widgets of a phone held the same way, not ones blown up by its long side.
    // The match weight is not used then.
    bool fitTurnedReference = false;
    // A constant size on the glass: this many canvas units a point, whatever the screen's size
    // (0: off). Ad views keep their standard sizes in points this way. The other settings are not
    // used then.
    float unitsPerPoint = 0.0f;

    // Pixels per canvas unit on a screen of this size. A degenerate screen or reference (zero,
    // negative or not a number) gives 1; the match weight is clamped to 0..1.
    // pixelsPerPoint only counts with unitsPerPoint.
    float ScaleFactor(const glm::vec2& screenSize, float pixelsPerPoint = 1.0f) const;
};
