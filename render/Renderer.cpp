/*
 * Puts a frame together from its passes, in an order that lets each blend over the one before:
 * background, opaque meshes, ground shadows, transparent meshes, UI. Rendering a scene first
 * gathers it into the renderer's own draw list, then takes the same path as a ready-made list.
 */
#include "render/Renderer.h"

#include "engine/core/Log.h"

// The font is loaded first because the UI pass is set up with it. A missing font only costs the
// text, while a pass that fails to start gives null.
std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options) {
    auto renderer = std::make_unique<Renderer>(Key{});
    if (options.font) renderer->_font.Load(*options.font);
    if (!renderer->_font.loaded()) Log::Warn("render: no font could be loaded; text will not be drawn");
    if (!renderer->_backgroundPass.Init() || !renderer->_meshPass.Init() || !renderer->_uiPass.Init(renderer->_font)) {
        return nullptr;
    }
    return renderer;
}

void Renderer::Render(const Scene& scene, const RenderView& view, std::span<const UiDrawItem> ui) {
    _drawList.SetDetail(view.pixelsPerUnit, view.perspective);
    _drawList.SetDetail(detail);
    _drawList.Collect(scene, view.cameraPosition);
    Render(_drawList, view, ui);
}

void Renderer::Render(const DrawList& drawList, const RenderView& view, std::span<const UiDrawItem> ui) {
    _stats = {};
    glViewport(0, 0, view.viewportSize.x, view.viewportSize.y);
    _stats.drawCalls += _backgroundPass.DrawBackground(view);

    // The shadows lie on what is behind (the backdrop) and under what is in front, and the
    // blended meshes (boxes fading out) lie over them.
    _stats.meshInstances = static_cast<int>(drawList.instances().size());
    _stats.cheaperBoxes = static_cast<int>(drawList.cheaperBoxes());
    _stats.drawCalls += _meshPass.Draw(drawList, view, lighting, MeshPass::Layer::Opaque);
    _stats.drawCalls += _backgroundPass.DrawShadows(drawList, view);
    _stats.drawCalls += _meshPass.Draw(drawList, view, lighting, MeshPass::Layer::Transparent);
    // Read after both mesh layers, so that the transparent batches' triangles are counted too.
    _stats.triangles = _meshPass.triangles();

    _uiBatch.Build(ui, _font.loaded() ? &_font : nullptr);
    _stats.uiQuads = static_cast<int>(_uiBatch.quadCount());
    _stats.drawCalls += _uiPass.Draw(_uiBatch, view.viewportSize);
}
