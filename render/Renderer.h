#pragma once
// Draws what the scene holds, reading components only:
//   - the view's background gradient, then the ground shadows (GroundShadow) under the meshes;
//   - every enabled MeshRenderer on an active object (boxes, plain cubes, spheres, quads), lit
//     by `lighting`, one instanced draw per kind of geometry whatever the number of objects or
//     looks; faded or transparent materials after the opaque ones, back to front;
//   - the pieces of every playing ParticleEmitter (confetti);
//   - then the UI items, in order, in one draw.
// It never changes the scene. It draws into the framebuffer bound when Render is called (the
// window's, or a RenderTarget's).
//
//     auto renderer = Renderer::Create();          // with the GL context current
//     renderer->Render(scene, view, uiItems);      // each frame, before the buffer swap
#include "render/BackgroundPass.h"
#include "render/DrawList.h"
#include "render/Font.h"
#include "render/MeshPass.h"
#include "render/RendererOptions.h"
#include "render/RenderView.h"
#include "render/UiBatch.h"
#include "render/UiDrawItem.h"
#include "render/UiPass.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class Scene;

struct RenderStats {
    int drawCalls = 0;
    int meshInstances = 0;    // boxes and other meshes, confetti pieces included
    int uiQuads = 0;          // shapes and glyphs
    long long triangles = 0;  // of the meshes
    int cheaperBoxes = 0;     // boxes drawn with a cheaper mesh
};

class Renderer {
    struct Key {
        explicit Key() = default;
    };

public:
    explicit Renderer(Key) {}
    // Needs a current OpenGL ES 3 context. Nothing (logged) when the shaders do not build.
    static std::unique_ptr<Renderer> Create(const RendererOptions& options = {});

    void Render(const Scene& scene, const RenderView& view, std::span<const UiDrawItem> ui = {});
    // Draws a draw list already gathered from the scene (see FrameDrawList).
    void Render(const DrawList& drawList, const RenderView& view, std::span<const UiDrawItem> ui = {});

    // Counts of the last Render.
    const RenderStats& stats() const { return _stats; }
    bool hasFont() const { return _font.loaded(); }

    Lighting lighting;
    // What Render(scene, ...) may leave out or simplify (a draw list given to Render keeps its own).
    DrawDetail detail;

private:
    Font _font;
    BackgroundPass _backgroundPass;
    MeshPass _meshPass;
    UiPass _uiPass;
    DrawList _drawList;
    UiBatch _uiBatch;
    RenderStats _stats;
};
