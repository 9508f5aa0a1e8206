// The procedural meshes: closed surfaces facing outwards, and the box's marks where the arrow
// must be read.
#include "render/MeshFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

namespace {
struct MeshCase {
    const char* name;
    MeshData mesh;
};

// Every triangle is counter-clockwise when seen from outside through a left-handed view, i.e.
// its cross(b - a, c - a) points inwards, against its vertices' normals.
TEST(MeshFactory, TrianglesFaceOutwardsAndNormalsAreUnit) {
    const MeshCase cases[] = {{"rounded cube", MeshFactory::RoundedCube()},
                              {"rounded cube, plain corners",
                               MeshFactory::RoundedCube(MeshFactory::BOX_SIZE, MeshFactory::BOX_BEVEL, 2, true)},
                              {"rounded cube, one step", MeshFactory::RoundedCube(MeshFactory::BOX_SIZE, MeshFactory::BOX_BEVEL, 1)},
                              {"sphere", MeshFactory::Sphere()},
                              {"quad", MeshFactory::Quad()}};
    for (const MeshCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.mesh.indices.empty());
        ASSERT_EQ(c.mesh.indices.size() % 3, 0u);
        for (const MeshVertex& v : c.mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        int inwards = 0;
        for (std::size_t i = 0; i < c.mesh.indices.size(); i += 3) {
            const MeshVertex& a = c.mesh.vertices[c.mesh.indices[i]];
            const MeshVertex& b = c.mesh.vertices[c.mesh.indices[i + 1]];
            const MeshVertex& d = c.mesh.vertices[c.mesh.indices[i + 2]];
            const glm::vec3 cross = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::dot(cross, a.normal + b.normal + d.normal) < 0.0f) ++inwards;
        }
        EXPECT_EQ(inwards, static_cast<int>(c.mesh.indices.size() / 3));
    }
}

TEST(MeshFactory, RoundedCubeStaysInItsCellWithRoundedEdges) {
    const float size = MeshFactory::BOX_SIZE;
    const float bevel = MeshFactory::BOX_BEVEL;
    const MeshData cube = MeshFactory::RoundedCube(size, bevel, 4);
    const glm::vec3 inner(size * 0.5f - bevel);
    for (const MeshVertex& v : cube.vertices) {
        EXPECT_LE(std::abs(v.position.x), size * 0.5f + 1e-5f);
        EXPECT_LE(std::abs(v.position.y), size * 0.5f + 1e-5f);
        EXPECT_LE(std::abs(v.position.z), size * 0.5f + 1e-5f);
        // On the surface: exactly `bevel` from the inner core, along the normal.
        const glm::vec3 core = glm::clamp(v.position, -inner, inner);
        EXPECT_NEAR(glm::length(v.position - core), bevel, 1e-4f);
    }
}

// The arrow is read from every side: the four faces around local z carry the side arrow, +z the
// head mark and -z the tail mark; mark coordinates span the face.
TEST(MeshFactory, BoxFacesCarryTheirMarks) {
    const MeshData cube = MeshFactory::RoundedCube();
    std::map<int, int> facesByMark;
    for (std::size_t i = 0; i < cube.indices.size(); i += 3) {
        const MeshVertex& v = cube.vertices[cube.indices[i]];
        const glm::vec3 n = v.normal;
        const auto mark = static_cast<MarkFace>(static_cast<int>(v.mark.z));
        // Classify by the flat part of each face only.
        if (std::abs(n.z) > 0.999f) {
            EXPECT_EQ(mark, n.z > 0.0f ? MarkFace::Head : MarkFace::Tail);
        } else if (std::abs(n.x) > 0.999f || std::abs(n.y) > 0.999f) {
            EXPECT_EQ(mark, MarkFace::Side);
            // On a side face the first mark coordinate runs along local z, the arrow.
            EXPECT_NEAR(v.mark.x, v.position.z / MeshFactory::BOX_SIZE, 0.02f);
        }
        ++facesByMark[static_cast<int>(mark)];
    }
    EXPECT_EQ(facesByMark.size(), 3u);
    EXPECT_EQ(facesByMark[static_cast<int>(MarkFace::Side)], 4 * facesByMark[static_cast<int>(MarkFace::Head)]);
    for (const MeshVertex& v : cube.vertices) {
        EXPECT_LE(std::abs(v.mark.x), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(v.mark.y), 0.5f + 1e-5f);
    }
}

// Every form of the box is one closed surface (each triangle side shared with exactly one other
// triangle, faces meeting where their vertices meet): a crack would show the background
// through a box. The cheaper forms cost what they are there to save.
TEST(MeshFactory, EveryFormOfTheBoxIsClosed) {
    struct Form {
        const char* name;
        MeshData mesh;
        std::size_t triangles;
    };
    const float size = MeshFactory::BOX_SIZE;
    const float bevel = MeshFactory::BOX_BEVEL;
    const Form forms[] = {
        {"full", MeshFactory::RoundedCube(), 300},
        {"plain corners", MeshFactory::RoundedCube(size, bevel, 2, true), 252},
        {"one step", MeshFactory::RoundedCube(size, bevel, 1), 108},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        EXPECT_EQ(form.mesh.indices.size() / 3, form.triangles);
        // Points by position to a ten-thousandth: the faces keep vertices of their own.
        const auto key = [&](std::uint16_t index) {
            const glm::vec3 p = form.mesh.vertices[index].position * 10000.0f;
            return std::array<long, 3>{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
        };
        std::map<std::pair<std::array<long, 3>, std::array<long, 3>>, int> sides;
        for (std::size_t i = 0; i < form.mesh.indices.size(); i += 3) {
            for (int k = 0; k < 3; ++k) {
                auto a = key(form.mesh.indices[i + k]);
                auto b = key(form.mesh.indices[i + (k + 1) % 3]);
                if (b < a) std::swap(a, b);
                ++sides[{a, b}];
            }
        }
        int open = 0;
        for (const auto& [side, count] : sides) open += count != 2 ? 1 : 0;
        EXPECT_EQ(open, 0);
    }
}
}  // namespace
