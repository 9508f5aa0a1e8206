#pragma once
// A filled rectangle, drawn over its RectTransform: a sprite by name, tinted by colour, or, with
// no sprite, a procedural shape in that colour.
//   shape          Rect, RoundedRect (cornerRadius in canvas units), Circle (an ellipse
//                  inscribed in the rectangle) or Star (five points, inscribed; rating stars)
//   fillAmount     0..1: how much of the image is drawn, from the left edge (progress bars)
//   outlineWidth   0 fills the shape; more draws only its border, this many canvas units wide
//   raycastTarget  catches touches over its rectangle (the touch goes to the nearest button,
//                  toggle or slider on this object or above it)
// A disabled Image is neither drawn nor touched.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

enum class ImageShape { Rect, RoundedRect, Circle, Star };

class Image : public Component {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // RGBA, 0..1
    std::string sprite;                       // empty: draw the shape in plain colour
    ImageShape shape = ImageShape::Rect;
    float cornerRadius = 0.0f;
    float fillAmount = 1.0f;
    float outlineWidth = 0.0f;
    bool raycastTarget = true;
};
