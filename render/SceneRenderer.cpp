#include "render/SceneRenderer.h"

#include "engine/scene/Scene.h"
#include "engine/core/Log.h"
#include "render/FrameDrawList.h"
#include "render/FrameFence.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"
#include "render/Screenshot.h"
#include "render/UiCollector.h"

#include <optional>

struct SceneRenderer::Impl {
    RendererOptions options;
    std::unique_ptr<Renderer> renderer;   // none while the context is lost
    FrameDrawList frame;
    UiCollector ui;
    std::optional<RenderTarget> target;
    FrameFence offscreenFence;  // offscreen frames have no swap to pace them
    glm::ivec2 lostTargetSize{0};   // the offscreen picture's, made again with the context
    RenderStats noStats;
    int frames = 0;

    void Draw(const Scene& scene, glm::ivec2 viewportSize) {
        if (!renderer) return;   // the context is lost
        if (target) {
            viewportSize = target->size();
            target->Bind();
        }
        if (viewportSize.x <= 0 || viewportSize.y <= 0) return;   // minimised
        frame.Gather(scene, viewportSize);
        ui.Collect(scene, glm::vec2(viewportSize));
        renderer->Render(frame.drawList(), frame.view(), ui.items());
        if (target) offscreenFence.EndFrame();
        ++frames;
    }
};

SceneRenderer::SceneRenderer(Key) : _impl(std::make_shared<Impl>()) {}
SceneRenderer::~SceneRenderer() = default;

std::unique_ptr<SceneRenderer> SceneRenderer::Create(const RendererOptions& options) {
    auto renderer = Renderer::Create(options);
    if (!renderer) return nullptr;
    auto scene = std::make_unique<SceneRenderer>(Key{});
    scene->_impl->renderer = std::move(renderer);
    scene->_impl->options = options;
    return scene;
}

void SceneRenderer::Draw(const Scene& scene, glm::ivec2 viewportSize) { _impl->Draw(scene, viewportSize); }

void SceneRenderer::Install(Scene& scene, std::function<glm::ivec2()> viewportSize) {
    std::weak_ptr<Impl> weak = _impl;
    const Scene* drawn = &scene;
    scene.AddFrameHook(FramePhase::Render, [weak, drawn, size = std::move(viewportSize)] {
        if (const auto impl = weak.lock()) impl->Draw(*drawn, size ? size() : glm::ivec2(0));
    });
}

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

void SceneRenderer::LoseContext() {
    if (!_impl->renderer) return;
    Log::Warn("render: the drawing context was lost; drawing stops until it comes back");
    // The names they hold are dead: freeing them now is harmless, and nothing uses them again.
    _impl->renderer.reset();
    _impl->offscreenFence = FrameFence();
    _impl->lostTargetSize = _impl->target ? _impl->target->size() : glm::ivec2(0);
    _impl->target.reset();
}

bool SceneRenderer::RestoreContext() {
    const glm::ivec2 offscreen = _impl->lostTargetSize;
    _impl->renderer.reset();
    _impl->renderer = Renderer::Create(_impl->options);
    if (!_impl->renderer) {
        Log::Error("render: the drawing context came back, but the renderer could not start in it");
        return false;
    }
    if (offscreen.x > 0 && !DrawOffscreen(offscreen)) return false;
    Log::Info("render: the drawing context is back; shaders, meshes and the font atlas are made again");
    return true;
}

bool SceneRenderer::contextLost() const { return !_impl->renderer; }

const RenderStats& SceneRenderer::stats() const { return _impl->renderer ? _impl->renderer->stats() : _impl->noStats; }
const RenderView& SceneRenderer::lastView() const { return _impl->frame.view(); }
const DrawList& SceneRenderer::lastDrawList() const { return _impl->frame.drawList(); }
int SceneRenderer::framesDrawn() const { return _impl->frames; }
