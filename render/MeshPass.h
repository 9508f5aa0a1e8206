#pragma once
// The 3D pass: draws a DrawList with one instanced draw per batch, in two layers: the opaque
// batches (blended too, so a see-through backdrop lies over the background; opaque meshes have
// an alpha of 1), then the faded and transparent ones with depth writes off (their instances come
// sorted back to front). The renderer draws the ground shadows between the two.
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
    enum class Layer { Opaque, Transparent };
    // Draws one layer and returns the number of draw calls issued. Each frame draws the opaque
    // layer first: it fills the instance buffer both layers read.
    int Draw(const DrawList& list, const RenderView& view, const Lighting& lighting, Layer layer);
    // Triangles drawn since the last opaque layer began (the frame's so far).
    long long triangles() const { return _triangles; }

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
    std::size_t _instanceCapacity = 0;  // bytes
    long long _triangles = 0;
    GLint _viewProjection = -1, _cameraPosition = -1, _lightDirection = -1, _lightColor = -1, _skyColor = -1, _groundColor = -1;
};
