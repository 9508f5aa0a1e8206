/*
 * Turns a camera into the matrices and sizes the renderer draws with, and maps world points back
 * to touch pixels. OfMain uses the scene's main camera through Of, or builds a fixed fallback
 * view. ScreenPoint works on either result, since it needs only the combined matrix and the
 * viewport size.
 */
#include "render/CameraView.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <cmath>

RenderView CameraView::Of(const Camera& camera, glm::ivec2 viewportSize) {
    RenderView view;
    view.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    view.cameraPosition = camera.transform().position();
    view.viewportSize = viewportSize;
    view.backgroundTop = camera.backgroundTop;
    view.backgroundBottom = camera.backgroundBottom;
    const float height = static_cast<float>(viewportSize.y);
    if (camera.orthographic) {
        // orthographicSize is half the visible height: 1920 pixels at size 8 give 120 pixels per
        // unit, at any distance.
        view.pixelsPerUnit = camera.orthographicSize > 0.0f ? height / (2.0f * camera.orthographicSize) : 0.0f;
        view.perspective = 0.0f;
    } else {
        const float halfTan = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        // Pixels per unit at distance 1, which the draw list divides by the real distance: 1000
        // pixels at 90 degrees give 500, so 50 at distance 10.
        view.pixelsPerUnit = halfTan > 0.0f ? height / (2.0f * halfTan) : 0.0f;
    }
    return view;
}

RenderView CameraView::OfMain(const Scene& scene, glm::ivec2 viewportSize) {
    if (const Camera* camera = Camera::main(scene)) return Of(*camera, viewportSize);
    RenderView view;
    view.cameraPosition = {0.0f, 0.0f, -30.0f};
    // A viewport of no height gets aspect 1 instead of a division by zero.
    const float aspect = viewportSize.y > 0 ? static_cast<float>(viewportSize.x) / static_cast<float>(viewportSize.y) : 1.0f;
    view.viewProjection = glm::perspectiveLH_NO(glm::radians(30.0f), aspect, 0.3f, 1000.0f) *
                          glm::lookAtLH(view.cameraPosition, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    view.viewportSize = viewportSize;
    return view;
}

std::optional<glm::vec2> CameraView::ScreenPoint(const RenderView& view, const glm::vec3& world) {
    const glm::vec4 clip = view.viewProjection * glm::vec4(world, 1.0f);
    // At w 0 the division fails, and below it a point behind the eye would come out mirrored on
    // the screen.
    if (clip.w <= 0.0f) return std::nullopt;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // The viewport maps -1..1 onto the framebuffer with y up; touches count y down.
    const glm::vec2 size(view.viewportSize);
    // On 1000 by 2000 pixels, (0.5, 0.5) becomes (750, 500). Points outside the view give
    // coordinates outside the framebuffer.
    return glm::vec2((ndc.x + 1.0f) * 0.5f * size.x, (1.0f - ndc.y) * 0.5f * size.y);
}
