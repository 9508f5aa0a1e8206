#include "render/MeshFactory.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float PI = 3.14159265358979f;

// Appends a triangle, turned so that it is counter-clockwise on screen when its outside faces a
// left-handed camera: there, a front face's cross(b - a, c - a) points away from the outside.
void AddTriangle(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c, const glm::vec3& outside) {
    const glm::vec3& pa = mesh.vertices[a].position;
    const glm::vec3& pb = mesh.vertices[b].position;
    const glm::vec3& pc = mesh.vertices[c].position;
    // Swapping two corners reverses the winding. For Quad's corners 0, 1, 2 the cross product is
    // (0, 0, 1) and outside is (0, 0, -1); the dot is -1, so the order stays.
    if (glm::dot(glm::cross(pb - pa, pc - pa), outside) > 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Grid coordinates across one face from -half to half: one flat span in the middle and, at each
// side, `segments` steps whose normals turn by equal angles up to 45 degrees (the other 45 belong
// to the neighbouring face).
std::vector<float> FaceCoordinates(float half, float bevel, int segments) {
    // For half 0.47, bevel 0.12 and 2 segments, inner is 0.35 and the coordinates are -0.47,
    // -0.40, -0.35, 0.35, 0.40 and 0.47: always 2 * (segments + 1) values, ascending.
    std::vector<float> coords;
    const float inner = half - bevel;
    for (int k = segments; k >= 0; --k) {
        coords.push_back(-inner - bevel * std::tan(static_cast<float>(k) * PI / (4.0f * static_cast<float>(segments))));
    }
    for (int k = 0; k <= segments; ++k) {
        coords.push_back(inner + bevel * std::tan(static_cast<float>(k) * PI / (4.0f * static_cast<float>(segments))));
    }
    return coords;
}

struct CubeFace {
    glm::vec3 normal;
    glm::vec3 u;  // first in-face axis; along the arrow (local z) on the side faces
    glm::vec3 v;
    MarkFace mark;
};
}  // namespace

MeshData MeshFactory::RoundedCube(float size, float bevel, int segments, bool plainCorners) {
    const float half = size * 0.5f;
    bevel = std::clamp(bevel, 0.0f, half);
    segments = std::max(segments, 1);
    const std::vector<float> coords = FaceCoordinates(half, bevel, segments);
    const glm::vec3 inner(half - bevel);
    const CubeFace faces[] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, MarkFace::Side}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, MarkFace::Side},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, MarkFace::Side}, {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}, MarkFace::Side},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, MarkFace::Head}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, MarkFace::Tail},
    };

    MeshData mesh;
    const auto n = static_cast<std::uint16_t>(coords.size());
    for (const CubeFace& face : faces) {
        const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
        for (const float b : coords) {
            for (const float a : coords) {
                // A point of the sharp cube's face, pushed out onto the rounded surface.
                const glm::vec3 onCube = face.normal * half + face.u * a + face.v * b;
                const glm::vec3 core = glm::clamp(onCube, -inner, inner);
                const glm::vec3 out = onCube - core;
                const glm::vec3 normal = glm::length(out) > 0.0f ? glm::normalize(out) : face.normal;
                MeshVertex vertex;
                vertex.position = core + normal * bevel;
                vertex.normal = normal;
                vertex.mark = {a / size, b / size, static_cast<float>(face.mark)};
                mesh.vertices.push_back(vertex);
            }
        }
        const auto at = [&](int i, int j) { return static_cast<std::uint16_t>(base + j * n + i); };
        // Each corner of the face, with its local (0, 0) at the face's outer corner (where the
        // box's three rounded edges meet) and its steps counted inwards.
        const int last = n - 1;
        const auto corner = [&](int ci, int cj, int i, int j) { return at(ci == 0 ? i : last - i, cj == 0 ? j : last - j); };
        const bool plain = plainCorners && segments == 2;
        for (std::uint16_t j = 0; j + 1 < n; ++j) {
            for (std::uint16_t i = 0; i + 1 < n; ++i) {
                const bool inCorner = (i < segments || i >= n - 1 - segments) && (j < segments || j >= n - 1 - segments);
                if (plain && inCorner) continue;
                const auto v00 = static_cast<std::uint16_t>(base + j * n + i);
                const auto v10 = static_cast<std::uint16_t>(v00 + 1);
                const auto v01 = static_cast<std::uint16_t>(v00 + n);
                const auto v11 = static_cast<std::uint16_t>(v01 + 1);
                AddTriangle(mesh, v00, v10, v11, face.normal);
                AddTriangle(mesh, v00, v11, v01, face.normal);
            }
        }
        if (!plain) continue;
        // A plain corner keeps the steps it shares with the rounded edges beside it and its middle,
        // and leaves out the middle of its border with the next face (which does the same, so no
        // crack opens between them): six triangles around its middle instead of eight.
        for (const int ci : {0, last}) {
            for (const int cj : {0, last}) {
                const std::uint16_t ring[] = {corner(ci, cj, 0, 0), corner(ci, cj, 2, 0), corner(ci, cj, 2, 1),
                                              corner(ci, cj, 2, 2), corner(ci, cj, 1, 2), corner(ci, cj, 0, 2)};
                for (int k = 0; k < 6; ++k) AddTriangle(mesh, corner(ci, cj, 1, 1), ring[k], ring[(k + 1) % 6], face.normal);
            }
        }
    }
    return mesh;
}

MeshData MeshFactory::Sphere(float radius, int rings, int sectors) {
    rings = std::max(rings, 2);
    sectors = std::max(sectors, 3);
    MeshData mesh;
    for (int r = 0; r <= rings; ++r) {
        const float polar = PI * static_cast<float>(r) / static_cast<float>(rings);
        // The last column repeats the first one's positions, so cells never have to wrap their
        // indices.
        for (int s = 0; s <= sectors; ++s) {
            const float azimuth = 2.0f * PI * static_cast<float>(s) / static_cast<float>(sectors);
            const glm::vec3 normal(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
            mesh.vertices.push_back({normal * radius, normal, glm::vec3(0.0f)});
        }
    }
    const auto row = static_cast<std::uint16_t>(sectors + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            const auto v00 = static_cast<std::uint16_t>(r * row + s);
            const auto v10 = static_cast<std::uint16_t>(v00 + 1);
            const auto v01 = static_cast<std::uint16_t>(v00 + row);
            const auto v11 = static_cast<std::uint16_t>(v01 + 1);
            const glm::vec3 outside = mesh.vertices[v00].normal + mesh.vertices[v11].normal;
            // At the poles a whole row shares one point, so one triangle of each cell there has no
            // area and is left out.
            if (r > 0) AddTriangle(mesh, v00, v10, v11, outside);
            if (r + 1 < rings) AddTriangle(mesh, v00, v11, v01, outside);
        }
    }
    return mesh;
}

MeshData MeshFactory::Quad() {
    MeshData mesh;
    const glm::vec3 normal(0, 0, -1);
    for (const glm::vec2 corner : {glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f), glm::vec2(0.5f, 0.5f), glm::vec2(-0.5f, 0.5f)}) {
        mesh.vertices.push_back({glm::vec3(corner, 0.0f), normal, glm::vec3(0.0f)});
    }
    AddTriangle(mesh, 0, 1, 2, normal);
    AddTriangle(mesh, 0, 2, 3, normal);
    return mesh;
}
