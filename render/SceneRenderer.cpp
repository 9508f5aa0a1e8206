/*
 * Draws a scene from its render hook and skips the work when the window already shows the same
 * picture. Install adds the hook, which runs Impl::Draw: it picks the window's size or the
 * offscreen target, gathers the frame and renders it if needed. The state sits in a shared Impl
 * that the hook refers to weakly. LoseContext drops the objects tied to the GL context, and
 * RestoreContext makes them again from the options kept at creation.
 */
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
    RendererOptions options;
    std::unique_ptr<Renderer> renderer;  // none while the context is lost
    FrameDrawList frame;
    std::optional<RenderTarget> target;
    FrameFence offscreenFence;     // offscreen frames have no swap to pace them
    glm::ivec2 lostTargetSize{0};  // the offscreen picture's, made again with the context
    RenderStats noStats;
    int frames = 0;
    bool drewLast = false;
    bool redraw = true;

    // True when the picture changed. The same picture again is not drawn on the screen (the
    // window keeps showing it); an offscreen picture is drawn every frame.
    bool Draw(const Scene& scene, glm::ivec2 viewportSize) {
        drewLast = false;
        if (!renderer) return false;  // the context is lost
        if (target) {
            viewportSize = target->size();
            target->Bind();
        }
        if (viewportSize.x <= 0 || viewportSize.y <= 0) return false;  // minimised
        const bool changed = frame.Gather(scene, viewportSize);
        if (!changed && !redraw && !target) return false;
        // Cleared only once a frame is certain to be drawn, so a request made while minimised or
        // without a context waits for the next frame that can be.
        redraw = false;
        renderer->Render(frame.drawList(), frame.view(), frame.uiItems());
        if (target) offscreenFence.EndFrame();
        ++frames;
        drewLast = true;
        // Differs from drewLast: a forced redraw of an unchanged picture sets drewLast but returns
        // false.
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
    scene->_impl->options = options;
    return scene;
}

void SceneRenderer::Draw(const Scene& scene, glm::ivec2 viewportSize) {
    _impl->redraw = true;
    _impl->Draw(scene, viewportSize);
}

void SceneRenderer::Install(Scene& scene, std::function<glm::ivec2()> viewportSize) {
    // Once the SceneRenderer is gone the lock fails and the hook does nothing. The scene is
    // captured by address, so it must not move while the hook can run.
    std::weak_ptr<Impl> weak = _impl;
    Scene* drawn = &scene;
    _impl->redraw = true;
    scene.AddFrameHook(FramePhase::Render, [weak, drawn, size = std::move(viewportSize)] {
        const auto impl = weak.lock();
        // Without a size callback the size is 0 by 0, which draws nothing unless an offscreen
        // target supplies its own.
        if (impl && impl->Draw(*drawn, size ? size() : glm::ivec2(0))) drawn->pacing().PictureChanged(drawn->decor().stepped());
    });
}

bool SceneRenderer::drewLastFrame() const { return _impl->drewLast; }
void SceneRenderer::Redraw() { _impl->redraw = true; }

bool SceneRenderer::DrawOffscreen(glm::ivec2 size) {
    // The earlier target is replaced even when this fails, so a false result leaves none.
    _impl->target = RenderTarget::Create(size, 4);
    if (!_impl->target) Log::Warn("render: no offscreen picture of that size");
    return _impl->target.has_value();
}

RgbImage SceneRenderer::Capture() const {
    if (!_impl->target) return {};
    // Resolving leaves the single-sampled picture bound for reading, which the capture then relies
    // on.
    _impl->target->Resolve();
    return Screenshot::Capture(_impl->target->size());
}

void SceneRenderer::LoseContext() {
    // A second call stops here, so it cannot overwrite the remembered target size with zero.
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
    // Destroyed before the new one is made: a new context may hand out the same object names, and
    // freeing the old ones afterwards could hit the new objects.
    _impl->renderer.reset();
    _impl->renderer = Renderer::Create(_impl->options);
    // The remembered size is left as it was, so a later call can try again.
    if (!_impl->renderer) {
        Log::Error("render: the drawing context came back, but the renderer could not start in it");
        return false;
    }
    if (offscreen.x > 0 && !DrawOffscreen(offscreen)) return false;
    _impl->redraw = true;  // the picture was lost with the context, changed or not
    Log::Info("render: the drawing context is back; shaders, meshes and the font atlas are made again");
    return true;
}

bool SceneRenderer::contextLost() const { return !_impl->renderer; }

const RenderStats& SceneRenderer::stats() const { return _impl->renderer ? _impl->renderer->stats() : _impl->noStats; }
const RenderView& SceneRenderer::lastView() const { return _impl->frame.view(); }
const DrawList& SceneRenderer::lastDrawList() const { return _impl->frame.drawList(); }
int SceneRenderer::framesDrawn() const { return _impl->frames; }
