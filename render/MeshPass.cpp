/*
 * Draws batches of instanced meshes from vertex arrays that are filled once. Init builds the
 * program and uploads one mesh per geometry kind; the instance attributes of all those vertex
 * arrays read a single shared buffer. An opaque Draw refills that buffer and a transparent Draw
 * reads what it left there, so the opaque layer has to be drawn first, with the same list. Within
 * a layer, each batch aims the instance attributes at its own stretch of the buffer and issues one
 * draw call.
 */
#include "render/MeshPass.h"

#include "render/MeshFactory.h"
#include "render/MeshShaders.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstdint>

namespace {
// These numbers must match the layout locations in MESH_VERTEX_SHADER. A mat4 attribute takes four
// locations in a row, so the colour cannot start before 7.
constexpr GLuint ATTRIBUTE_MODEL = 3;  // four columns: 3 to 6
constexpr GLuint ATTRIBUTE_COLOR = 7;
constexpr GLuint ATTRIBUTE_SURFACE = 8;
constexpr GLuint ATTRIBUTE_EMISSION = 9;

// With a buffer bound, OpenGL reads the pointer arguments of its attribute calls as byte offsets
// into that buffer, hence the cast.
const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }
}  // namespace

bool MeshPass::Init() {
    _program = ShaderProgram::Build("meshes", MESH_VERTEX_SHADER, MESH_FRAGMENT_SHADER);
    if (!_program) return false;
    _viewProjection = _program->Uniform("uViewProjection");
    _cameraPosition = _program->Uniform("uCameraPosition");
    _lightDirection = _program->Uniform("uLightDirection");
    _lightColor = _program->Uniform("uLightColor");
    _skyColor = _program->Uniform("uSkyColor");
    _groundColor = _program->Uniform("uGroundColor");

    // Must exist before the uploads below, since Upload binds it for the instance attributes.
    _instances = NewGlBuffer();
    Upload(_geometry[static_cast<std::size_t>(GeometryKind::RoundedCube)], MeshFactory::RoundedCube());
    Upload(_geometry[static_cast<std::size_t>(GeometryKind::Sphere)], MeshFactory::Sphere());
    Upload(_geometry[static_cast<std::size_t>(GeometryKind::Quad)], MeshFactory::Quad());
    Upload(_geometry[static_cast<std::size_t>(GeometryKind::RoundedCubeFar)],
           MeshFactory::RoundedCube(MeshFactory::BOX_SIZE, MeshFactory::BOX_BEVEL, MeshFactory::FAR_BOX_BEVEL_SEGMENTS));
    Upload(_geometry[static_cast<std::size_t>(GeometryKind::RoundedCubeMid)],
           MeshFactory::RoundedCube(MeshFactory::BOX_SIZE, MeshFactory::BOX_BEVEL, MeshFactory::BOX_BEVEL_SEGMENTS, true));
    return true;
}

// Records a mesh's whole input layout in its vertex array, so that drawing needs little more than
// binding it. Indices are 16 bits wide, which limits a mesh to 65536 distinct vertices.
void MeshPass::Upload(Geometry& geometry, const MeshData& mesh) {
    geometry.vertexArray = NewGlVertexArray();
    geometry.vertices = NewGlBuffer();
    geometry.indices = NewGlBuffer();
    geometry.indexCount = static_cast<GLsizei>(mesh.indices.size());

    glBindVertexArray(geometry.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, geometry.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(MeshVertex, mark)));
    // The index buffer binding is stored in the vertex array, so it has to be made while that
    // array is bound; Draw never binds the indices itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);

    // The instance attributes read the shared instance buffer; PointInstances aims them at a batch.
    glBindBuffer(GL_ARRAY_BUFFER, _instances.id());
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(ATTRIBUTE_MODEL + column);
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex. It
        // is kept in the vertex array, so it is set just once.
        glVertexAttribDivisor(ATTRIBUTE_MODEL + column, 1);
    }
    for (const GLuint attribute : {ATTRIBUTE_COLOR, ATTRIBUTE_SURFACE, ATTRIBUTE_EMISSION}) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
}

// The capacity grows with half as much again to spare and never shrinks: a first 1000 bytes
// reserve 1500, 1400 then still fit, and 1600 raise it to 2400.
void MeshPass::UploadInstances(const std::vector<MeshInstance>& instances) {
    const std::size_t bytes = instances.size() * sizeof(MeshInstance);
    glBindBuffer(GL_ARRAY_BUFFER, _instances.id());
    if (bytes > _instanceCapacity) _instanceCapacity = bytes + bytes / 2;
    // Fresh storage each frame, so the driver need not wait for last frame's draws to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

// Needs the batch's vertex array bound and _instances bound to GL_ARRAY_BUFFER, because each
// pointer call stores the current buffer in the current vertex array.
void MeshPass::PointInstances(std::size_t first) const {
    // OpenGL ES 3.0 has no base instance: the attributes are re-aimed at the batch instead.
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const std::size_t base = first * sizeof(MeshInstance);
    for (GLuint column = 0; column < 4; ++column) {
        // Each matrix column is a vec4 of 16 bytes, so column 2 starts 32 bytes into the model
        // matrix.
        glVertexAttribPointer(ATTRIBUTE_MODEL + column, 4, GL_FLOAT, GL_FALSE, stride,
                              ByteOffset(base + offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(ATTRIBUTE_COLOR, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(base + offsetof(MeshInstance, color)));
    glVertexAttribPointer(ATTRIBUTE_SURFACE, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(base + offsetof(MeshInstance, surface)));
    glVertexAttribPointer(ATTRIBUTE_EMISSION, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(base + offsetof(MeshInstance, emission)));
}

int MeshPass::Draw(const DrawList& list, const RenderView& view, const Lighting& lighting, Layer layer) {
    if (!_program || list.batches().empty()) return 0;
    const bool transparentLayer = layer == Layer::Transparent;
    // Comes before the layer test below, so a list with only transparent batches still gets its
    // instances uploaded for the second call.
    if (!transparentLayer) {
        _triangles = 0;
        UploadInstances(list.instances());
    }
    const auto inLayer = [transparentLayer](const DrawBatch& batch) { return batch.transparent == transparentLayer; };
    if (std::none_of(list.batches().begin(), list.batches().end(), inLayer)) return 0;

    _program->Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(_cameraPosition, 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(_lightDirection, 1, glm::value_ptr(lighting.keyDirection));
    glUniform3fv(_lightColor, 1, glm::value_ptr(lighting.keyColor));
    glUniform3fv(_skyColor, 1, glm::value_ptr(lighting.skyColor));
    glUniform3fv(_groundColor, 1, glm::value_ptr(lighting.groundColor));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    int draws = 0;
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage stays right: alpha 0.5 over an
    // opaque pixel gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent batches are still tested against the opaque depth, but leave none of their own,
    // so one faded mesh cannot cut out another behind it.
    glDepthMask(transparentLayer ? GL_FALSE : GL_TRUE);
    for (const DrawBatch& batch : list.batches()) {
        if (!inLayer(batch)) continue;
        const Geometry& geometry = _geometry[static_cast<std::size_t>(batch.geometry)];
        // Confetti pieces are seen from both sides; closed meshes only from outside.
        if (batch.geometry == GeometryKind::Quad) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        glBindVertexArray(geometry.vertexArray.id());
        // The GL_ARRAY_BUFFER binding is not part of a vertex array, so binding the array does not
        // bring it back, and PointInstances depends on it.
        glBindBuffer(GL_ARRAY_BUFFER, _instances.id());
        PointInstances(batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, geometry.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(batch.count));
        // Three indices make a triangle: a mesh of 324 indices drawn 50 times adds 108 * 50 =
        // 5400.
        _triangles += static_cast<long long>(geometry.indexCount / 3) * static_cast<long long>(batch.count);
        ++draws;
    }
    glBindVertexArray(0);
    // The depth mask also governs glClear, so leaving it off would keep a later depth clear from
    // doing anything.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    return draws;
}
