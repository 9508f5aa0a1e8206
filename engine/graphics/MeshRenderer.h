#pragma once
// Draws a mesh at its object's transform with its own material. The renderer reads it each
// frame; nothing here touches the graphics API, so it works headless too.
//
// Box is the game's box: a softly bevelled cube whose arrow points along the object's local +z,
// with arrows on the four faces around that axis, a head mark on the +z face and a tail mark on
// the -z face. Cube is the same bevelled cube without marks.
#include "engine/graphics/Material.h"
#include "engine/scene/ComponentRegistry.h"

enum class MeshKind { Box, Cube, Sphere, Quad };

class MeshRenderer final : public RegisteredComponent<MeshRenderer> {
public:
    MeshKind mesh = MeshKind::Box;
    Material material;  // this renderer's own material instance
    // Set by the game when no view can see the mesh (covered on every side): the renderer leaves
    // it out of the frame and counts it apart.
    bool occluded = false;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshKind kind, const Material& look = {}) : mesh(kind), material(look) {}
};
