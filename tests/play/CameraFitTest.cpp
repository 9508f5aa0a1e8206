// The camera at a level start: the design's distance where the pillar fits, and just far enough
// back where it would be cut, so every shipped level shows whole at its start rotation on tall
// phones and wide windows alike.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/Camera.h"
#include "engine/ScratchDirectory.h"
#include "play/CameraFit.h"
#include "play/LevelsContext.h"
#include "play/PillarLevel.h"
#include "progression/GameManager.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>

namespace {
using Json = nlohmann::json;

TEST(CameraFit, TheLeastDistanceKeepsTheOutermostPointOnTheEdge) {
    const CameraFit fit{90.0f, 1.0f, {0.0f, 0.0f}};   // tan(45°) = 1: a point at x = 2 needs 2 in front
    const glm::vec3 wide{2.0f, 0.0f, 0.0f};
    EXPECT_NEAR(fit.Distance({&wide, 1}), 2.0f, 1e-5f);
    const glm::vec3 nearSide{2.0f, 0.0f, -1.0f};      // one nearer the camera needs one more
    EXPECT_NEAR(fit.Distance({&nearSide, 1}), 3.0f, 1e-5f);
    const CameraFit narrow{90.0f, 0.5f, {0.25f, 0.0f}};   // half as wide, half of that kept clear
    EXPECT_NEAR(narrow.Distance({&wide, 1}), 8.0f, 1e-4f);
    EXPECT_EQ(fit.Distance({}), 0.0f);
}

TEST(CameraFit, CornersAreThoseOfTheOccupiedCellsOnly) {
    // A 2 x 1 x 1 grid with its right cell empty: the left cube's corners around x = -0.5.
    const std::vector<glm::vec3> corners = CameraFit::BoxCorners(2, 1, 1, {3, 0}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_EQ(corners.size(), 8u);
    for (const glm::vec3& c : corners) {
        EXPECT_TRUE(c.x == -1.0f || c.x == 0.0f) << c.x;
        EXPECT_EQ(std::fabs(c.y), 0.5f);
    }
}

struct ScreenCase {
    const char* name;
    int width;
    int height;
};

class ShippedLevelsOnScreen : public ::testing::TestWithParam<ScreenCase> {};

// Each level is started as the level selection starts it; its boxes' corners, where the intro
// puts them, are projected through the game's camera.
TEST_P(ShippedLevelsOnScreen, EveryPillarShowsWholeAtItsStart) {
    const ScreenCase screen = GetParam();
    ScratchDirectory dir;
    RunnerOptions options;
    options.game.dataDir = dir.Path();
    options.game.screenWidth = screen.width;
    options.game.screenHeight = screen.height;
    HeadlessRunner runner(options);
    bool quit = false;
    runner.Execute("wait 1", quit);
    Scene& scene = runner.game().scene();
    GameObject* puzzle = scene.Find(GameManager::PILLAR_CONTEXT_NAME, true);
    ASSERT_NE(puzzle, nullptr);
    const PillarLevel& level = *puzzle->GetComponent<PillarLevel>();
    const LevelsContext& levels = *puzzle->GetComponentInChildren<LevelsContext>(true);
    const Camera* camera = scene.FindObjectOfType<Camera>();
    const GameObject* boxes = scene.Find("Boxes", true);
    ASSERT_TRUE(camera && boxes);

    int checked = 0;
    int movedBack = 0;
    for (std::uint32_t entry = 0; entry < levels.Collection.Count(); ++entry) {
        if (levels.Collection.GetLevel(entry).empty()) continue;
        const int number = static_cast<int>(entry) + 1;
        ASSERT_EQ(Json::parse(runner.Execute("play " + std::to_string(number), quit).dump())["ok"], true);
        const LevelData& data = level.Data;
        const glm::vec3 centre = boxes->transform().position();
        const std::vector<glm::vec3> corners =
            CameraFit::BoxCorners(data.Width, data.Height, data.Depth, level.BoxesData, boxes->transform().rotation());
        // How far out the outermost corner lies: 1 on the edge of the play area the camera keeps
        // the pillar in (4 % of the width off each side, 17 % of the height off top and bottom).
        float extent = 0.0f;
        for (const glm::vec3& corner : corners) {
            const glm::vec3 v = camera->WorldToViewportPoint(centre + corner);
            ASSERT_GT(v.z, 0.0f) << "level " << number << ": a corner behind the camera";
            ASSERT_TRUE(v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f)
                << "level " << number << " is cut at (" << v.x << ", " << v.y << ")";
            extent = std::max({extent, std::fabs(v.x - 0.5f) / (0.5f - 0.04f), std::fabs(v.y - 0.5f) / (0.5f - 0.17f)});
        }
        // The design's distance: 30 up to a largest side of 4, 60 from 18 on.
        const float side = static_cast<float>(std::max({data.Width, data.Height, data.Depth}));
        const float design = 30.0f + 30.0f * std::clamp((side - 4.0f) / 14.0f, 0.0f, 1.0f);
        const float distance = -camera->transform().position().z;
        EXPECT_GE(distance, design - 1e-3f) << "level " << number;
        if (distance > design + 1e-3f) {
            ++movedBack;
            // No farther back than needed: some corner touches the edge of the play area.
            EXPECT_NEAR(extent, 1.0f, 1e-3f) << "level " << number << " stands back too far";
        }
        ++checked;
    }
    EXPECT_GE(checked, 60);
    EXPECT_GT(movedBack, 0) << "the widest pillars need more room than the design's distance gives";
    RecordProperty("movedBack", movedBack);
}

INSTANTIATE_TEST_SUITE_P(Play, ShippedLevelsOnScreen,
                         ::testing::Values(ScreenCase{"Phone9By16", 1080, 1920}, ScreenCase{"TallPhone9By21", 1080, 2520},
                                           ScreenCase{"Window16By9", 1920, 1080}),
                         [](const auto& param) { return std::string(param.param.name); });

// Level 1 fits at the design's distance and stays there.
TEST(CameraFit, ASmallPillarKeepsTheDesignsDistance) {
    ScratchDirectory dir;
    RunnerOptions options;
    options.game.dataDir = dir.Path();
    HeadlessRunner runner(options);
    bool quit = false;
    runner.Execute("wait 1", quit);
    const Camera* camera = runner.game().scene().FindObjectOfType<Camera>();
    runner.Execute("play 1", quit);
    EXPECT_FLOAT_EQ(camera->transform().position().z, -30.0f);
}
}  // namespace
