#pragma once
// What the meshes stand in front of: the view's background gradient, drawn first over the whole
// viewport, and the ground shadows of a draw list, drawn after the opaque meshes with the depth
// test on (a shadow never covers a mesh in front of it) and depth writes off, each only while
// the camera is above its plane.
#include "render/DrawList.h"
#include "render/GlHandle.h"
#include "render/RenderView.h"
#include "render/ShaderProgram.h"

#include <optional>

class BackgroundPass {
public:
    // Needs a current GL context; false (logged) when the shaders do not build.
    bool Init();
    // Clears colour and depth, then draws the gradient when the view has one. Returns the draw
    // calls issued.
    int DrawBackground(const RenderView& view);
    int DrawShadows(const DrawList& list, const RenderView& view);

private:
    std::optional<ShaderProgram> _gradient;
    std::optional<ShaderProgram> _shadow;
    GlVertexArray _noVertices;  // the shaders read no attributes, but a draw needs a vertex array
    GLint _top = -1, _bottom = -1;
    GLint _viewProjection = -1, _centre = -1, _radius = -1, _color = -1;
};
