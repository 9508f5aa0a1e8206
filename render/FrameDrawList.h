#pragma once
// The 3D draw list of a frame and the view it is drawn with, gathered from the scene without GL.
// The renderer draws what Gather collects; a platform without GL (the headless runner) installs
// one that gathers in every render phase and draws nothing, to tell what the frame shows and
// where. As a scene service:
//
//     FrameDrawList& frame = scene.AddService<FrameDrawList>();
//     frame.Install(scene, [&] { return screenSize; });
//     ... scene.Frame(dt) ...
//     frame.drawList().boxInstances();   // the boxes the last frame drew
#include "render/DrawList.h"
#include "render/RenderView.h"

#include <glm/glm.hpp>

#include <functional>

class Scene;

class FrameDrawList {
public:
    // Gathers in each render phase of the scene, at the size `viewportSize` gives that frame.
    void Install(Scene& scene, std::function<glm::ivec2()> viewportSize);
    // The main camera's view at this framebuffer size, then every mesh and confetti piece it shows.
    void Gather(const Scene& scene, glm::ivec2 viewportSize);

    const DrawList& drawList() const { return _drawList; }
    // The view of the last frame gathered.
    const RenderView& view() const { return _view; }
    int framesGathered() const { return _frames; }

private:
    DrawList _drawList;
    RenderView _view;
    int _frames = 0;
};
