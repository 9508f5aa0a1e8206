/*
 * Takes one star tap per showing and carries it through to the close. OnShow arms the tap guard,
 * OnClickStar stores the rating and schedules HidePopup, and HidePopup reports through onHidden.
 */
#include "ui/RatingPopup.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/TweenManager.h"
#include "ui/PopIn.h"

bool RatingPopup::IsRated(const Scene& scene) {
    const KeyValueStore* store = scene.GetService<KeyValueStore>();
    return store && store->HasKey(KEY_RATED);
}

void RatingPopup::OnShow() {
    _starChosen = false;
    PopIn(*this);
}

void RatingPopup::OnClickStar(int _id) {
    // Ids count from 1 and stars from 0: with five stars, 3 lights indices 0 to 2, while 0 and 6
    // are ignored.
    if (_starChosen || _id < 1 || static_cast<std::size_t>(_id) > stars.size()) return;
    _starChosen = true;
    for (std::size_t i = 0; i < static_cast<std::size_t>(_id); ++i) {
        if (GameObject* star = stars[i].get()) star->SetActive(true);
    }
    if (KeyValueStore* store = scene().GetService<KeyValueStore>()) {
        // IsRated only asks whether the key exists, so the stored value carries no meaning.
        store->SetString(KEY_RATED, KEY_RATED);
        if (!store->Save()) Logs::Warn("rating: the rating may not have been stored");
    }
    if (_id >= STARS_TO_STORE) {
        if (Application* application = scene().GetService<Application>()) application->OpenURL(storeUrl);
    }
    Tweens(*this).DelayedCall(
        HIDE_DELAY_SECONDS,
        [self = Ref<RatingPopup>(this)] {
            if (self) self->HidePopup();
        },
        true, this);
}

void RatingPopup::HidePopup() {
    // An earlier close by another route drops the pending call, which would otherwise hide the
    // popup and run onHidden again.
    Tweens(*this).Kill(this);
    gameObject().SetActive(false);
    if (onHidden) onHidden();
}
