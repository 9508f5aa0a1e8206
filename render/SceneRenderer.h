#pragma once
// Draws a scene as its main camera sees it, with its widgets on top: the one piece a platform
// needs to put the game on the screen. No graphics header here, so app code may hold one.
//
//     auto renderer = SceneRenderer::Create();               // with the GL context current
//     renderer->Install(scene, [&] { return window.framebufferSize(); });
//     // every scene.Frame() now draws in its render phase
//
// By default it draws into the framebuffer bound at the time (the window's). DrawOffscreen
// gives it a picture of its own, which Capture reads back (screenshots).
#include "render/RenderView.h"
#include "render/RendererOptions.h"
#include "render/RgbImage.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>

class DrawList;
class Scene;
struct RenderStats;

class SceneRenderer {
    struct Key {
        explicit Key() = default;
    };

public:
    explicit SceneRenderer(Key);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs a current OpenGL ES 3 context; nothing (logged) when the renderer cannot start.
    static std::unique_ptr<SceneRenderer> Create(const RendererOptions& options = {});

    // Draws one frame of the scene into a framebuffer of this size.
    void Draw(const Scene& scene, glm::ivec2 viewportSize);
    // Adds Draw as the scene's render step, at the size `viewportSize` gives each frame. The step
    // does nothing once this renderer is gone. On the screen, a frame whose picture is the last
    // one's again is not drawn (see drewLastFrame), and each change is told to the scene's
    // FramePacing, so the game knows when it rests.
    void Install(Scene& scene, std::function<glm::ivec2()> viewportSize);

    // From now on draws into an offscreen picture of this size (multisampled when possible)
    // instead of the bound framebuffer. False (logged) when none can be made.
    bool DrawOffscreen(glm::ivec2 size);
    // The offscreen picture as last drawn; empty without one.
    RgbImage Capture() const;

    // The context was lost (a phone's browser takes it from a page in the background): every GPU
    // object is gone with it. The renderer lets go of them and draws nothing until restored.
    void LoseContext();
    // The context is back, empty: makes every GPU object again from what it holds (shaders, the
    // meshes, the font atlas's texture, the offscreen picture), and draws again. False (logged)
    // when they cannot be made; it then stays without drawing.
    bool RestoreContext();
    bool contextLost() const;

    const RenderStats& stats() const;
    // The view of the last frame drawn.
    const RenderView& lastView() const;
    // What the 3D pass drew in the last frame.
    const DrawList& lastDrawList() const;
    int framesDrawn() const;
    // False when the last frame showed the same picture as the one before and nothing was drawn
    // (on the screen): the platform then leaves the shown picture up instead of swapping buffers.
    bool drewLastFrame() const;
    // The next frame is drawn even if its picture has not changed (the window's content was lost).
    void Redraw();

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};
