/*
 * Shrinks a screen, or each of its children, at once and tweens the scale back to full size.
 */
#include "ui/PopIn.h"

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

void PopIn(Component& screen) {
    Transform& transform = screen.transform();
    // A pop-in still running would keep writing the same scale, so it is killed before the
    // restart.
    Tweens(screen).Kill(&transform);
    transform.SetLocalScale(glm::vec3(POP_IN_START_SCALE));
    Tweens(screen).Scale(transform, 1.0f, POP_IN_SECONDS).SetEase(Ease::OutBounce);
}

void PopInEach(Component& screen) {
    for (Transform* child : screen.transform().children()) {
        Tweens(screen).Kill(child);
        child->SetLocalScale(glm::vec3(POP_IN_START_SCALE));
        Tweens(screen).Scale(*child, 1.0f, POP_IN_SECONDS).SetEase(Ease::OutBounce);
    }
}
