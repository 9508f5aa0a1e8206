/*
 * Pins down the rotation and parenting conventions of the scene's transforms. Angles are set in
 * degrees and the results are read back as direction vectors, Euler angles or world positions,
 * then compared within a small tolerance. Orientations are compared as quaternions where several
 * angle triples can mean the same turn. Code that stores or shows angles depends on these
 * conventions, so a changed order or sign shows up here first.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

#include <glm/gtc/epsilon.hpp>

namespace {
// Compares each component by absolute difference. A failure is reported at this helper's own line,
// so callers in a loop need a trace to say which row failed.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), want (" << expected.x << ", " << expected.y << ", "
        << expected.z << ")";
}
}  // namespace

// The six box orientations: Euler angles and where the object's own +z and +y then point.
TEST(Transform, EulerAnglesTurnTheOwnAxesAsTheDirectionTableSays) {
    struct Row {
        const char* direction;
        glm::vec3 euler;
        glm::vec3 forward;
        glm::vec3 up;
    };
    const Row rows[] = {
        {"Down", {90, 0, 0}, {0, -1, 0}, {0, 0, 1}},      {"Up", {-90, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {"Forward", {180, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {"Back", {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {"Left", {0, -90, 0}, {-1, 0, 0}, {0, 1, 0}},     {"Right", {0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
    };
    Scene scene;
    // One transform serves all rows, so SetEulerAngles must replace the earlier turn and not add
    // to it.
    Transform& t = scene.CreateObject("box").transform();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.direction);
        t.SetEulerAngles(row.euler);
        ExpectNear(t.forward(), row.forward);
        ExpectNear(t.up(), row.up);
    }
}

TEST(Transform, EulerComposesZThenXThenYAboutParentAxes) {
    const glm::vec3 euler(30, 40, 50);
    // A quaternion product applies its right-hand factor first: 50 degrees about z, then 30 about
    // x, then 40 about y.
    const glm::quat composed = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(50.0f), glm::vec3(0, 0, 1));
    const glm::quat q = QuatFromEuler(euler);
    // q and -q are the same rotation, so the dot product may be 1 or -1 and only its size is
    // compared.
    EXPECT_NEAR(std::abs(glm::dot(q, composed)), 1.0f, 1e-5f);

    struct Row {
        glm::vec3 in;
        glm::vec3 out;
    };
    // Angles come back in 0 to 360, so 370 gives 10 and -20 gives 340. A half turn about x comes
    // back as {0, 180, 180}, another triple for the same orientation.
    const Row rows[] = {
        {{30, 40, 50}, {30, 40, 50}},    {{-90, 0, 0}, {270, 0, 0}},   {{0, -90, 0}, {0, 270, 0}},
        {{10, 370, -20}, {10, 10, 340}}, {{180, 0, 0}, {0, 180, 180}}, {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        const glm::vec3 back = EulerFromQuat(QuatFromEuler(row.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            // 360 itself is excluded; a full turn has to come back as 0.
            EXPECT_LT(back[i], 360.0f);
        }
        ExpectNear(back, row.out, 1e-3f);
        // Whatever triple comes back, it is the same orientation.
        EXPECT_NEAR(std::abs(glm::dot(QuatFromEuler(back), QuatFromEuler(row.in))), 1.0f, 1e-5f);
    }
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalPose) {
    Scene scene;
    Transform& parent = scene.CreateObject("parent").transform();
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(glm::vec3(2.0f));
    Transform& child = scene.CreateObject("child").transform();
    child.SetPosition({4, 5, 6});
    child.SetEulerAngles({0, 0, 30});

    // With true the world pose stays, so the local values must absorb the parent's move, its 90
    // degree turn and its scale of 2.
    child.SetParent(&parent, true);
    ExpectNear(child.position(), {4, 5, 6});
    ExpectNear(child.eulerAngles(), {0, 0, 30}, 1e-3f);
    ExpectNear(child.lossyScale(), {1, 1, 1});

    Transform& other = scene.CreateObject("other").transform();
    other.SetLocalPosition({1, 0, 0});
    // With false the local values stay, so the object jumps to wherever they lead under the new
    // parent.
    other.SetParent(&parent, false);
    ExpectNear(other.localPosition(), {1, 0, 0});
    // Turned +90 about y: local +x lands on world -z, doubled by the scale.
    ExpectNear(other.position(), glm::vec3(1, 2, 3) + glm::vec3(0, 0, -2));

    // Only the parent's position changes; its turn and scale still carry the child's local (1, 0,
    // 0) to (0, 0, -2).
    parent.SetLocalPosition({0, 0, 0});
    ExpectNear(other.position(), {0, 0, -2});  // children follow their parent
}

TEST(Transform, RotateInSelfAndWorldSpace) {
    Scene scene;
    Transform& t = scene.CreateObject("t").transform();
    t.SetEulerAngles({90, 0, 0});  // forward now -y
    // Forward points along -y, on the turning axis, and stays put; up swings from +z to +x.
    t.Rotate(glm::vec3(0, 1, 0), 90.0f, Space::World);
    ExpectNear(t.forward(), {0, -1, 0});
    ExpectNear(t.up(), {1, 0, 0});
    t.SetEulerAngles({90, 0, 0});
    // After the pitch of 90 degrees the object's own y axis points along world +z, so the same
    // call now swings forward from -y to +x.
    t.Rotate(glm::vec3(0, 1, 0), 90.0f, Space::Self);
    ExpectNear(t.forward(), {1, 0, 0});
}
