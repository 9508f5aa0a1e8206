// The bump of a blocked box (test timings: MoveSpeed 10, PunchDuration 0.1, PunchStrength 0.25,
// PunchMax 3).
#include "play/PuzzleScene.h"

#include "box/BoxPunch.h"

#include <algorithm>

namespace {
// Where each box of the row y 0, z 0 is, frame by frame, while `frames` frames run.
struct Track {
    std::vector<std::vector<glm::vec3>> positions;  // [box][frame]
    std::vector<std::vector<bool>> punching;

    // Runs the puzzle itself. Index 0 is the state after the first frame, so the resting positions
    // have to be taken with Starts beforehand. Each box must stay alive for the whole run, as its
    // entry is read every frame.
    Track(PuzzleScene& puzzle, int frames) {
        const std::size_t count = puzzle.level->BoxItems.size();
        positions.resize(count);
        punching.resize(count);
        for (int f = 0; f < frames; ++f) {
            puzzle.Frames(1);
            for (std::size_t b = 0; b < count; ++b) {
                BoxItem& box = *puzzle.level->BoxItems[b];
                positions[b].push_back(box.transform().localPosition());
                punching[b].push_back(box.IsPunching);
            }
        }
    }
    // The farthest a box got from where it started, along x.
    float Reach(std::size_t box, const glm::vec3& start) const {
        // Only the size of the move is kept, not its sign, so the direction needs a check of its
        // own. Positions are sampled once a frame: a peak after 0.1 s falls on frame 6 at 60
        // frames a second and is caught exactly.
        float reach = 0.0f;
        for (const glm::vec3& p : positions[box]) reach = std::max(reach, std::abs(p.x - start.x));
        return reach;
    }
};

std::vector<glm::vec3> Starts(const PuzzleScene& puzzle) {
    std::vector<glm::vec3> starts;
    for (const Ref<BoxItem>& box : puzzle.level->BoxItems) starts.push_back(box->transform().localPosition());
    return starts;
}
}  // namespace

TEST(BoxPunch, ABoxWithRoomInFrontGoesUpToTheObstacleAndBack) {
    PuzzleScene puzzle;
    EventLog events;
    puzzle.Build("1|4|1|6004");  // the obstacle three cells away
    puzzle.Frames(1);
    const std::vector<glm::vec3> starts = Starts(puzzle);
    ASSERT_TRUE(puzzle.Tap(0, 0, 0));
    // A box with room in front reports this event and not BoxCollide, which belongs to a box that
    // touches its obstacle from the start.
    EXPECT_EQ(events.names, (std::vector<std::string>{"InvalidTapButMoveable"}));

    // Two units out in 2 / 10 / 1.2 s (10 frames), back in 2 / 10 / 1.5 s (8 frames).
    const Track track(puzzle, 24);
    // Index 9 is the tenth frame, the end of the way out: two empty cells, so two units.
    EXPECT_NEAR(track.positions[0][9].x - starts[0].x, 2.0f, 1e-3f) << "touching the obstacle";
    EXPECT_NEAR(track.Reach(0, starts[0]), 2.0f, 1e-3f);
    EXPECT_LT(track.positions[0][13].x, track.positions[0][9].x) << "on its way back";
    // The whole trip takes 10 + 8 = 18 frames. Index 16 is frame 17, just before the end, and
    // index 18 is frame 19, just after it; the frame on the boundary is left out.
    EXPECT_TRUE(track.punching[0][16]);
    EXPECT_FALSE(track.punching[0][18]);
    // Compared exactly: the box must end on its starting position itself, since a small error
    // would add up over many bumps.
    EXPECT_EQ(track.positions[0].back(), starts[0]);
    EXPECT_EQ(track.Reach(1, starts[1]), 0.0f) << "the obstacle does not move";
    EXPECT_EQ(events.Count("BoxStopMove"), 1);
    EXPECT_EQ(events.Count("BoxCollide"), 0);
}

// The tapped box is not counted in PunchMax: with a limit of 3 it pushes three others and the
// fourth stays still.
TEST(BoxPunch, AJoltPassesDownTheLineUpToPunchMaxAndStopsAtAGap) {
    struct Case {
        const char* name;
        const char* line;
        std::vector<bool> pushed;  // the boxes in front, in order
    };
    const Case cases[] = {
        {"four in a row, PunchMax 3", "1|5|1|64444", {true, true, true, false}},
        {"a gap after two", "1|5|1|64404", {true, true, false}},
        {"one in front", "1|2|1|64", {true}},
    };
    for (const Case& c : cases) {
        PuzzleScene puzzle;
        EventLog events;
        puzzle.Build(c.line);
        puzzle.Frames(1);
        const std::vector<glm::vec3> starts = Starts(puzzle);
        ASSERT_TRUE(puzzle.Tap(0, 0, 0)) << c.name;
        EXPECT_EQ(events.names, (std::vector<std::string>{"BoxCollide"})) << c.name << ": the first impact at once";
        const int pushes = static_cast<int>(std::count(c.pushed.begin(), c.pushed.end(), true));
        // The tapped box 0.2 s, then 0.1 + 0.1 / 1.2 s per pushed box.
        const float total = 0.2f + static_cast<float>(pushes) * (0.1f + 0.1f / 1.2f);
        // Three pushed boxes give 0.2 + 3 * 0.183 = 0.75 s, or about 45 frames. The cast may drop
        // one, so the track runs four frames longer and the check for boxes still held looks two
        // frames earlier.
        const int frames = static_cast<int>(total * 60.0f);
        const Track track(puzzle, frames + 4);

        EXPECT_NEAR(track.Reach(0, starts[0]), 0.25f, 1e-4f) << c.name << ": the tapped box jolts toward its obstacle";
        EXPECT_GT(track.positions[0][3].x, starts[0].x) << c.name;
        for (std::size_t i = 0; i < c.pushed.size(); ++i) {
            // Entry 0 is the tapped box. BoxItems has no entries for empty cells, so in 64404
            // entry 3 is the box at x 4, beyond the gap.
            const std::size_t box = i + 1;
            if (box >= starts.size()) break;
            EXPECT_NEAR(track.Reach(box, starts[box]), c.pushed[i] ? 0.25f : 0.0f, 1e-4f) << c.name << ": box " << box;
            // Index 2 is 0.05 s after the tap, before the jolt has passed down the line. Boxes due
            // to be pushed are marked from the beginning, so a tap on them is already ignored.
            EXPECT_EQ(track.punching[box][2], c.pushed[i]) << c.name << ": box " << box;
        }
        for (std::size_t box = 0; box < starts.size(); ++box) {
            EXPECT_EQ(track.positions[box].back(), starts[box]) << c.name << ": box " << box << " is home";
            EXPECT_FALSE(track.punching[box].back()) << c.name << ": box " << box;
            // Released together, when the whole punch is over.
            if (box <= static_cast<std::size_t>(pushes)) {
                EXPECT_TRUE(track.punching[box][frames - 2]) << c.name;
            }
        }
        EXPECT_EQ(events.Count("BoxCollide"), 1 + pushes) << c.name << ": one more per pushed box";
    }
}

TEST(BoxPunch, ASecondPunchStopsAtTheFirstBoxAlreadyInABump) {
    PuzzleScene puzzle;
    // Right at x 0 and Left at x 6 punch toward each other through the five boxes between them.
    puzzle.Build("1|7|1|6444445");
    puzzle.Frames(1);
    EventLog events;
    ASSERT_TRUE(puzzle.Tap(0, 0, 0));  // pushes x 1, 2, 3
    ASSERT_TRUE(puzzle.Tap(6, 0, 0));  // pushes x 5, 4, and stops at x 3
    EXPECT_TRUE(puzzle.BoxAt(5, 0, 0)->IsPunching);
    EXPECT_TRUE(puzzle.BoxAt(4, 0, 0)->IsPunching);
    // Longer than the longest bump here, the first one with three pushed boxes at 0.75 s.
    puzzle.Seconds(0.8f);
    // Both taps raise one event for their own impact and one per pushed box: 1 + 3 and 1 + 2.
    EXPECT_EQ(events.Count("BoxCollide"), 4 + 3) << "three pushed by the first, two by the second";
    for (int x = 0; x < 7; ++x) EXPECT_FALSE(puzzle.BoxAt(x, 0, 0)->IsPunching) << x;
}

TEST(BoxPunch, EveryBoxJoltsAlongItsDirectionOfTravel) {
    struct Case {
        MoveDirections direction;
        glm::vec3 axis;
    };
    const Case cases[] = {
        {MoveDirections::Down, {0, -1, 0}},    {MoveDirections::Up, {0, 1, 0}},
        {MoveDirections::Forward, {0, 0, -1}}, {MoveDirections::Back, {0, 0, 1}},
        {MoveDirections::Left, {-1, 0, 0}},    {MoveDirections::Right, {1, 0, 0}},
        {MoveDirections::None, {-1, 0, 0}},    {static_cast<MoveDirections>(9), {-1, 0, 0}},
    };
    // None and a value outside the enum both fall back to -x, the same axis as Left.
    for (const Case& c : cases) EXPECT_EQ(BoxPunch::GetPunchDir(c.direction), c.axis) << NameOf(c.direction);

    // A Forward box behind another jolts toward it, to -z.
    PuzzleScene puzzle;
    puzzle.Build("2|1|1|33");
    puzzle.Frames(1);
    BoxItem& back = *puzzle.BoxAt(0, 0, 1);
    const float z = back.transform().localPosition().z;
    ASSERT_TRUE(PuzzleScene::Tap(back));
    // Six frames are 0.1 s, one PunchDuration, when the jolt is near its farthest point of 0.25.
    puzzle.Frames(6);
    EXPECT_NEAR(back.transform().localPosition().z, z - 0.25f, 0.05f);
}
