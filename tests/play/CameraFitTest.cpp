// The camera at a level start: the design's distance where the pillar fits, and just far enough
// back where it would be cut, inside the part of the screen the in-level display and the banner
// leave; so every shipped level shows whole and uncovered at its start rotation on tall phones,
// tablets and wide windows alike, and again once the screen is turned.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/ScratchDirectory.h"
#include "engine/graphics/Camera.h"
#include "play/CameraFit.h"
#include "play/LevelsContext.h"
#include "play/PillarGame.h"
#include "play/PillarLevel.h"
#include "progression/GameManager.h"
#include "ui/UIGamePlayController.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>

namespace {
using Json = nlohmann::json;

// Where a point relative to the pillar's centre lands, in normalised device units, with the
// camera at the fit's distance and offset.
glm::vec2 Projected(const CameraFit& fit, const glm::vec3& q, float distance) {
    const float tanHalf = std::tan(glm::radians(fit.verticalFovDegrees) * 0.5f);
    const glm::vec2 aside = fit.Offset(distance);
    const float depth = distance + q.z;
    return {(q.x - aside.x) / (depth * tanHalf * fit.aspect), (q.y - aside.y) / (depth * tanHalf)};
}

TEST(CameraFit, TheLeastDistanceKeepsTheOutermostPointOnTheEdgeOfThePlayArea) {
    struct Case {
        const char* name;
        CameraFit fit;
        std::vector<glm::vec3> points;
        float distance;
    };
    const std::vector<Case> cases{
        // tan(45°) = 1: a point at x = 2 needs 2 in front; one nearer the camera needs one more.
        {"whole screen", {90.0f, 1.0f, {0.0f, 0.0f}}, {{2.0f, 0.0f, 0.0f}}, 2.0f},
        {"nearer point", {90.0f, 1.0f, {0.0f, 0.0f}}, {{2.0f, 0.0f, -1.0f}}, 3.0f},
        {"narrow margin", {90.0f, 0.5f, {0.25f, 0.0f}}, {{2.0f, 0.0f, 0.0f}}, 8.0f},
        // The right half of the screen: half as wide, so twice as far, with the camera aside.
        {"right half", {90.0f, 1.0f, {0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 1.0f}}, {{2.0f, 0.0f, 0.0f}, {-2.0f, 0.0f, 0.0f}}, 4.0f},
        // Above a bottom quarter, with points in depth.
        {"upper part",
         {60.0f, 0.5f, {0.0f, 0.0f}, {0.0f, 0.25f}, {1.0f, 1.0f}},
         {{1.0f, 3.0f, 1.0f}, {-1.0f, -3.0f, -1.0f}, {0.5f, 2.0f, -1.0f}},
         0.0f},
    };
    for (const Case& c : cases) {
        const float distance = c.fit.Distance(c.points);
        if (c.distance > 0.0f) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
        }
        const glm::vec2 low = 2.0f * c.fit.areaMin - 1.0f;
        const glm::vec2 high = 2.0f * c.fit.areaMax - 1.0f;
        const glm::vec2 middle = (low + high) * 0.5f;
        const glm::vec2 half = (high - low) * 0.5f * (glm::vec2(1.0f) - 2.0f * c.fit.margin);
        float outermost = 0.0f;
        for (const glm::vec3& q : c.points) {
            const glm::vec2 v = (Projected(c.fit, q, distance) - middle) / half;
            EXPECT_LE(std::max(std::fabs(v.x), std::fabs(v.y)), 1.0f + 1e-4f) << c.name << ": a point outside";
            outermost = std::max({outermost, std::fabs(v.x), std::fabs(v.y)});
        }
        EXPECT_NEAR(outermost, 1.0f, 1e-4f) << c.name << ": no point on the edge";
        const glm::vec2 centre = Projected(c.fit, glm::vec3(0.0f), distance);
        EXPECT_NEAR(centre.x, middle.x, 1e-4f) << c.name;
        EXPECT_NEAR(centre.y, middle.y, 1e-4f) << c.name;
    }
    EXPECT_EQ(CameraFit{}.Distance({}), 0.0f);
}

TEST(CameraFit, ThePlayAreaIsTheCentredRoomTheObstaclesLeave) {
    struct Case {
        const char* name;
        glm::vec2 screen;
        std::vector<UIRect> obstacles;
        glm::vec2 extent;
        float air;
        UIRect area;  // viewport units
    };
    const std::vector<Case> cases{
        {"nothing on it", {1000, 2000}, {}, {1, 1}, 0, {{0, 0}, {1, 1}}},
        {"a top bar and a banner", {1000, 2000}, {{{0, 1800}, {1000, 2000}}, {{250, 0}, {750, 100}}}, {1, 1}, 0, {{0, 0.05f}, {1, 0.9f}}},
        {"with air", {1000, 2000}, {{{0, 1800}, {1000, 2000}}}, {1, 1}, 10, {{0.01f, 0.005f}, {0.99f, 0.895f}}},
        // Sideways: a column of counters at the left over the whole height, a coin pill at the
        // top right; the area narrows to the column symmetrically and keeps the whole height.
        {"side columns", {2000, 1000}, {{{0, 0}, {300, 1000}}, {{1800, 800}, {2000, 1000}}}, {1, 1}, 0, {{0.15f, 0}, {0.85f, 1}}},
        // A tall pillar gives up width for height: past the counters at the top's sides.
        {"tall pillar", {1000, 2000}, {{{0, 1800}, {300, 2000}}, {{700, 1800}, {1000, 2000}}}, {1, 5}, 0, {{0.3f, 0}, {0.7f, 1}}},
        {"wide pillar", {1000, 2000}, {{{0, 1800}, {300, 2000}}, {{700, 1800}, {1000, 2000}}}, {5, 1}, 0, {{0, 0}, {1, 0.9f}}},
        {"off the screen", {1000, 2000}, {{{-500, -500}, {-10, -10}}}, {1, 1}, 0, {{0, 0}, {1, 1}}},
        {"no room", {1000, 2000}, {{{0, 0}, {1000, 2000}}}, {1, 1}, 0, {{0, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        const UIRect area = CameraFit::PlayArea(c.screen, c.obstacles, c.extent, c.air);
        EXPECT_NEAR(area.min.x, c.area.min.x, 1e-4f) << c.name;
        EXPECT_NEAR(area.min.y, c.area.min.y, 1e-4f) << c.name;
        EXPECT_NEAR(area.max.x, c.area.max.x, 1e-4f) << c.name;
        EXPECT_NEAR(area.max.y, c.area.max.y, 1e-4f) << c.name;
    }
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

bool Overlap(const UIRect& a, const UIRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

struct Scenery {
    const Camera* camera = nullptr;
    const GameObject* boxes = nullptr;
    const PillarLevel* level = nullptr;
    const PillarGame* game = nullptr;
    const UIGamePlayController* display = nullptr;
    const LevelsContext* levels = nullptr;
};

Scenery Find(Scene& scene) {
    Scenery s;
    GameObject* puzzle = scene.Find(GameManager::PILLAR_CONTEXT_NAME, true);
    if (!puzzle) return s;
    s.level = puzzle->GetComponent<PillarLevel>();
    s.game = puzzle->GetComponent<PillarGame>();
    s.levels = puzzle->GetComponentInChildren<LevelsContext>(true);
    s.display = scene.FindObjectOfType<UIGamePlayController>(true);
    s.camera = scene.FindObjectOfType<Camera>();
    s.boxes = scene.Find("Boxes", true);
    return s;
}

// Where the pillar lands on the screen: the pixel rectangle round its corners' projections, and
// how far out the outermost lies (1 on the edge of the play area the camera fitted it into).
struct Landing {
    UIRect bounds;
    float extent = 0.0f;
    bool behind = false;
};

Landing Land(const Scenery& s, glm::vec2 screen) {
    const LevelData& data = s.level->Data;
    const glm::vec3 centre = s.boxes->transform().position();
    const std::vector<glm::vec3> corners =
        CameraFit::BoxCorners(data.Width, data.Height, data.Depth, s.level->BoxesData, s.boxes->transform().rotation());
    const UIRect& area = s.game->PlayArea();
    Landing landing{{glm::vec2(1e9f), glm::vec2(-1e9f)}};
    for (const glm::vec3& corner : corners) {
        const glm::vec3 v = s.camera->WorldToViewportPoint(centre + corner);
        landing.behind = landing.behind || v.z <= 0.0f;
        const glm::vec2 pixel = glm::vec2(v) * screen;
        landing.bounds.min = glm::min(landing.bounds.min, pixel);
        landing.bounds.max = glm::max(landing.bounds.max, pixel);
        const glm::vec2 off = glm::abs(glm::vec2(v) - area.center()) / (area.size() * 0.5f);
        landing.extent = std::max({landing.extent, off.x, off.y});
    }
    return landing;
}

// The pillar lies on the screen and under nothing of the display nor the banner's place.
void ExpectUncovered(const Scenery& s, glm::vec2 screen, const Landing& landing, const std::string& where) {
    EXPECT_FALSE(landing.behind) << where << ": a corner behind the camera";
    const UIRect& b = landing.bounds;
    EXPECT_TRUE(b.min.x >= -0.5f && b.min.y >= -0.5f && b.max.x <= screen.x + 0.5f && b.max.y <= screen.y + 0.5f)
        << where << " is cut: [" << b.min.x << "," << b.min.y << " - " << b.max.x << "," << b.max.y << "]";
    std::vector<UIRect> obstacles;
    s.display->PlayObstacles(screen, obstacles);
    for (const UIRect& o : obstacles) {
        EXPECT_FALSE(Overlap(b, o)) << where << " lies under [" << o.min.x << "," << o.min.y << " - " << o.max.x << "," << o.max.y
                                    << "]";
    }
}

// The design's distance: 30 up to a largest side of 4, 60 from 18 on, for a screen held upright;
// held sideways, nearer by the share of its height in its width (the pillar as large as upright).
float DesignDistance(const LevelData& data, glm::vec2 screen) {
    const float side = static_cast<float>(std::max({data.Width, data.Height, data.Depth}));
    const float upright = screen.x > screen.y ? screen.y / screen.x : 1.0f;
    return (30.0f + 30.0f * std::clamp((side - 4.0f) / 14.0f, 0.0f, 1.0f)) * upright;
}

class ShippedLevelsOnScreen : public ::testing::TestWithParam<ScreenCase> {};

// Each level is started as the level selection starts it; its boxes' corners, where the intro
// puts them, are projected through the game's camera.
TEST_P(ShippedLevelsOnScreen, EveryPillarShowsWholeAndUncoveredAtItsStart) {
    const ScreenCase shape = GetParam();
    ScratchDirectory dir;
    RunnerOptions options;
    options.game.dataDir = dir.Path();
    options.game.screenWidth = shape.width;
    options.game.screenHeight = shape.height;
    HeadlessRunner runner(options);
    bool quit = false;
    runner.Execute("wait 1", quit);
    const Scenery s = Find(runner.game().scene());
    ASSERT_TRUE(s.level && s.game && s.display && s.levels && s.camera && s.boxes);
    const glm::vec2 screen(static_cast<float>(shape.width), static_cast<float>(shape.height));

    int checked = 0;
    int movedBack = 0;
    for (std::uint32_t entry = 0; entry < s.levels->Collection.Count(); ++entry) {
        if (s.levels->Collection.GetLevel(entry).empty()) continue;
        const int number = static_cast<int>(entry) + 1;
        ASSERT_EQ(Json::parse(runner.Execute("play " + std::to_string(number), quit).dump())["ok"], true);
        const Landing landing = Land(s, screen);
        ExpectUncovered(s, screen, landing, "level " + std::to_string(number));
        const float design = DesignDistance(s.level->Data, screen);
        const float distance = -s.camera->transform().position().z;
        EXPECT_GE(distance, design - 1e-3f) << "level " << number;
        EXPECT_LE(landing.extent, 1.0f + 1e-3f) << "level " << number << " leaves its play area";
        if (distance > design + 1e-3f) {
            ++movedBack;
            // No farther back than needed: some corner touches the edge of the play area.
            EXPECT_NEAR(landing.extent, 1.0f, 1e-3f) << "level " << number << " stands back too far";
        }
        ++checked;
    }
    EXPECT_GE(checked, 60);
    EXPECT_GT(movedBack, 0) << "the widest pillars need more room than the design's distance gives";
    RecordProperty("movedBack", movedBack);
}

INSTANTIATE_TEST_SUITE_P(Play, ShippedLevelsOnScreen,
                         ::testing::Values(ScreenCase{"Phone9By16", 1080, 1920}, ScreenCase{"TallPhone9By21", 1080, 2520},
                                           ScreenCase{"Window16By9", 1920, 1080}, ScreenCase{"Tablet3By4", 1536, 2048}),
                         [](const auto& param) { return std::string(param.param.name); });

// A phone turned in the middle of a level: the camera fits the pillar again into what the
// display, laid out sideways, leaves; turned back, it fits the upright screen as at the start.
TEST(CameraFit, TurningThePhoneMidLevelFitsThePillarAgain) {
    ScratchDirectory dir;
    RunnerOptions options;
    options.game.dataDir = dir.Path();
    HeadlessRunner runner(options);
    bool quit = false;
    const auto ok = [&](const std::string& line) { return Json::parse(runner.Execute(line, quit).dump())["ok"] == true; };
    ASSERT_TRUE(ok("wait 1"));
    ASSERT_TRUE(ok("press Play"));
    ASSERT_TRUE(ok("play 40"));
    ASSERT_TRUE(ok("wait 4"));
    const Scenery s = Find(runner.game().scene());
    ASSERT_TRUE(s.level && s.game && s.display && s.camera && s.boxes);
    const glm::vec3 upright = s.camera->transform().position();
    const glm::vec2 tall(1080.0f, 1920.0f);
    ExpectUncovered(s, tall, Land(s, tall), "level 40 upright");

    ASSERT_TRUE(ok("resize 1920 1080"));
    ASSERT_TRUE(ok("frames 3"));
    const glm::vec2 wide(1920.0f, 1080.0f);
    const Landing turned = Land(s, wide);
    ExpectUncovered(s, wide, turned, "level 40 turned");
    // As large as the room allows, unless the design's distance keeps it smaller.
    EXPECT_LE(turned.extent, 1.0f + 1e-3f);
    if (-s.camera->transform().position().z > DesignDistance(s.level->Data, wide) + 1e-3f) {
        EXPECT_NEAR(turned.extent, 1.0f, 1e-3f);
    }
    EXPECT_NE(s.camera->transform().position(), upright) << "fitted again for the wide screen";

    ASSERT_TRUE(ok("resize 1080 1920"));
    ASSERT_TRUE(ok("frames 3"));
    const glm::vec3 back = s.camera->transform().position();
    EXPECT_NEAR(back.x, upright.x, 1e-3f);
    EXPECT_NEAR(back.y, upright.y, 1e-3f);
    EXPECT_NEAR(back.z, upright.z, 1e-3f);
}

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
