#pragma once
// A camera on a scene object. It sits at its transform's world position and looks along its
// transform's forward (+z), with the transform's up (+y) at the top of the screen and its right
// (+x) to the right, in the left-handed world (x right, y up, z away). The camera's own scale
// is ignored. It fills the whole screen; its aspect comes from the Screen service (1080 x 1920
// when the scene has none).
//
// Spaces:
//   viewport  x and y from 0 to 1, from the lower-left corner of the screen; z is the distance
//             in front of the camera along its forward axis (negative behind it)
//   screen    the same in pixels (Screen.h), z again the distance in world units
//
// Rendering: worldToCameraMatrix() maps world points to an OpenGL eye space (right-handed,
// looking down -z): it is the inverse of the camera's pose followed by a flip of z, which is
// where the left-handed world becomes OpenGL's right-handed eye space. projectionMatrix() is
// the usual OpenGL projection of that eye space to clip space with depth in [-1, 1], and
// viewProjectionMatrix() their product. The flip changes depth only, so the picture is not
// mirrored: a triangle shows on screen with the winding it has seen from the camera in the
// world, and the normalised device x and y are 2 * viewport - 1.
#include "engine/core/Ray.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class Camera : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees, when perspective
    float orthographicSize = 5.0f;  // half the view's height in world units, when orthographic
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // What the camera shows behind everything it draws: a vertical gradient from the top of the
    // screen to its bottom (sRGB; the same colour twice is a plain background).
    glm::vec4 backgroundTop{0.16f, 0.19f, 0.26f, 1.0f};
    glm::vec4 backgroundBottom{0.16f, 0.19f, 0.26f, 1.0f};

    // The first active, enabled camera on an object tagged "MainCamera", or null.
    static Camera* main(const Scene& scene);

    float aspect() const;         // screen width over height
    glm::vec2 pixelSize() const;  // screen width and height in pixels

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    glm::vec3 WorldToViewportPoint(const glm::vec3& worldPoint) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewportPoint) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewportPoint) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screenPoint) const;

    // A ray from the near plane through the point, away from the camera: from the camera's
    // position through the point for a perspective camera, along forward for an orthographic one.
    Ray ViewportPointToRay(const glm::vec2& viewportPoint) const;
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Registry;  // the enabled cameras of a scene, a scene service

    // The settings as the maths uses them: out-of-range values are brought into range here,
    // so a bad value never yields a non-finite matrix.
    float SafeFieldOfView() const;
    float SafeNear() const;
    float SafeFar() const;
    float SafeOrthographicSize() const;
    // Half the view's width and height at one unit in front (perspective) or in total (orthographic).
    glm::vec2 HalfExtent() const;
};
