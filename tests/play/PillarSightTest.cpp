// What the player sees from a view: boxes hidden behind others are not visible, a free box shows
// its way by an arrow face or its disc but not by its ring alone, a blocked box never shows it,
// a picture's frame leaves out what lies outside it, and the quarter-turn search finds the
// nearest view with a free box in sight, turning as a finger's drag turns the pillar. And the
// start view the tools measure from is the one the game shows.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "engine/ScratchDirectory.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "levels/PillarUtils.h"
#include "play/LevelStartView.h"
#include "play/PillarGame.h"
#include "play/PillarLevel.h"
#include "play/PillarSight.h"
#include "progression/GameManager.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

// A straight view of the front (-z) of the pillar from far in front.
PillarView Front() {
    PillarView view;
    view.eye = {0.0f, 0.0f, -40.0f};
    return view;
}

PillarSight Board(int width, int height, int depth, const std::string& digits) {
    std::vector<int> cells;
    for (const char c : digits) cells.push_back(c - '0');
    PillarSight sight;
    EXPECT_TRUE(sight.Load(width, height, depth, cells));
    return sight;
}

TEST(PillarSight, SaysWhichBoxesShowAndWhichShowTheirWay) {
    struct Case {
        const char* name;
        int width, height, depth;
        const char* cells;  // cell index order: z fastest, then x, then y
        PillarView view;
        std::vector<int> visible;
        std::vector<int> showing;
    };
    PillarView fromRight;  // the camera on the +x side, looking along -x
    fromRight.eye = {40.0f, 0.0f, 0.0f};
    PillarView slanted;  // almost along the front face: it shows a sliver only
    slanted.eye = {40.0f, 0.0f, -4.0f};
    const std::vector<Case> cases{
        {"a Forward box shows its disc", 1, 1, 1, "3", Front(), {0}, {0}},
        {"a Left box shows its arrow", 1, 1, 1, "5", Front(), {0}, {0}},
        {"a Back box shows its ring only", 1, 1, 1, "4", Front(), {0}, {}},
        // Two boxes in a line toward the camera: the far one is hidden behind the near one.
        {"the box behind is hidden", 1, 1, 2, "44", Front(), {0}, {}},
        {"seen from the side both show", 1, 1, 2, "44", fromRight, {0, 1}, {1}},
        // The near box points into the far one: blocked, its arrow in view all the same.
        {"a blocked box shows no way", 1, 1, 2, "46", fromRight, {0, 1}, {1}},
        // A wall of Left boxes round a Forward one: from the front the free ones show.
        {"a wall from the front", 3, 3, 1, "555535555", Front(), {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 3, 4, 6}},
        // Seen almost along the front, the faces there show slivers: no way can be read.
        {"a face seen edge-on shows no way", 3, 3, 1, "555535555", slanted, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}},
        // Cells 7 to 9 hold no box: they block a way but hide nothing.
        {"an occupied cell hides nothing", 1, 1, 2, "74", Front(), {1}, {}},
        {"an occupied cell blocks a way", 1, 1, 2, "73", fromRight, {1}, {}},
    };
    for (const Case& c : cases) {
        const PillarSight sight = Board(c.width, c.height, c.depth, c.cells);
        const PillarSightReport report = sight.Look(c.view);
        EXPECT_EQ(report.visible, c.visible) << c.name;
        EXPECT_EQ(report.showing, c.showing) << c.name;
        EXPECT_EQ(sight.Showing(c.view), c.showing) << c.name;
    }
}

TEST(PillarSight, AFrameLeavesOutWhatLiesOutsideThePicture) {
    // Three boxes in a row across; a narrow picture at the middle one sees it alone.
    PillarSight sight = Board(3, 1, 1, "333");
    PillarView view = Front();
    view.fovY = 1.0f;
    view.aspect = 1.0f;
    EXPECT_EQ(sight.Look(view).visible, (std::vector<int>{1}));
    view.fovY = 30.0f;
    EXPECT_EQ(sight.Look(view).visible, (std::vector<int>{0, 1, 2}));
    // A camera turned away sees nothing.
    view.cameraRotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_TRUE(sight.Look(view).visible.empty());
}

TEST(PillarSight, ABoxThatLeavesUncoversTheOneBehind) {
    PillarSight sight = Board(1, 1, 2, "44");
    EXPECT_FALSE(sight.IsVisible(Front(), 1));
    EXPECT_FALSE(sight.IsFree(0));
    sight.Remove(1);
    EXPECT_TRUE(sight.IsFree(0));
    sight.Load(1, 1, 2, std::vector<int>{4, 4});
    sight.Remove(0);
    EXPECT_TRUE(sight.IsVisible(Front(), 1));
    EXPECT_EQ(sight.BoxCount(), 1);
}

TEST(PillarSight, TheNearestQuarterTurnShowsAFreeBox) {
    // From the front only the near box's ring shows; it is blocked by the box behind it, whose
    // way (Back) shows from either side: one quarter turn, Right tried first.
    const PillarSight sight = Board(1, 1, 2, "44");
    const PillarTurnPlan plan = sight.NearestShowing(Front());
    ASSERT_TRUE(plan.found);
    EXPECT_EQ(plan.turns, (std::vector<QuarterTurn>{QuarterTurn::Right}));
    EXPECT_EQ(plan.showing, (std::vector<int>{1}));
    PillarView turned = Front();
    turned.rotation = plan.rotation;
    EXPECT_EQ(sight.Showing(turned), plan.showing);

    // A free box in sight already: no turn.
    const PillarTurnPlan here = Board(1, 1, 1, "3").NearestShowing(Front());
    ASSERT_TRUE(here.found);
    EXPECT_TRUE(here.turns.empty());

    // A box whose disc and arrows all face away: two quarter turns bring its disc round.
    const PillarTurnPlan behind = Board(1, 1, 1, "4").NearestShowing(Front());
    ASSERT_TRUE(behind.found);
    EXPECT_EQ(behind.turns.size(), 1u) << "a quarter turn brings a side (an arrow) to the front";

    // No box at all: nothing to find, without looping.
    EXPECT_FALSE(Board(1, 1, 1, "0").NearestShowing(Front()).found);
}

TEST(PillarSight, AQuarterTurnIsTheTurnADragMakes) {
    // Each named turn turns the pillar as the drag in that direction does: about the world's
    // -y for a drag to the right, about +x for a drag upward (the screen's y grows downward).
    for (const QuarterTurn turn : {QuarterTurn::Right, QuarterTurn::Left, QuarterTurn::Up, QuarterTurn::Down}) {
        Scene scene;
        Transform& container = scene.CreateObject("Boxes").transform();
        container.SetRotation(LevelStartView::StartRotation());
        const glm::vec2 drag = PillarSight::DragOf(turn);
        container.Rotate(glm::vec3(0.0f, -1.0f, 0.0f), 90.0f * drag.x, Space::World);
        container.Rotate(glm::vec3(1.0f, 0.0f, 0.0f), -90.0f * drag.y, Space::World);
        const glm::quat turned = PillarSight::Turned(LevelStartView::StartRotation(), turn);
        EXPECT_GT(std::fabs(glm::dot(container.rotation(), turned)), 0.9999f) << PillarSight::NameOf(turn);
    }
}

// The game, headless, with a level built from a line of its own.
class SightInGame : public ::testing::Test {
protected:
    SightInGame() : runner(Options()) {}
    RunnerOptions Options() {
        RunnerOptions options;
        options.game.dataDir = dir.Path();
        return options;
    }
    Json Do(const std::string& line) {
        bool quit = false;
        return Json::parse(runner.Execute(line, quit).dump());
    }
    ScratchDirectory dir;
    HeadlessRunner runner;
};

TEST_F(SightInGame, TheToolsStartViewIsTheGamesOwn) {
    Do("wait 1");
    Do("press Play");
    Do("wait 0.5");
    for (const char* line : {"3|4|2|333333333333333333333333", "5|6|7|" /* filled below */}) {
        std::string text = line;
        if (text.back() == '|') text += std::string(5 * 6 * 7, '4');
        ASSERT_TRUE(Do("buildline " + text)["ok"]);
        Do("wait 3");
        const PillarLevel* level = PillarGame::PillarInstance()->Level();
        const Camera* camera = PillarGame::PillarInstance()->RotationCamera();
        const Transform* container = PillarGame::PillarInstance()->BoxesContainer();
        ASSERT_TRUE(level && camera && container);
        const PillarView game = PillarSight::ViewOf(*camera, *container);
        const PillarView tool =
            LevelStartView::PhoneView(level->Data.Width, level->Data.Height, level->Data.Depth, level->BoxesData);
        EXPECT_GT(std::fabs(glm::dot(game.rotation, tool.rotation)), 0.9999f) << text;
        // The display's places differ a little from level to level (the tutorial's lines): the
        // camera stands within a degree and a few per cent of the same place.
        EXPECT_GT(glm::dot(glm::normalize(game.eye), glm::normalize(tool.eye)), std::cos(glm::radians(1.0f))) << text;
        EXPECT_NEAR(glm::length(game.eye), glm::length(tool.eye), 0.03f * glm::length(game.eye)) << text;
        EXPECT_FLOAT_EQ(game.fovY, tool.fovY);
        // So both see the same boxes.
        PillarSight sight;
        ASSERT_TRUE(sight.Load(level->Data.Width, level->Data.Height, level->Data.Depth, level->BoxesData));
        EXPECT_EQ(sight.Look(game).visible, sight.Look(tool).visible) << text;
    }
}
}  // namespace
