#pragma once
// What the renderer is told about the frame besides the scene: where the camera is and how it
// projects, the size of what it draws into, and the light.
#include <glm/glm.hpp>

struct RenderView {
    // World to clip space for the game's left-handed world (x right, y up, z away), e.g.
    // glm::perspectiveLH_NO(fov, aspect, near, far) * glm::lookAtLH(eye, target, up).
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::ivec2 viewportSize{0};  // framebuffer pixels; the UI uses the same pixels
    // The background behind the meshes: a vertical gradient from the top of the viewport to its
    // bottom (sRGB); the same colour twice clears to that colour and draws no gradient.
    glm::vec4 backgroundTop{0.16f, 0.19f, 0.26f, 1.0f};
    glm::vec4 backgroundBottom{0.16f, 0.19f, 0.26f, 1.0f};
    // Framebuffer pixels a world unit covers one unit in front of a perspective camera (farther
    // away, that over the distance), or at any distance when `perspective` is 0; 0: not known.
    float pixelsPerUnit = 0.0f;
    float perspective = 1.0f;
};

struct Lighting {
    glm::vec3 keyDirection{-0.45f, 0.8f, -0.55f};  // towards the key light, world space
    glm::vec3 keyColor{0.95f, 0.92f, 0.86f};
    glm::vec3 skyColor{0.42f, 0.46f, 0.55f};     // ambient from above, linear
    glm::vec3 groundColor{0.16f, 0.15f, 0.15f};  // ambient from below, linear
};
