#pragma once
// One colour variant of a box skin: the colour, smoothness and metalness its material takes.
#include <glm/glm.hpp>

struct BoxSkinConfig {
    glm::vec4 color{1.0f};
    float smooth = 0.5f;
    float metal = 0.0f;
};
