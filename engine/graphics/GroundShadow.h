#pragma once
// A soft round shadow on the ground: a dark disc lying flat (in the world's horizontal plane)
// at its object's world position, darkest at the centre and fading out to nothing at `radius`.
// The renderer draws it over the background and under every mesh, so what stands on it keeps
// its own pixels; it is seen from above only. Data only, it works headless too.
#include "engine/scene/ComponentRegistry.h"

#include <glm/glm.hpp>

class GroundShadow final : public RegisteredComponent<GroundShadow> {
public:
    float radius = 1.0f;                      // world units; nothing is drawn at 0 or less
    glm::vec4 color{0.0f, 0.0f, 0.0f, 0.5f};  // sRGB; alpha is the darkness at the centre
};
