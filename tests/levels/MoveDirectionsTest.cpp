/*
 * Ties together the ways a direction is expressed: the grid step of StepOf, the Euler angles in
 * GameConstants, and the cell index that steps are turned into. Turn applies the angles to a
 * vector, and ExpectNear compares the result with the expected axis. A direction changed in one
 * place but not the other fails here.
 */
#include <gtest/gtest.h>

#include "levels/GameConstants.h"
#include "levels/MoveDirections.h"
#include "levels/PillarUtils.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

namespace {
// Euler angles (x, y, z) in degrees as the engine composes them: z first, then x, then y.
glm::vec3 Turn(const glm::vec3& euler, const glm::vec3& v) {
    // The product below works from right to left on the vector, hence z, x, y. For example, 90
    // degrees about x alone takes (0, 0, 1) to (0, -1, 0), the arrow of Down.
    const glm::mat4 ry = glm::rotate(glm::mat4(1.0f), glm::radians(euler.y), glm::vec3(0, 1, 0));
    const glm::mat4 rx = glm::rotate(glm::mat4(1.0f), glm::radians(euler.x), glm::vec3(1, 0, 0));
    const glm::mat4 rz = glm::rotate(glm::mat4(1.0f), glm::radians(euler.z), glm::vec3(0, 0, 1));
    return glm::vec3(ry * rx * rz * glm::vec4(v, 0.0f));
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    // Sines and cosines of right angles are not exact in floats, so an exact comparison would
    // fail.
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}
}  // namespace

TEST(PillarUtils, CellIndexRunsZThenXThenY) {
    // The index is (y * width + x) * depth + z: here (0 * 3 + 2) * 2 + 1 = 5.
    EXPECT_EQ(PillarUtils::CalcDataIndex(3, 2, 2, 0, 1), 5);
    EXPECT_EQ(PillarUtils::CalcDataIndex(7, 5, 0, 0, 0), 0);
    EXPECT_EQ(PillarUtils::CalcDataIndex(3, 2, 0, 1, 0), 6);  // the second layer follows the first
}

// The arrow a box shows, the way it slides and the cells its path scans must agree.
TEST(MoveDirections, EachRotationTurnsTheArrowOntoTheGridStep) {
    struct Case {
        MoveDirections direction;
        glm::vec3 arrow;
        glm::vec3 up;
    };
    // The unturned arrow points along +z with up along +y. Checking up as well fixes the roll
    // about the arrow, which the arrow alone would leave open.
    const Case cases[] = {
        {MoveDirections::Down, {0, -1, 0}, {0, 0, 1}},     {MoveDirections::Up, {0, 1, 0}, {0, 0, -1}},
        {MoveDirections::Forward, {0, 0, -1}, {0, -1, 0}}, {MoveDirections::Back, {0, 0, 1}, {0, 1, 0}},
        {MoveDirections::Left, {-1, 0, 0}, {0, 1, 0}},     {MoveDirections::Right, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const char* name = NameOf(c.direction);
        glm::vec3 euler;
        ASSERT_TRUE(GameConstants::RotateDirections.TryGetValue(c.direction, euler)) << name;
        const MoveStep step = StepOf(c.direction);
        ExpectNear(c.arrow, glm::vec3(step.Dx, step.Dy, step.Dz), name);
        ExpectNear(Turn(euler, {0, 0, 1}), c.arrow, name);
        ExpectNear(Turn(euler, {0, 1, 0}), c.up, name);
    }
    // The odd value 7 shows that a failed lookup leaves the output as it was.
    glm::vec3 none(7.0f);
    EXPECT_FALSE(GameConstants::RotateDirections.TryGetValue(MoveDirections::None, none));
    EXPECT_EQ(none, glm::vec3(7.0f));
    // With all six found above, a count of six rules out extra entries.
    EXPECT_EQ(GameConstants::RotateDirections.Count(), 6u);
}

TEST(MoveDirections, CodesOutsideTheSixStepLikeBack) {
    const MoveStep step = StepOf(static_cast<MoveDirections>(8));
    EXPECT_EQ(step.Dz, 1);
    EXPECT_EQ(step.Dx + step.Dy, 0);
}
