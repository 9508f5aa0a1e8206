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
#include "render/UiCollector.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>

class Scene;

class FrameDrawList {
public:
    // Gathers in each render phase of the scene, at the size `viewportSize` gives that frame, and
    // tells the scene's FramePacing when the picture changed.
    void Install(Scene& scene, std::function<glm::ivec2()> viewportSize);
    // The main camera's view at this framebuffer size, every mesh and confetti piece it shows and
    // the widgets over them. True when the picture differs from the last one gathered.
    bool Gather(const Scene& scene, glm::ivec2 viewportSize);

    const DrawList& drawList() const { return _drawList; }
    const std::vector<UiDrawItem>& uiItems() const { return _ui.items(); }
    // The view of the last frame gathered.
    const RenderView& view() const { return _view; }
    int framesGathered() const { return _frames; }

private:
    std::uint64_t Fingerprint() const;

    DrawList _drawList;
    UiCollector _ui;
    RenderView _view;
    std::uint64_t _fingerprint = 0;
    int _frames = 0;
};
