#include "play/PuzzleScene.h"

#include "box/BoxSpecial.h"

namespace {
// The cell of the box the search returns, or "none".
std::string Found() {
    const Transform* box = PillarGame::GetBoxCanTap();
    if (!box) return "none";
    const BoxItem* item = box->gameObject().GetComponent<BoxItem>();
    return std::to_string(item->x) + " " + std::to_string(item->y) + " " + std::to_string(item->z);
}
}  // namespace

TEST(PillarGame, FindsTheFreeBoxNearestToTheCamera) {
    struct Case {
        const char* name;
        const char* line;
        glm::vec3 camera;
        const char* found;
    };
    const Case cases[] = {
        // Left and Right boxes facing each other: both blocked.
        {"every box blocked", "1|2|1|65", {0, 0, -30}, "none"},
        {"one free box, far away", "1|4|1|6503", {0, 0, -30}, "3 0 0"},
        // Two Forward boxes at x 0 and 2 with the camera midway: the one built first.
        {"a tie goes to the lower cell", "1|3|1|303", {1, 0, -30}, "0 0 0"},
        {"the nearer one", "1|3|1|303", {2, 0, -30}, "2 0 0"},
        {"the front of a column", "2|1|1|33", {0, 0, -30}, "0 0 0"},
    };
    for (const Case& c : cases) {
        PuzzleScene puzzle;
        puzzle.camera->transform().SetPosition(c.camera);
        puzzle.Build(c.line);
        puzzle.Frames(1);
        EXPECT_EQ(Found(), c.found) << c.name;
    }
}

TEST(PillarGame, NeverReturnsBoxesThatLeftOrAreGone) {
    PuzzleScene puzzle;
    // Three Forward boxes in a row along z: only the front one is free.
    puzzle.Build("3|1|1|333");
    puzzle.Frames(1);
    EXPECT_EQ(Found(), "0 0 0");
    puzzle.Tap(0, 0, 0);
    EXPECT_EQ(Found(), "0 0 1") << "the box that left is still listed but never returned";
    // A box whose object is gone, though its entry stays: skipped, not a crash.
    BoxItem* middle = puzzle.BoxAt(0, 0, 1);
    puzzle.scene.Destroy(middle->gameObject());
    puzzle.Frames(1);
    EXPECT_EQ(Found(), "none") << "the last box is still blocked by the cell of the one destroyed";
}

TEST(PillarGame, FindsNothingBeforeALevelOrWithoutAController) {
    {
        PuzzleScene puzzle;
        EXPECT_EQ(PillarGame::PillarInstance(), puzzle.game);
        EXPECT_EQ(Found(), "none");
    }
    EXPECT_EQ(PillarGame::PillarInstance(), nullptr) << "the controller went with its scene";
    EXPECT_EQ(Found(), "none");
}

TEST(PillarGame, GivesSpecialBoxesNoExemption) {
    PuzzleScene puzzle;
    puzzle.Build("1|2|1|65");
    puzzle.Frames(1);
    puzzle.BoxAt(0, 0, 0)->gameObject().GetComponent<BoxSpecial>()->EnableSpecial(TypeBox::Gold);
    EXPECT_EQ(Found(), "none") << "a gold box may leave when tapped, but the search wants a free path";
}

TEST(PillarGame, TurnsTheTappableBoxGoldForTheProfileManager) {
    PuzzleScene puzzle;
    puzzle.game->SetBoxesContainer(puzzle.container);
    puzzle.Build("1|3|1|650");  // Right and Left face each other: both blocked
    puzzle.Frames(1);
    EXPECT_FALSE(puzzle.game->MakeTappableBoxGold()) << "no free box: nothing changes";
    EXPECT_FALSE(puzzle.BoxAt(0, 0, 0)->IsSpecialBox);
    puzzle.Build("1|3|1|604");
    puzzle.Frames(1);
    EXPECT_TRUE(puzzle.game->MakeTappableBoxGold());
    EXPECT_TRUE(puzzle.BoxAt(2, 0, 0)->IsSpecialBox);
    EXPECT_FALSE(puzzle.BoxAt(0, 0, 0)->IsSpecialBox);
    puzzle.game->HideBoxContainer();
    EXPECT_FALSE(puzzle.container->gameObject().activeSelf());
}
