/*
 * Turns boxes special and checks how that changes their look and their exit. EnableSpecial swaps
 * the visible skin and leaves the path and direction alone; a later tap then takes the box out
 * even when its path is full, and it disappears in place after a short delay. PillarSpecialBox
 * reaches boxes another way, by drawing from the level's list, and marks the box without touching
 * its look.
 */
#include "play/PuzzleScene.h"

#include "box/BoxSpecial.h"
#include "box/PillarSpecialBox.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"

#include <algorithm>

namespace {
BoxSpecial& SpecialOf(BoxItem& box) { return *box.gameObject().GetComponent<BoxSpecial>(); }
// A look that was never created counts as not shown, so the tests can ask about it before the box
// turns special.
bool Shown(const Ref<GameObject>& look) { return look && look->activeInHierarchy(); }
}  // namespace

TEST(BoxSpecial, ASpecialBoxLeavesThroughAFullPathWithoutSliding) {
    for (const TypeBox type : {TypeBox::Gold, TypeBox::Bomb}) {
        PuzzleScene puzzle;
        EventLog events;
        int charged = 0;
        puzzle.level->OnBoxTouched = [&](BoxItem&) { ++charged; };
        puzzle.Build("1|3|1|644");  // x 0 is blocked all the way
        puzzle.Frames(1);
        BoxItem& box = *puzzle.BoxAt(0, 0, 0);
        // The box is destroyed during the test, after which the plain reference must not be used;
        // the handle can still be asked whether it is alive.
        const Ref<BoxItem> handle(&box);
        const std::vector<int> path = box.Neighbors;
        SpecialOf(box).EnableSpecial(type);
        EXPECT_EQ(box.Neighbors, path) << "its path stays";
        EXPECT_EQ(box.MoveDir, MoveDirections::Right);
        const glm::vec3 at = box.transform().position();

        ASSERT_TRUE(PuzzleScene::Tap(box));
        // No BoxStartMove appears, as nothing slides. The level data is updated first, then the
        // special touch is handled.
        EXPECT_EQ(events.names, (std::vector<std::string>{"OnTakedBox", "OnTouchBoxSpecial", "BoxStopMove"}));
        EXPECT_EQ(charged, 1) << "it costs a move like any tap";
        EXPECT_EQ(puzzle.level->BoxesData, (std::vector<int>{0, 4, 4}));
        EXPECT_EQ(puzzle.level->BoxRemainCount, 2);
        // Five frames are 0.083 s, short of the 0.1 s delay, so the box can still be read. Two
        // more make 0.117 s and it is gone.
        puzzle.Frames(5);
        EXPECT_EQ(box.transform().position(), at) << "no slide";
        EXPECT_EQ(box.transform().parent(), puzzle.container);
        puzzle.Frames(2);
        EXPECT_FALSE(handle.alive()) << "gone 0.1 s later where it stood";
    }
}

TEST(BoxSpecial, TheSpecialLookShowsAtOnce) {
    struct Case {
        TypeBox type;
        bool gold;
        bool bomb;
    };
    for (const Case& c : {Case{TypeBox::Gold, true, false}, Case{TypeBox::Bomb, false, true}}) {
        PuzzleScene puzzle;
        puzzle.Build("1|1|1|4");
        BoxItem& box = *puzzle.BoxAt(0, 0, 0);
        BoxSpecial& special = SpecialOf(box);
        // Before the change only the normal skin is visible; afterwards exactly one special look
        // replaces it.
        EXPECT_TRUE(Shown(special.normalSkin));
        EXPECT_FALSE(Shown(special.skinGoldSpecial)) << "no special look before the box turns special";
        EXPECT_FALSE(Shown(special.skinBombSpecial));
        special.EnableSpecial(c.type);
        EXPECT_TRUE(box.IsSpecialBox);
        EXPECT_EQ(special.typeSpecial, c.type);
        EXPECT_FALSE(Shown(special.normalSkin));
        EXPECT_EQ(Shown(special.skinGoldSpecial), c.gold);
        EXPECT_EQ(Shown(special.skinBombSpecial), c.bomb);
        const Ref<GameObject>& look = c.gold ? special.skinGoldSpecial : special.skinBombSpecial;
        EXPECT_EQ(look->transform().parent(), &box.transform()) << "the look moves with the box";
        const MeshRenderer* renderer = look->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->material.color, (c.gold ? Material::Gold() : Material::Bomb()).color);
        puzzle.Frames(1);
        const auto drawn = ComponentRegistry<MeshRenderer>::Items(puzzle.scene);
        // A count of 1 rules out both a renderer that was not registered and one registered twice.
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), renderer), 1) << "drawn from its first frame";
    }
}

TEST(PillarSpecialBox, MarksARandomBoxAndSkipsOnesThatAreGone) {
    PuzzleScene puzzle;
    PillarSpecialBox& picker = *puzzle.level->gameObject().AddComponent<PillarSpecialBox>();
    picker.PickRandomBoxToSpecial();  // no boxes: nothing happens

    puzzle.Build("1|4|1|4444");
    puzzle.Frames(1);
    // Every box but one is gone; the picks that land on them are skipped.
    for (int x = 1; x < 4; ++x) puzzle.scene.Destroy(puzzle.BoxAt(x, 0, 0)->gameObject());
    // Lets the destruction finish before the draws start.
    puzzle.Frames(1);
    // A fixed seed gives the same draws on each run. With free draws, all twenty would miss one
    // box out of four about 0.3 percent of the time.
    Random::InitState(3);
    for (int i = 0; i < 20; ++i) picker.PickRandomBoxToSpecial();
    BoxItem& kept = *puzzle.level->BoxItems[0];
    EXPECT_TRUE(kept.IsSpecialBox) << "twenty draws out of four reach it";
    const BoxSpecial& special = SpecialOf(kept);
    // The pick sets the flag only; EnableSpecial would have hidden the normal skin.
    EXPECT_TRUE(special.normalSkin->activeInHierarchy()) << "the look is not changed";
}
