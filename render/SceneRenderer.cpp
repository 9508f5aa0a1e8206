#include "render/SceneRenderer.h"

#include "engine/scene/Scene.h"
#include "engine/core/Log.h"
#include "render/FrameDrawList.h"
#include "render/FrameFence.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"
#include "render/Screenshot.h"

#include <optional>

struct SceneRenderer::Impl {
    std::unique_ptr<Renderer> renderer;
    FrameDrawList frame;
    std::optional<RenderTarget> target;
    FrameFence offscreenFence;  // offscreen frames have no swap to pace them
    int frames = 0;
    bool drewLast = false;
    bool redraw = true;

    // True when the picture changed. The same picture again is not drawn on the screen (the
    // window keeps showing it); an offscreen picture is drawn every frame.
    bool Draw(const Scene& scene, glm::ivec2 viewportSize) {
        drewLast = false;
        if (target) {
            viewportSize = target->size();
            target->Bind();
        }
        if (viewportSize.x <= 0 || viewportSize.y <= 0) return false;   // minimised
        const bool changed = frame.Gather(scene, viewportSize);
        if (!changed && !redraw && !target) return false;
        redraw = false;
        renderer->Render(frame.drawList(), frame.view(), frame.uiItems());
        if (target) offscreenFence.EndFrame();
        ++frames;
        drewLast = true;
        return changed;
    }
};

SceneRenderer::SceneRenderer(Key) : _impl(std::make_shared<Impl>()) {}
SceneRenderer::~SceneRenderer() = default;

std::unique_ptr<SceneRenderer> SceneRenderer::Create(const RendererOptions& options) {
    auto renderer = Renderer::Create(options);
    if (!renderer) return nullptr;
    auto scene = std::make_unique<SceneRenderer>(Key{});
    scene->_impl->renderer = std::move(renderer);
    return scene;
}

void SceneRenderer::Draw(const Scene& scene, glm::ivec2 viewportSize) {
    _impl->redraw = true;
    _impl->Draw(scene, viewportSize);
}

void SceneRenderer::Install(Scene& scene, std::function<glm::ivec2()> viewportSize) {
    std::weak_ptr<Impl> weak = _impl;
    Scene* drawn = &scene;
    _impl->redraw = true;
    scene.AddFrameHook(FramePhase::Render, [weak, drawn, size = std::move(viewportSize)] {
        const auto impl = weak.lock();
        if (impl && impl->Draw(*drawn, size ? size() : glm::ivec2(0))) drawn->pacing().PictureChanged(drawn->decor().stepped());
    });
}

bool SceneRenderer::drewLastFrame() const { return _impl->drewLast; }
void SceneRenderer::Redraw() { _impl->redraw = true; }

bool SceneRenderer::DrawOffscreen(glm::ivec2 size) {
    _impl->target = RenderTarget::Create(size, 4);
    if (!_impl->target) Log::Warn("render: no offscreen picture of that size");
    return _impl->target.has_value();
}

RgbImage SceneRenderer::Capture() const {
    if (!_impl->target) return {};
    _impl->target->Resolve();
    return Screenshot::Capture(_impl->target->size());
}

const RenderStats& SceneRenderer::stats() const { return _impl->renderer->stats(); }
const RenderView& SceneRenderer::lastView() const { return _impl->frame.view(); }
const DrawList& SceneRenderer::lastDrawList() const { return _impl->frame.drawList(); }
int SceneRenderer::framesDrawn() const { return _impl->frames; }
