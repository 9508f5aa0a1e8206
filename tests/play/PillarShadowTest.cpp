// The pillar's shadow on the ground: below the pillar at every turn, on a ground that keeps its
// height while the pillar turns, shown only with the pillar and gone once no box is left.
#include "app/RunnerSession.h"
#include "engine/graphics/GroundShadow.h"
#include "engine/scene/Scene.h"
#include "play/PillarShadow.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
glm::mat4 Pose(const glm::vec3& at, const glm::vec3& eulerDegrees) {
    return glm::translate(at) * glm::mat4_cast(glm::quat(glm::radians(eulerDegrees)));
}
}  // namespace

TEST(PillarShadowPlace, TheGroundKeepsItsHeightAndStaysBelowEveryCornerAtEveryTurn) {
    const struct {
        glm::vec3 boundsMin, boundsMax;
    } pillars[] = {
        {{-1.5f, -1.0f, -0.5f}, {1.5f, 1.0f, 0.5f}},  // level 1's wall
        {{-2.0f, -5.0f, -2.0f}, {2.0f, 5.0f, 2.0f}},  // a tall tower
        {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},  // one box
        {{-3.0f, -1.0f, -2.0f}, {1.0f, 2.0f, 0.0f}},  // boxes left off the grid's centre
    };
    const glm::vec3 turns[] = {{0, 0, 0}, {-24, -48, 24}, {90, 0, 0}, {0, 0, 90}, {180, 30, 0}, {45, 45, 45}, {-70, 200, 10}};
    const glm::vec3 at(3.0f, 2.0f, 1.0f);
    constexpr float GAP = 0.25f;
    for (const auto& pillar : pillars) {
        const float ground = PillarShadow::Place(Pose(at, turns[0]), pillar.boundsMin, pillar.boundsMax, GAP, 1.2f).centre.y;
        for (const glm::vec3& turn : turns) {
            const glm::mat4 pose = Pose(at, turn);
            const PillarShadow::Placement place = PillarShadow::Place(pose, pillar.boundsMin, pillar.boundsMax, GAP, 1.2f);
            EXPECT_NEAR(place.centre.y, ground, 1e-4f) << "the ground moved as the pillar turned";
            const glm::vec3 middle = glm::vec3(pose * glm::vec4((pillar.boundsMin + pillar.boundsMax) * 0.5f, 1.0f));
            EXPECT_NEAR(place.centre.x, middle.x, 1e-4f);
            EXPECT_NEAR(place.centre.z, middle.z, 1e-4f);
            float widest = 0.0f;
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 local((corner & 1) ? pillar.boundsMax.x : pillar.boundsMin.x,
                                      (corner & 2) ? pillar.boundsMax.y : pillar.boundsMin.y,
                                      (corner & 4) ? pillar.boundsMax.z : pillar.boundsMin.z);
                const glm::vec3 world = glm::vec3(pose * glm::vec4(local, 1.0f));
                EXPECT_GE(world.y, place.centre.y + GAP - 1e-4f) << "a corner reaches into the ground";
                widest = std::max(widest, glm::length(glm::vec2(world.x - place.centre.x, world.z - place.centre.z)));
            }
            EXPECT_NEAR(place.radius, widest * 1.2f, 1e-4f) << "the shadow is not as wide as the turned footprint";
        }
    }
}

// In play: none while the pillar is hidden behind the main menu; faded in under the boxes once a
// level shows; faded out once its last box has left.
TEST(PillarShadowInPlay, ShowsWithThePillarAndFadesWhenTheLastBoxLeaves) {
    RunnerSession game;
    game.Must("wait 1");
    GameObject* object = game.scene().Find("PillarShadow");
    ASSERT_TRUE(object);
    const GroundShadow* shadow = object->GetComponent<GroundShadow>();
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->color.a, 0.0f) << "a shadow with no pillar on view";

    game.Must("press Play");
    game.Must("play 6");
    // A column of three boxes, each free to leave upwards once the one above has gone.
    game.Must("buildline 1|1|3|222");
    game.Must("wait 3");
    EXPECT_GT(shadow->color.a, 0.5f) << "no shadow under the level";
    EXPECT_GT(shadow->radius, 0.5f);
    const float ground = object->transform().position().y;
    EXPECT_LT(ground, -0.5f) << "the ground is not below the lowest box";

    for (int y = 2; y >= 0; --y) {
        game.Must("tapcell 0 " + std::to_string(y) + " 0");
        game.Must("wait 0.3");
        if (y > 0) {
            EXPECT_GT(shadow->color.a, 0.5f) << "boxes are left, the shadow must stay";
        }
    }
    game.Must("wait 0.6");
    EXPECT_LT(shadow->color.a, 0.02f) << "a shadow of no box";
}
