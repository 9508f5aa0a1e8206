/*
 * Turns a scene into a frame: it gathers the draw list and view, collects the UI items, and hands
 * both to the renderer. The target is either the framebuffer already bound or an offscreen one
 * owned here. The state sits in a shared Impl so that a hook left in a scene can refer to it
 * weakly.
 */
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
    std::unique_ptr<Renderer> renderer;
    FrameDrawList frame;
    UiCollector ui;
    std::optional<RenderTarget> target;
    FrameFence offscreenFence;  // offscreen frames have no swap to pace them
    int frames = 0;

    void Draw(const Scene& scene, glm::ivec2 viewportSize) {
        if (target) {
            // The target's own size replaces the caller's, so the size callback given to Install
            // has no effect on offscreen frames.
            viewportSize = target->size();
            target->Bind();
        }
        // Leaving before Gather keeps the view, draw list and frame count of the last frame that
        // was drawn.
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
    // Set before the object is handed out, since Draw and stats use the renderer without a null
    // check.
    scene->_impl->renderer = std::move(renderer);
    return scene;
}

void SceneRenderer::Draw(const Scene& scene, glm::ivec2 viewportSize) { _impl->Draw(scene, viewportSize); }

void SceneRenderer::Install(Scene& scene, std::function<glm::ivec2()> viewportSize) {
    // A strong pointer in the hook would keep the Impl alive for as long as the hook exists.
    // Locking it for each frame keeps it alive just while drawing. An empty size function gives 0
    // by 0, which draws nothing unless there is an offscreen target.
    std::weak_ptr<Impl> weak = _impl;
    const Scene* drawn = &scene;
    scene.AddFrameHook(FramePhase::Render, [weak, drawn, size = std::move(viewportSize)] {
        if (const auto impl = weak.lock()) impl->Draw(*drawn, size ? size() : glm::ivec2(0));
    });
}

bool SceneRenderer::DrawOffscreen(glm::ivec2 size) {
    // The result replaces any earlier target even on failure, so a failed call sends later frames
    // back to the bound framebuffer.
    _impl->target = RenderTarget::Create(size, 4);
    if (!_impl->target) Log::Warn("render: no offscreen picture of that size");
    return _impl->target.has_value();
}

RgbImage SceneRenderer::Capture() const {
    if (!_impl->target) return {};
    // Leaves the single-sampled picture bound for reading, which is what the capture below reads
    // from.
    _impl->target->Resolve();
    return Screenshot::Capture(_impl->target->size());
}

const RenderStats& SceneRenderer::stats() const { return _impl->renderer->stats(); }
const RenderView& SceneRenderer::lastView() const { return _impl->frame.view(); }
const DrawList& SceneRenderer::lastDrawList() const { return _impl->frame.drawList(); }
int SceneRenderer::framesDrawn() const { return _impl->frames; }
