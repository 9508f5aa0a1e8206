#pragma once
// The UI pass: uploads a UiBatch and draws it in one call over the 3D picture, blended, in
// screen pixels.
#include "render/Font.h"
#include "render/GlHandle.h"
#include "render/ShaderProgram.h"
#include "render/UiBatch.h"

#include <glm/glm.hpp>

#include <optional>

class UiPass {
public:
    // Needs a current GL context; false (logged) when the shaders do not build. The font's atlas,
    // when it has one, becomes the glyph texture.
    bool Init(const Font& font);
    // Returns the number of draw calls issued.
    int Draw(const UiBatch& batch, glm::ivec2 viewportSize);

private:
    std::optional<ShaderProgram> _program;
    GlVertexArray _vertexArray;
    GlBuffer _vertices;
    GlBuffer _indices;
    GlTexture _atlas;
    std::size_t _vertexCapacity = 0;  // bytes
    std::size_t _indexCapacity = 0;   // bytes
    GLint _viewportSize = -1;
    GLint _atlasSampler = -1;
};
