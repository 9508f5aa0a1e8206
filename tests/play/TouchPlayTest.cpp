// Boxes tapped as a finger taps them: a touch at a point of the screen, down the camera's ray
// to the nearest box collider it meets.
#include "play/PlayGame.h"

#include "box/BoxRecycle.h"
#include "engine/input/BoxCollider.h"
#include "play/GameConfigs.h"
#include "ui/UIController.h"

#include <optional>

TEST(TouchPlay, ABoxThatHasLeftLetsTheFingerThroughToTheBoxBehind) {
    PlayGame play("2|1|1|33\n" + Rows(2));                         // two Forward boxes, one behind the other
    play.scene().FindObjectOfType<UIController>()->OnClickPlay();  // the main menu slides away
    play.UntilPlayable();
    // A slow slide, so the box that left stays in the way while the finger comes down.
    play.level().configs->boxConfigs.MoveSpeed = 1.0f;
    BoxItem& front = *play.BoxAt(0, 0, 0);
    BoxItem& back = *play.BoxAt(0, 0, 1);
    play.Touch(play.ScreenPoint(front));
    ASSERT_TRUE(front.Recycle()->IsRemoved()) << "freed by a touch at its screen point";
    ASSERT_EQ(front.transform().parent(), nullptr) << "it is sliding out";

    // A point where the ray meets the sliding box first and the box behind after it.
    const Camera& camera = *play.game().RotationCamera();
    const BoxCollider& leaving = *front.gameObject().GetComponent<BoxCollider>();
    const BoxCollider& behind = *back.gameObject().GetComponent<BoxCollider>();
    const glm::vec2 aim = play.ScreenPoint(back);
    std::optional<glm::vec2> through;
    for (float dy = -120.0f; dy <= 120.0f && !through; dy += 4.0f) {
        for (float dx = -120.0f; dx <= 120.0f && !through; dx += 4.0f) {
            const Ray ray = camera.ScreenPointToRay(aim + glm::vec2(dx, dy));
            const std::optional<float> first = leaving.Intersect(ray, 1000.0f);
            const std::optional<float> second = behind.Intersect(ray, 1000.0f);
            if (first && second && *first + 0.2f < *second) through = aim + glm::vec2(dx, dy);
        }
    }
    ASSERT_TRUE(through) << "the sliding box covers part of the one behind";

    const int moves = play.level().RemainMoveCount;
    play.Touch(*through);
    EXPECT_TRUE(back.Recycle()->IsRemoved()) << "the tap reached the box behind";
    EXPECT_EQ(play.level().RemainMoveCount, moves - 1);
    EXPECT_EQ(play.level().State, LevelStates::Win);
}
