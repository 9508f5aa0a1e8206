#pragma once
// The render view of a scene's camera: what it sees (the camera's projection times its world to
// eye matrix, which keeps the left-handed world unmirrored: +x shows on the right) for a
// framebuffer of the given size. Without a camera, a view from the -z side at the origin.
#include "render/RenderView.h"

#include <glm/glm.hpp>

#include <optional>

class Camera;
class Scene;

class CameraView {
public:
    static RenderView Of(const Camera& camera, glm::ivec2 viewportSize);
    // The main camera's view, or the fallback view when there is none.
    static RenderView OfMain(const Scene& scene, glm::ivec2 viewportSize);
    // Where the view draws a world point: framebuffer pixels with the origin at the top left
    // (the space touches arrive in). Nothing when the point is behind the camera.
    static std::optional<glm::vec2> ScreenPoint(const RenderView& view, const glm::vec3& world);
};
