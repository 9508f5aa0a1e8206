#pragma once
// A mesh as the GPU takes it: vertices and triangles (three indices each, counter-clockwise on
// screen when seen from outside through the game's left-handed view).
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

// Which arrow mark a face of the box carries; stored in MeshVertex::mark.z.
enum class MarkFace { None = 0, Side = 1, Head = 2, Tail = 3 };

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};
    // x, y: where the vertex lies on its face, -0.5 to 0.5 (for side faces x runs along the
    // arrow, local +z); z: the MarkFace of that face.
    glm::vec3 mark{0.0f};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};
