/*
 * Runs the timed opening of a reward popup and the hand-over to the screen held back behind it.
 * The fade and the delayed ad are both registered with this popup as owner, so a single Kill(this)
 * drops them together.
 */
#include "ui/RewardPopup.h"

#include "ads/AdManager.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

void RewardPopup::ShowLastPopup() {
    GameObject* screen = lastPopup.get();
    // Forgotten before the activation, so a second call opens nothing.
    lastPopup = nullptr;
    if (screen) screen->SetActive(true);
}

void RewardPopup::OnDisable() {
    // The fade and the pending medium rectangle belong to this showing.
    Tweens(*this).Kill(this);
}

void RewardPopup::ShowRewardPopup() {
    TweenManager& tweens = Tweens(*this);
    // Showing again restarts the fade and the delay instead of running two of each.
    tweens.Kill(this);
    if (CanvasGroup* group = canvasGroup.get()) {
        group->alpha = 0.0f;
        // The tween holds its own Ref and tests it at each step, since the group may go before the
        // fade ends.
        Ref<CanvasGroup> target = group;
        tweens
            .To([target] { return target ? target->alpha : 1.0f; },
                [target](float alpha) {
                    if (target) target->alpha = alpha;
                },
                1.0f, FADE_SECONDS, this)
            .SetLink(gameObject());
    }
    if (AdManager* ads = AdManager::Instance()) ads->ShowBanner();
    tweens.DelayedCall(
        MREC_DELAY_SECONDS,
        [self = Ref<RewardPopup>(this)] {
            if (self && self->gameObject().activeInHierarchy()) self->ShowMrec();
        },
        true, this);
}

void RewardPopup::ShowBoxContainer() {
    if (IPillarGame* game = PillarGame()) game->ShowBoxContainer();
}
