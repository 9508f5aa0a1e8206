/*
 * Uploads the UI quads and draws them over the bound framebuffer in a single indexed call. Init
 * has to succeed first: it builds the program, records the vertex layout and fills the glyph
 * texture. Draw then reuses these and refills both buffers from the batch, or returns 0 without
 * touching GL when there is no program or no index.
 */
#include "render/UiPass.h"

#include "render/UiShaders.h"

#include <cstdint>

namespace {
const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }
}  // namespace

bool UiPass::Init(const Font& font) {
    _program = ShaderProgram::Build("ui", UI_VERTEX_SHADER, UI_FRAGMENT_SHADER);
    if (!_program) return false;
    _viewportSize = _program->Uniform("uViewportSize");
    _atlasSampler = _program->Uniform("uAtlas");

    _vertexArray = NewGlVertexArray();
    _vertices = NewGlBuffer();
    _indices = NewGlBuffer();
    glBindVertexArray(_vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
    // The vertex array remembers this binding, so it must be made while the array is bound; Draw
    // relies on it and never binds _indices itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.id());
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    // The order must match the shader's layout locations, 0 for position up to 5 for color, as the
    // loop numbers them by counting.
    const struct {
        GLint size;
        std::size_t offset;
    } attributes[] = {{2, offsetof(UiVertex, position)}, {2, offsetof(UiVertex, local)}, {2, offsetof(UiVertex, halfSize)},
                      {4, offsetof(UiVertex, params)},   {2, offsetof(UiVertex, uv)},    {4, offsetof(UiVertex, color)}};
    GLuint location = 0;
    for (const auto& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.size, GL_FLOAT, GL_FALSE, stride, ByteOffset(attribute.offset));
        ++location;
    }
    glBindVertexArray(0);

    // A blank 1x1 texture stands in when there is no font, so the sampler is always valid.
    _atlas = NewGlTexture();
    glBindTexture(GL_TEXTURE_2D, _atlas.id());
    // Atlas rows are tightly packed single bytes. Under GL's default alignment of 4, a 510 wide
    // atlas would be read as rows of 512 and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::uint8_t blank = 0;
    const bool hasAtlas = font.loaded() && !font.atlas().empty();
    const glm::ivec2 size = hasAtlas ? font.atlasSize() : glm::ivec2(1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, hasAtlas ? font.atlas().data() : &blank);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

int UiPass::Draw(const UiBatch& batch, glm::ivec2 viewportSize) {
    if (!_program || batch.indices().empty()) return 0;
    const std::size_t vertexBytes = batch.vertices().size() * sizeof(UiVertex);
    const std::size_t indexBytes = batch.indices().size() * sizeof(std::uint32_t);
    // Growing by half again spares frequent resizing: a need of 1000 bytes sets 1500, which then
    // also holds 1400. The capacity never shrinks.
    if (vertexBytes > _vertexCapacity) _vertexCapacity = vertexBytes + vertexBytes / 2;
    if (indexBytes > _indexCapacity) _indexCapacity = indexBytes + indexBytes / 2;

    glBindVertexArray(_vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.id());
    // Passing null asks for fresh storage each frame, so the driver need not wait for an earlier
    // draw still reading the old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), batch.vertices().data());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), batch.indices().data());

    _program->Use();
    glUniform2f(_viewportSize, static_cast<float>(viewportSize.x), static_cast<float>(viewportSize.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _atlas.id());
    glUniform1i(_atlasSampler, 0);

    // Every quad lies at depth 0, so the order of the indices alone decides what is on top. Both
    // switches stay off after the call; only blending is reset.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5 = 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices().size()), GL_UNSIGNED_INT, nullptr);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return 1;
}
