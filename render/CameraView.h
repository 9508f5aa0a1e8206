#pragma once
// The render view of a scene's camera: what it sees (the camera's projection times its world to
// eye matrix, which keeps the left-handed world unmirrored: +x shows on the right) for a
// framebuffer of the given size. Without a camera, a view from the -z side at the origin.
#include "render/RenderView.h"

#include <glm/glm.hpp>

class Camera;
class Scene;

class CameraView {
public:
    static RenderView Of(const Camera& camera, glm::ivec2 viewportSize);
    // The main camera's view, or the fallback view when there is none.
    static RenderView OfMain(const Scene& scene, glm::ivec2 viewportSize);
};
