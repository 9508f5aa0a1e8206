#include "box/BoxLooksHub.h"

#include "box/BoxItem.h"
#include "box/BoxSkin.h"
#include "box/BoxTrail.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"

#include <algorithm>


// Removes `item` by moving the last entry into its place; the slots are kept in the items.
template <typename T>
void BoxLooksHub::SwapRemove(std::vector<T*>& items, T& item) {
    const std::size_t slot = item._hubSlot;
    if (slot >= items.size() || items[slot] != &item) return;
    items[slot] = items.back();
    items[slot]->_hubSlot = slot;
    items.pop_back();
    item._hubSlot = static_cast<std::size_t>(-1);
}

template <typename T>
void BoxLooksHub::Append(std::vector<T*>& items, T& item) {
    if (item._hubSlot < items.size() && items[item._hubSlot] == &item) return;
    item._hubSlot = items.size();
    items.push_back(&item);
}

BoxLooksHub::~BoxLooksHub() {
    if (_listeningToSlides) {
        GameEvents::BoxStartMove.RemoveOwner(this);
        GameEvents::BoxStopMove.RemoveOwner(this);
    }
    if (GameManager* manager = _manager.get()) {
        manager->OnChangeSkin.RemoveOwner(this);
        manager->OnChangeTrail.RemoveOwner(this);
    }
}

BoxLooksHub& BoxLooksHub::Of(Scene& scene) {
    if (BoxLooksHub* hub = scene.GetService<BoxLooksHub>()) return *hub;
    return scene.AddService<BoxLooksHub>();
}

void BoxLooksHub::ListenToProfile() {
    if (_manager) return;
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    _manager = manager;
    manager->OnChangeSkin.Add([this] { OnChangeSkin(); }, this);
    manager->OnChangeTrail.Add([this] { OnChangeTrail(); }, this);
}

void BoxLooksHub::Add(BoxSkin& skin) {
    ListenToProfile();
    Append(_skins, skin);
}

void BoxLooksHub::Remove(BoxSkin& skin) { SwapRemove(_skins, skin); }

void BoxLooksHub::Add(BoxTrail& trail) {
    ListenToProfile();
    if (!_listeningToSlides) {
        _listeningToSlides = true;
        // The box that slides is the one whose transform comes with the event.
        GameEvents::BoxStartMove.Add(
            [this](Transform* t) {
                BoxTrail* shown = TrailOf(t);
                if (!shown) return;
                const bool was = shown->_sliding;
                shown->OnBoxStartMove(t);
                if (!was && shown->_sliding) ++_slidingTrails;
            },
            this);
        // A whole level recycled stops every one of its boxes: with no trail shown, none is looked at.
        GameEvents::BoxStopMove.Add(
            [this](Transform* t) {
                if (_slidingTrails == 0) return;
                BoxTrail* shown = TrailOf(t);
                if (!shown) return;
                const bool was = shown->_sliding;
                shown->OnBoxStop(t);
                if (was && !shown->_sliding) --_slidingTrails;
            },
            this);
    }
    Append(_trails, trail);
}

void BoxLooksHub::Remove(BoxTrail& trail) {
    if (trail._sliding && _slidingTrails > 0) --_slidingTrails;
    SwapRemove(_trails, trail);
}

BoxTrail* BoxLooksHub::TrailOf(Transform* t) {
    if (!t) return nullptr;
    // A box knows its trail: no search through its behaviours when a whole level is recycled.
    const BoxItem* box = t->gameObject().GetComponent<BoxItem>();
    BoxTrail* trail = box ? box->SignedUpTrail() : t->gameObject().GetComponent<BoxTrail>();
    // Only a box whose trail has signed up (before its first frame) shows one.
    return trail && trail->_hubSlot != static_cast<std::size_t>(-1) ? trail : nullptr;
}

void BoxLooksHub::OnChangeSkin() {
    for (std::size_t i = 0; i < _skins.size(); ++i) _skins[i]->OnChangeSkin();
}

void BoxLooksHub::OnChangeTrail() {
    for (std::size_t i = 0; i < _trails.size(); ++i) _trails[i]->OnChangeTrail();
}
