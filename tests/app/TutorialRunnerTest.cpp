// The tutorial as a new player meets it: which hints each level shows, the finger over the box
// it highlights, the guide moving on when that box is taken, and the turn and pinch hints going
// away when the player turns or zooms.
#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "box/BoxItem.h"
#include "engine/ScratchDirectory.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/UILayout.h"
#include "play/PillarGame.h"
#include "play/PillarLevel.h"
#include "progression/GameEvents.h"

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace {
using Json = nlohmann::json;

// Each test gets a fresh game over its own scratch folder, with Play already pressed. Tests drive
// it with the runner's text commands and read the hints from the `tutorial` part of `state`; some
// reach past the commands, into the pillar or the game's events, to set an exact angle or zoom.
class TutorialHints : public ::testing::Test {
protected:
    TutorialHints() : runner(Options()) {
        Do("wait 1");
        Do("press Play");
    }
    RunnerOptions Options() {
        RunnerOptions options;
        options.game.dataDir = dir.Path();
        return options;
    }
    // Hands back the command's answer as a plain Json, by way of its text. A refused command does
    // not fail the test here, so callers that depend on one check `ok` themselves. The quit flag
    // is dropped.
    Json Do(const std::string& line) {
        bool quit = false;
        return Json::parse(runner.Execute(line, quit).dump());
    }
    // Starts a level and waits for its intro and the guide's half second.
    Json Play(int level) {
        // EXPECT rather than ASSERT, since gtest's fatal assertions can only be used in functions
        // returning void. After a failure here the test therefore goes on with whatever hints
        // `state` reports.
        EXPECT_TRUE(Do("play " + std::to_string(level))["ok"]);
        Do("wait 5");
        const Json state = Do("state");
        EXPECT_EQ(state["state"], "OnPlay") << "level " << level;
        return state["tutorial"];
    }
    // The screen point (top-left origin) where the camera sees the box in `cell`.
    glm::vec2 BoxPoint(int cell) {
        const PillarLevel& level = *PillarGame::PillarInstance()->Level();
        for (const Ref<BoxItem>& box : level.BoxItems) {
            // The list can hold null entries, which are passed over. Boxes are matched by their
            // DataIndex, not by their place in the list.
            if (!box || static_cast<int>(box->DataIndex) != cell) continue;
            const Camera* camera = Camera::main(runner.game().scene());
            const glm::vec3 p = camera->WorldToScreenPoint(box->transform().position());
            // The camera's y counts up from the bottom, while touches and the finger's reported
            // place count down from the top. On a screen 1920 high, a y of 500 becomes 1420.
            return {p.x, runner.game().scene().GetService<Screen>()->size().y - p.y};
        }
        // Records the failure without stopping the test; the caller carries on with the point (0,
        // 0).
        ADD_FAILURE() << "no box in cell " << cell;
        return {};
    }
    // The live transform that holds the boxes: setting its rotation turns the pillar by an exact
    // angle, with no drag involved.
    Transform& Container() { return *PillarGame::PillarInstance()->BoxesContainer(); }

    // Must stay declared before `runner`: members are built in this order and Options() reads the
    // folder's path. They are destroyed in reverse, so the game is gone before its folder.
    ScratchDirectory dir;
    HeadlessRunner runner;
};

// What one level should show. `finger` and `highlight` stand for a value that is not null,
// `rotate` and `zoom` for flags that are true.
struct LevelHints {
    int level;
    bool finger;
    bool highlight;
    bool rotate;
    bool zoom;
};

TEST_F(TutorialHints, EachLevelShowsItsOwnHintsOnly) {
    // Level 5 highlights a box without a finger over it. The neighbours of 5 and 11 are listed to
    // show that the turn and pinch hints belong to those levels alone.
    const LevelHints table[] = {
        {1, true, true, false, false},    {2, true, true, false, false},   {3, true, true, false, false},
        {4, false, false, false, false},  {5, false, true, true, false},   {6, false, false, false, false},
        {10, false, false, false, false}, {11, false, false, false, true}, {12, false, false, false, false},
        {20, false, false, false, false},
    };
    // The levels run one after another in the same game, so a hint that outlived its level would
    // fail the next row, as the turn hint of 5 would on 6.
    for (const LevelHints& c : table) {
        SCOPED_TRACE(c.level);
        const Json hints = Play(c.level);
        EXPECT_EQ(!hints["finger"].is_null(), c.finger) << hints;
        EXPECT_EQ(!hints["highlight"].is_null(), c.highlight) << hints;
        EXPECT_EQ(hints["rotateHint"], c.rotate);
        EXPECT_EQ(hints["zoomHint"], c.zoom);
    }
}

TEST_F(TutorialHints, TheFingerTapsTheHighlightedBoxAndMovesOnWhenItIsTaken) {
    Json hints = Play(1);
    ASSERT_TRUE(hints["highlight"].is_number()) << hints;
    const int first = hints["highlight"];
    const glm::vec2 point = BoxPoint(first);
    EXPECT_NEAR(hints["finger"][0].get<float>(), point.x, 1.0f);
    EXPECT_NEAR(hints["finger"][1].get<float>(), point.y, 1.0f);

    // The player taps where the finger shows, through the finger: the tutorial takes no touch,
    // the box leaves, the guide leaves it at once and half a second later shows the next box.
    const int remain = Do("state")["remain"];
    const std::string at = std::to_string(point.x) + " " + std::to_string(point.y);
    ASSERT_TRUE(Do("touch 0 down " + at)["ok"]);
    Do("frames 1");
    ASSERT_TRUE(Do("touch 0 up " + at)["ok"]);
    Do("frames 1");
    // The count drops within a frame of the finger lifting, with no wait for the box to fly off.
    EXPECT_EQ(Do("state")["remain"], remain - 1);
    hints = Do("state")["tutorial"];
    EXPECT_TRUE(hints["finger"].is_null()) << hints;
    EXPECT_TRUE(hints["highlight"].is_null()) << hints;
    // Just past the guide's half second, so the next box is already shown.
    Do("wait 0.6");
    hints = Do("state")["tutorial"];
    ASSERT_TRUE(hints["highlight"].is_number()) << hints;
    EXPECT_NE(hints["highlight"], first);
    const glm::vec2 next = BoxPoint(hints["highlight"]);
    EXPECT_NEAR(hints["finger"][0].get<float>(), next.x, 1.0f);
    EXPECT_NEAR(hints["finger"][1].get<float>(), next.y, 1.0f);
}

TEST_F(TutorialHints, AGuideDueWhenAnotherLevelStartsNeverShowsOnIt) {
    Play(1);
    ASSERT_TRUE(Do("play 2")["ok"]);
    // The first frame level 2 is playable: its guide is due half a second later.
    for (int frame = 0; frame < 600 && Do("state")["state"] != "OnPlay"; ++frame) Do("frames 1");
    // The loop above also ends after 600 frames without success; this tells that case from a level
    // that is ready.
    ASSERT_EQ(Do("state")["state"], "OnPlay");
    ASSERT_TRUE(Do("play 7")["ok"]);
    // Far longer than the half second level 2's guide still had to run, so a guide that survived
    // the change of level would be on view by now.
    Do("wait 4");
    const Json hints = Do("state")["tutorial"];
    EXPECT_TRUE(hints["finger"].is_null()) << hints;
    EXPECT_TRUE(hints["highlight"].is_null()) << hints;
}

TEST_F(TutorialHints, WithNoBoxThatCanLeaveTheFingerHidesAndNothingIsHighlighted) {
    // A level that shows both finger and highlight, so their absence below comes from the boxes
    // and not from the level.
    Play(2);
    // Two boxes pointing at each other: neither can leave.
    ASSERT_TRUE(Do("buildline 1|2|1|65")["ok"]);
    Do("wait 3");
    const Json hints = Do("state")["tutorial"];
    EXPECT_TRUE(hints["finger"].is_null()) << hints;
    EXPECT_TRUE(hints["highlight"].is_null()) << hints;
}

TEST_F(TutorialHints, TheTurnHintStaysUpToTwentyDegrees) {
    ASSERT_EQ(Play(5)["rotateHint"], true);
    // A copy of the starting rotation. Both turns below are built from it, so they do not add up:
    // the second is 20.1 degrees from the start, not 40.1.
    const glm::quat start = Container().rotation();
    Container().SetRotation(start * glm::angleAxis(glm::radians(20.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    Do("frames 1");
    EXPECT_EQ(Do("state")["tutorial"]["rotateHint"], true) << "exactly 20 degrees";
    Container().SetRotation(start * glm::angleAxis(glm::radians(20.1f), glm::vec3(0.0f, 1.0f, 0.0f)));
    Do("frames 1");
    EXPECT_EQ(Do("state")["tutorial"]["rotateHint"], false);
}

TEST_F(TutorialHints, TakingABoxOnLevelFiveEndsTheTurnHintAndTheHighlight) {
    const Json hints = Play(5);
    ASSERT_EQ(hints["rotateHint"], true);
    // Raised directly, with no box really taken and no frame asked for before the state is read:
    // the hints have to go in the handling of the event itself.
    GameEvents::OnTakedBox.Raise();
    const Json after = Do("state")["tutorial"];
    EXPECT_EQ(after["rotateHint"], false);
    EXPECT_TRUE(after["highlight"].is_null()) << after;
    EXPECT_TRUE(after["finger"].is_null()) << after;
}

TEST_F(TutorialHints, ThePinchHintStaysForAZoomOfZero) {
    ASSERT_EQ(Play(11)["zoomHint"], true);
    GameEvents::OnZoom.Raise(0.0f);
    EXPECT_EQ(Do("state")["tutorial"]["zoomHint"], true);
    GameEvents::OnZoom.Raise(0.25f);
    EXPECT_EQ(Do("state")["tutorial"]["zoomHint"], false);
    // Loading another level clears it; loading level 11 again shows it again.
    EXPECT_EQ(Play(11)["zoomHint"], true);
    // Level 11's hint is still up at this point, so this checks that loading a level without one
    // takes it down.
    EXPECT_EQ(Play(12)["zoomHint"], false);
}
}  // namespace

// The turn and the pinch hints keep clear of the pillar's play area on every shape of screen,
// and so of every box: from the level's start (the camera leaves their place free) and after the
// screen turns in the middle of the level.
TEST(TutorialHintPlaces, TheTurnAndPinchHintsKeepClearOfThePlayAreaOnEveryShape) {
    // The screen on which the hint is measured, in pixels. A turned run starts with the two sides
    // swapped.
    struct Shape {
        int width;
        int height;
    };
    const Shape shapes[] = {{1080, 1920}, {1920, 1080}, {1536, 2048}, {2048, 1536}, {1080, 2520}, {2520, 1080}};
    for (const int level : {5, 11}) {
        for (const Shape shape : shapes) {
            for (const bool turned : {false, true}) {
                SCOPED_TRACE("level " + std::to_string(level) + " at " + std::to_string(shape.width) + "x" +
                             std::to_string(shape.height) + (turned ? ", turned there mid-level" : ""));
                ScratchDirectory dir;
                RunnerOptions options;
                options.game.dataDir = dir.Path();
                // For 1080x1920 the turned run starts at 1920x1080 and is resized to 1080x1920
                // once the level is playing, so both runs are measured on the same final shape.
                options.game.screenWidth = turned ? shape.height : shape.width;
                options.game.screenHeight = turned ? shape.width : shape.height;
                HeadlessRunner runner(options);
                const auto Do = [&runner](const std::string& line) {
                    bool quit = false;
                    return Json::parse(runner.Execute(line, quit).dump());
                };
                for (const std::string& line :
                     std::vector<std::string>{"wait 1", "press Play", "play " + std::to_string(level), "wait 5"}) {
                    Do(line);
                }
                if (turned) {
                    Do("resize " + std::to_string(shape.width) + " " + std::to_string(shape.height));
                    Do("wait 1");
                }
                const Json state = Do("state");
                ASSERT_EQ(state["tutorial"][level == 5 ? "rotateHint" : "zoomHint"], true);
                const GameObject* hint = runner.game().scene().Find(level == 5 ? "RotateHint" : "ZoomHint");
                ASSERT_NE(hint, nullptr);
                const glm::vec2 screen(shape.width, shape.height);
                const UIRect below = UILayout::ScreenRect(*hint, screen);  // origin lower left
                // Flipped to a top-left origin to match `playArea` and `point`. The flip swaps the
                // edges, so the new top comes from the old max: on a height of 1920, y from 300 to
                // 500 becomes 1420 to 1620.
                const UIRect rect{{below.min.x, screen.y - below.max.y}, {below.max.x, screen.y - below.min.y}};
                const Json& area = state["playArea"];
                // `area` holds left, top, right and bottom, in that order. The comparisons are
                // strict, so a hint that only touches the area's edge does not overlap it.
                const bool overlaps = rect.min.x < area[2].get<float>() && rect.max.x > area[0].get<float>() &&
                                      rect.min.y < area[3].get<float>() && rect.max.y > area[1].get<float>();
                EXPECT_FALSE(overlaps) << "hint [" << rect.min.x << ", " << rect.min.y << ", " << rect.max.x << ", " << rect.max.y
                                       << "] play area " << area;
                const std::string cells = state["cells"];
                const int width = state["size"][0];
                const int depth = state["size"][2];
                for (std::size_t cell = 0; cell < cells.size(); ++cell) {
                    if (cells[cell] == '0') continue;
                    const int i = static_cast<int>(cell);
                    // Cells run along the depth first, then the width, then up the height, and
                    // `point` takes x, y, z. With width 3 and depth 2, cell 9 is x = 9 / 2 % 3 =
                    // 1, y = 9 / 6 = 1, z = 9 % 2 = 1.
                    const Json point = Do("point " + std::to_string(i / depth % width) + " " +
                                          std::to_string(i / (depth * width)) + " " + std::to_string(i % depth));
                    ASSERT_TRUE(point["ok"]) << point;
                    EXPECT_FALSE(rect.Contains({point["x"].get<float>(), point["y"].get<float>()}))
                        << "box " << cell << " under the hint";
                }
            }
        }
    }
}
