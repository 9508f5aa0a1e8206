#pragma once
// A text label drawn inside its RectTransform. fontSize is in canvas units, so text scales with
// the canvas. Labels do not catch touches unless raycastTarget is set: a label over the play area
// must not keep the finger from the pillar. A disabled Text is not drawn.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Component {
public:
    std::string text;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // RGBA, 0..1
    float fontSize = 40.0f;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool raycastTarget = false;
};
