/*
 * Converts points between world, viewport and screen space, builds the view and projection
 * matrices, and casts rays through the screen. World and screen meet by way of the viewport, and
 * both the matrices and the point conversions take their lens settings through the Safe functions,
 * so they agree on the corrected values. Enabled cameras list themselves in a registry kept per
 * scene, which main() searches.
 */
#include "engine/graphics/Camera.h"

#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

// Added to the scene by the first camera enabled there. The pointers are not owned, so a camera
// has to leave through OnDisable before it is destroyed.
struct Camera::Registry {
    std::vector<Camera*> cameras;  // in the order they were enabled
};

namespace {
constexpr float MIN_FIELD_OF_VIEW = 0.01f;
constexpr float MAX_FIELD_OF_VIEW = 179.0f;
constexpr float MIN_NEAR = 1e-4f;
constexpr float MIN_DEPTH_RANGE = 1e-3f;
constexpr float MIN_ORTHOGRAPHIC_SIZE = 1e-4f;
// Stands in for a depth of zero when dividing, keeping the sign, so a point in the camera's
// own plane maps far off the screen instead of to infinity.
constexpr float MIN_DIVISOR = 1e-6f;

// Zero counts as positive: 0 gives 1e-6, -1e-9 gives -1e-6, and 2 comes back unchanged.
float SafeDivisor(float value) {
    if (std::abs(value) >= MIN_DIVISOR) return value;
    return value < 0.0f ? -MIN_DIVISOR : MIN_DIVISOR;
}
}  // namespace

Camera* Camera::main(const Scene& scene) {
    const Registry* registry = scene.GetService<Registry>();
    if (!registry) return nullptr;
    for (Camera* camera : registry->cameras) {
        // The tag is read on each call, so retagging an object takes effect at once; among several
        // matches the one enabled earliest wins.
        if (camera->gameObject().tag == MAIN_CAMERA_TAG && camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() {
    Registry* registry = scene().GetService<Registry>();
    if (!registry) registry = &scene().AddService<Registry>();
    registry->cameras.push_back(this);
}

void Camera::OnDisable() {
    if (Registry* registry = scene().GetService<Registry>()) std::erase(registry->cameras, this);
}

glm::vec2 Camera::pixelSize() const {
    if (const Screen* screen = scene().GetService<Screen>()) return screen->size();
    return {static_cast<float>(Screen::DEFAULT_WIDTH), static_cast<float>(Screen::DEFAULT_HEIGHT)};
}

float Camera::aspect() const {
    const glm::vec2 size = pixelSize();
    return size.x / size.y;
}

float Camera::SafeFieldOfView() const {
    // Tested first because clamp would let a NaN through. A finite 200 becomes 179, short of the
    // 180 degrees at which the half-angle's tangent has no finite value.
    if (!std::isfinite(fieldOfView)) return 60.0f;
    return std::clamp(fieldOfView, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
}
float Camera::SafeNear() const {
    if (!std::isfinite(nearClipPlane)) return MIN_NEAR;
    // Perspective needs a near plane in front of the camera, as its projection divides by depth;
    // an orthographic one may be zero or negative.
    return orthographic ? nearClipPlane : std::max(nearClipPlane, MIN_NEAR);
}
float Camera::SafeFar() const {
    const float nearPlane = SafeNear();
    if (!std::isfinite(farClipPlane)) return nearPlane + 1000.0f;
    // Measured from the corrected near plane, so the depth range does not collapse or invert: near
    // 0.3 with far 0.1 gives 0.301.
    return std::max(farClipPlane, nearPlane + MIN_DEPTH_RANGE);
}
float Camera::SafeOrthographicSize() const {
    if (!std::isfinite(orthographicSize)) return 5.0f;
    return std::max(std::abs(orthographicSize), MIN_ORTHOGRAPHIC_SIZE);
}

// For a 90 degree perspective view on a 1080 x 1920 screen, the half height is tan(45°) = 1 and
// the half width 0.5625.
glm::vec2 Camera::HalfExtent() const {
    const float halfHeight = orthographic ? SafeOrthographicSize() : std::tan(glm::radians(SafeFieldOfView()) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    // A point 10 units ahead has z = 10 after the inverse pose and -10 after the flip, the side
    // the right-handed projections below expect.
    return flipZ * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const glm::vec2 half = HalfExtent();
        return glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, SafeNear(), SafeFar());
    }
    return glm::perspectiveRH_NO(glm::radians(SafeFieldOfView()), aspect(), SafeNear(), SafeFar());
}

// With a 90 degree perspective view, a point 5 up and 10 ahead gets y = 0.5 + 0.5 * 5 / (10 * 1) =
// 0.75. Behind a perspective camera the negative depth mirrors x and y, so check the sign of z
// before using them.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& worldPoint) const {
    const glm::vec3 local = glm::inverse(transform().rotation()) * (worldPoint - transform().position());
    const glm::vec2 half = HalfExtent();
    const float scale = orthographic ? 1.0f : SafeDivisor(local.z);
    return {0.5f + 0.5f * local.x / (scale * half.x), 0.5f + 0.5f * local.y / (scale * half.y), local.z};
}

// Undoes WorldToViewportPoint: y = 0.75 at depth 10 gives (1.5 - 1) * 1 * 10 = 5 up in that same
// view. z is depth along forward, not distance along the slanted line; at depth 0 every
// perspective point falls on the camera's position.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewportPoint) const {
    const glm::vec2 half = HalfExtent();
    const float scale = orthographic ? 1.0f : viewportPoint.z;
    const glm::vec3 local((viewportPoint.x * 2.0f - 1.0f) * half.x * scale, (viewportPoint.y * 2.0f - 1.0f) * half.y * scale,
                          viewportPoint.z);
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewportPoint) const {
    const glm::vec2 size = pixelSize();
    return {viewportPoint.x * size.x, viewportPoint.y * size.y, viewportPoint.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screenPoint) const {
    const glm::vec2 size = pixelSize();
    return {screenPoint.x / size.x, screenPoint.y / size.y, screenPoint.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewportPoint) const {
    // The near depth, not 0, because at 0 a perspective point would coincide with the camera and
    // leave the subtraction below without a direction.
    const glm::vec3 onNear = ViewportToWorldPoint(glm::vec3(viewportPoint, SafeNear()));
    if (orthographic) return Ray(onNear, transform().forward());
    return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    // The depth of 0 is only a filler: it is dropped on the next line, and ViewportPointToRay
    // supplies the near depth itself.
    const glm::vec3 viewport = ScreenToViewportPoint(glm::vec3(screenPoint, 0.0f));
    return ViewportPointToRay(glm::vec2(viewport));
}
