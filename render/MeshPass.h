#pragma once
// The 3D pass: draws a DrawList with one instanced draw per batch, opaque batches first, then
// the blended ones with depth writes off (their instances come sorted back to front).
#include "render/DrawList.h"
#include "render/GlHandle.h"
#include "render/MeshData.h"
#include "render/RenderView.h"
#include "render/ShaderProgram.h"

#include <array>
#include <optional>

class MeshPass {
public:
    // Needs a current GL context; false (logged) when the shaders do not build.
    bool Init();
    // Returns the number of draw calls issued.
    int Draw(const DrawList& list, const RenderView& view, const Lighting& lighting);

private:
    struct Geometry {
        GlVertexArray vertexArray;
        GlBuffer vertices;
        GlBuffer indices;
        GLsizei indexCount = 0;
    };
    void Upload(Geometry& geometry, const MeshData& mesh);
    void UploadInstances(const std::vector<MeshInstance>& instances);
    void PointInstances(std::size_t first) const;

    std::optional<ShaderProgram> _program;
    std::array<Geometry, GEOMETRY_KIND_COUNT> _geometry;
    GlBuffer _instances;
    std::size_t _instanceCapacity = 0;   // bytes
    GLint _viewProjection = -1, _cameraPosition = -1, _lightDirection = -1, _lightColor = -1, _skyColor = -1,
          _groundColor = -1;
};
