/*
 * Checks how a box gathers the behaviours attached to its object and hands touches on to them.
 * Each test builds a small level from a text line in a PuzzleScene, looks a box up by its cell,
 * then reads its handler lists, taps it or compares it. A template of the test's own has to be set
 * before Build, since that is where the boxes are made.
 */
#include "play/PuzzleScene.h"

#include "box/BoxFading.h"
#include "box/BoxMoveInput.h"
#include "box/BoxMoveValidator.h"
#include "box/BoxMovement.h"
#include "box/BoxNeighbors.h"
#include "box/BoxPunch.h"
#include "box/BoxSpecial.h"

TEST(BoxItem, CollectsItsBehavioursByInterfaceInAttachmentOrder) {
    PuzzleScene puzzle;
    puzzle.Build("1|1|1|4");
    BoxItem& box = *puzzle.BoxAt(0, 0, 0);
    GameObject& object = box.gameObject();
    // Each component is cast to its interface before it becomes a void pointer: with several bases
    // the interface part can sit at another address than the component, and comparing void
    // pointers makes no adjustment for that.
    auto only = [&](auto handles, void* expected) {
        ASSERT_EQ(handles.size(), 1u);
        EXPECT_EQ(static_cast<void*>(handles[0]), expected);
    };
    only(box.OnTouchedHandles(), static_cast<IBoxOnTouch*>(object.GetComponent<BoxMoveValidator>()));
    only(box.OnInvalidTouchHandles(), static_cast<IBoxOnInvalidTouch*>(object.GetComponent<BoxPunch>()));
    only(box.OnSpecialTouchHandles(), static_cast<IBoxSpecialTouch*>(object.GetComponent<BoxSpecial>()));
    const std::vector<IBoxOnValidTouch*> valid(box.OnValidTouchHandles().begin(), box.OnValidTouchHandles().end());
    EXPECT_EQ(valid, (std::vector<IBoxOnValidTouch*>{object.GetComponent<BoxMovement>(), object.GetComponent<BoxFading>(),
                                                     object.GetComponent<BoxNeighbors>()}));
    EXPECT_EQ(valid, object.GetComponents<IBoxOnValidTouch>()) << "the same as a search of the box would find";
    EXPECT_TRUE(box.RecycleHandles().empty()) << "nothing implements it";
}

TEST(BoxItem, ABoxWithoutSomeBehaviourDispatchesNothingForIt) {
    PuzzleScene puzzle;
    // A box of its own make: input, validator, recycling and path only: no slide, no bump.
    puzzle.boxTemplate =
        Template{"Bare", [](GameObject& root) {
                     root.AddComponent<BoxItem>();
                     BoxMoveInput* input = root.AddComponent<BoxMoveInput>();
                     root.AddComponent<BoxMoveValidator>();
                     root.AddComponent<BoxRecycle>();
                     root.AddComponent<BoxNeighbors>();
                     root.AddComponent<TapRecognizer>()->OnTapped.Add([input](TapRecognizer& tap) { input->OnTap(tap); });
                 }};
    // Cells 6, 4, 0: the Right box at x 0 is blocked by the Back box at x 1, which is itself free,
    // so one level covers both kinds of tap.
    puzzle.Build("1|3|1|640");
    BoxItem& blocked = *puzzle.BoxAt(0, 0, 0);
    // The one handler left is BoxNeighbors; the sliding and fading handlers are not in this
    // template.
    EXPECT_EQ(blocked.OnValidTouchHandles().size(), 1u);
    EXPECT_TRUE(blocked.OnInvalidTouchHandles().empty());
    EXPECT_TRUE(blocked.OnSpecialTouchHandles().empty());
    EXPECT_TRUE(PuzzleScene::Tap(blocked));
    EXPECT_FALSE(blocked.IsPunching);
    EXPECT_EQ(puzzle.level->BoxRemainCount, 2);
    BoxItem& free = *puzzle.BoxAt(1, 0, 0);
    const glm::vec3 at = free.transform().position();
    EXPECT_TRUE(PuzzleScene::Tap(free));
    EXPECT_EQ(puzzle.level->BoxRemainCount, 1) << "taken, without sliding";
    puzzle.Frames(10);
    EXPECT_EQ(free.transform().position(), at);
}

TEST(BoxItem, BoxesAreEqualWhenTheySitInTheSameCell) {
    PuzzleScene puzzle;
    puzzle.Build("1|2|1|44");
    BoxItem& a = *puzzle.BoxAt(0, 0, 0);
    BoxItem& b = *puzzle.BoxAt(1, 0, 0);
    EXPECT_TRUE(a.Equals(a));
    EXPECT_FALSE(a.Equals(b));
    PuzzleScene other;
    // Cell 0 holds a Right box here and a Back box in the first level, so neither the direction
    // nor the level counts in the comparison.
    other.Build("1|2|1|62");
    EXPECT_TRUE(a.Equals(*other.BoxAt(0, 0, 0))) << "another box in the same cell";
}
