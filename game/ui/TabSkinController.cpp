/*
 * Fills one shop tab with an item per entry of the profile's list, and carries choosing, buying
 * and reward videos from the items to the GameManager. The profile is the record: the list and the
 * chosen index are read from it afresh, while the items hold only what is on view. InitSkin has to
 * come first, since it creates the items, their callbacks and the current choice. A random unlock
 * is charged and recorded before its blinking reveal starts; the reveal ends by bringing the items
 * in line with the profile.
 */
#include "ui/TabSkinController.h"

#include "ads/AdManager.h"
#include "ads/AnalyticsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"

#include <string>

namespace {
GameManager* Manager(const char* operation) {
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->playerData) {
        Logs::Warn("shop:", operation, "before the profile is loaded; ignored");
        return nullptr;
    }
    return manager;
}
}  // namespace

// Points into the live profile, so a call after an unlock sees the new entries. Null stands for no
// profile.
const std::vector<int>* TabSkinController::List() const {
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->playerData) return nullptr;
    return typeSkin == TypeSkin::Box ? &manager->playerData->Skins : &manager->playerData->Trails;
}

// Gives -1 without a profile, which the callers' range checks treat as no chosen item.
int TabSkinController::ChosenIndex() const {
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->playerData) return -1;
    return typeSkin == TypeSkin::Box ? manager->playerData->SkinIndex : manager->playerData->TrailIndex;
}

// Appends to listSkin without clearing it, so it is meant to run once per tab. Later code finds
// items by their profile index, which needs a SkinItem on each copy of the template.
void TabSkinController::InitSkin() {
    const std::vector<int>* list = List();
    if (!list || !skinItemTemplate || !content) {
        Logs::Warn("shop: a tab cannot build its items (no profile, template or grid)");
        return;
    }
    const int chosen = ChosenIndex();
    for (std::size_t i = 0; i < list->size(); ++i) {
        GameObject& object = scene().Instantiate(*skinItemTemplate, content.get());
        object.name = itemNamePrefix + std::to_string(i);
        SkinItem* item = object.GetComponent<SkinItem>();
        if (!item) continue;
        item->Init(static_cast<int>(i), typeSkin, (*list)[i], chosen);
        // iconColors may be shorter than the list; items past its end are not painted here.
        if (i < iconColors.size()) item->PaintIcon(iconColors[i]);
        listSkin.emplace_back(item);
        // The callbacks hold a Ref and test it, so an item that outlives the tab calls nothing.
        Ref<TabSkinController> self = this;
        item->OnSelected = [self](SkinItem& selected) {
            if (self) self->OnSelected(selected);
        };
        item->OnRemoveSkin = [self](SkinItem& removed) {
            if (self) self->OnRemoveSkin(removed);
        };
    }
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < listSkin.size())
        currentSkin = listSkin[static_cast<std::size_t>(chosen)];
}

// The previous item is redrawn with -1, an index no item has, and so stops being the chosen one.
// The manager's unlock calls also serve to record a choice, so an item that is already owned
// passes through them too.
void TabSkinController::OnSelected(SkinItem& item) {
    if (SkinItem* previous = currentSkin.get(); previous && previous != &item) previous->UpdateState(-1, 1);
    currentSkin = &item;
    item.UpdateState(item.id, 1);
    GameManager* manager = Manager("choosing a look");
    if (!manager) return;
    if (typeSkin == TypeSkin::Trail) {
        manager->UnLockTrail(item.id);
        return;
    }
    manager->UnlockSkin(item.id);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->TrackingCurrentSkin(std::to_string(item.id));  // it adds the "Skin_"
    }
}

void TabSkinController::OnRemoveSkin(SkinItem&) {
    currentSkin = nullptr;
    // Only a trail is removed in the profile; a box tab just forgets its current item.
    if (typeSkin == TypeSkin::Trail) {
        if (GameManager* manager = Manager("removing a trail")) manager->RemoveTrail();
    }
}

bool TabSkinController::CanUnlockRandom() const {
    const std::vector<int>* list = List();
    if (!list) return false;
    for (const int entry : *list) {
        if (entry == 0) return true;
    }
    return false;
}

void TabSkinController::OnClickUnLockRandom() {
    GameEvents::UIButtonPressed.Raise();
    GameManager* manager = Manager("random unlock");
    // Coins equal to the price are enough.
    if (!manager || manager->playerData->Coins < GameManager::COIN_UNLOCK_SKIN) return;
    std::vector<int> locked;
    // List cannot return null here: Manager has just checked the same conditions.
    const std::vector<int>& list = *List();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // With entries 1, 0, 1, 0 this collects 1 and 3; drawing position 1 then unlocks entry 3.
        if (list[i] == 0) locked.push_back(static_cast<int>(i));
    }
    // Nothing left to unlock: refused before anything is charged.
    if (locked.empty()) return;
    {
        // The price and the unlock reach the store in one write.
        const KeyValueStore::Batch batch = GameManager::BatchSaves();
        manager->UpdateCoin(-GameManager::COIN_UNLOCK_SKIN);
        const int index = locked[static_cast<std::size_t>(Random::Range(0, static_cast<int>(locked.size())))];
        if (typeSkin == TypeSkin::Trail) {
            manager->UnLockTrail(index);
        } else {
            manager->UnlockSkin(index);
        }
    }
    if (OnUnLockSkin) OnUnLockSkin();
    StartCoroutine(UnlockAnimation());
}

// Reveals may overlap when the button is pressed again. _unlocking counts those running, so each
// way out of the coroutine has to lower it.
Routine TabSkinController::UnlockAnimation() {
    ++_unlocking;
    _blinks = 0;
    float remaining = UNLOCK_SECONDS;
    // Starting at zero makes the first pass frame an item at once instead of after BLINK_SECONDS.
    float blink = 0.0f;
    if (SkinItem* chosen = currentSkin.get()) chosen->UpdateState(-1, 1);
    Ref<SkinItem> blinking;
    std::vector<Ref<SkinItem>> candidates;
    for (const Ref<SkinItem>& item : listSkin) {
        if (item && !item->isUnLocked) candidates.push_back(item);
    }
    if (candidates.empty()) {
        --_unlocking;
        co_return;
    }
    while (remaining > 0.0f) {
        // Unscaled time keeps the reveal going while game time is slowed or stopped.
        const float dt = time().unscaledDeltaTime;
        remaining -= dt;
        blink -= dt;
        if (blink <= 0.0f) {
            if (SkinItem* item = blinking.get()) item->ShowBorder(false);
            blinking = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
            if (SkinItem* item = blinking.get()) item->ShowBorder(true);
            ++_blinks;
            blink = BLINK_SECONDS;
        }
        co_await NextFrame();
    }
    if (SkinItem* item = blinking.get()) item->ShowBorder(false);
    --_unlocking;
    // Every item shows what the profile holds: a look bought in this reveal or in another one
    // running beside it, whatever the player picked meanwhile.
    ShowProfileFaces();
    if (_unlocking > 0) co_return;  // the last reveal to end frames the chosen item
    const int chosen = ChosenIndex();
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < listSkin.size()) {
        if (SkinItem* item = listSkin[static_cast<std::size_t>(chosen)].get()) item->OnClickSelect();
    }
}

// Redraws the locked or unlocked look and leaves the choice as it is: an active item is passed its
// own id, the others -1.
void TabSkinController::ShowProfileFaces() {
    const std::vector<int>* list = List();
    if (!list) return;
    for (std::size_t i = 0; i < listSkin.size() && i < list->size(); ++i) {
        SkinItem* item = listSkin[i].get();
        if (item) item->UpdateState(item->isActive ? item->id : -1, (*list)[i]);
    }
}

void TabSkinController::OnCLickShowReward() {
    GameEvents::UIButtonPressed.Raise();
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        Logs::Warn("shop: no ad manager; no video to watch");
        return;
    }
    // The coins are granted only from this callback, which can come after the tab is gone; hence
    // the tested Ref.
    ads->ShowRewardAd(
        [self = Ref<TabSkinController>(this)] {
            if (self) self->OnWatchReward();
        },
        nullptr);
}

void TabSkinController::OnWatchReward() {
    if (GameManager* manager = Manager("shop reward")) manager->UpdateCoin(GameManager::COIN_REWARD_SHOP);
}
