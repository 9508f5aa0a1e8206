#include "render/FrameDrawList.h"

#include "engine/scene/Scene.h"
#include "render/CameraView.h"

void FrameDrawList::Install(Scene& scene, std::function<glm::ivec2()> viewportSize) {
    const Scene* gathered = &scene;
    scene.AddFrameHook(FramePhase::Render, [this, gathered, size = std::move(viewportSize)] {
        Gather(*gathered, size ? size() : glm::ivec2(0));
    });
}

void FrameDrawList::Gather(const Scene& scene, glm::ivec2 viewportSize) {
    // As the renderer does: the main camera's view at this size, then the scene's meshes.
    _view = CameraView::OfMain(scene, viewportSize);
    _drawList.SetDetail(_view.pixelsPerUnit, _view.perspective);
    _drawList.Collect(scene, _view.cameraPosition);
    ++_frames;
}
