/*
 * Keeps the box's trail object in step with the player's chosen index and the box's slide.
 * LoadTrail picks the entry, and Show makes the object when it is first needed and switches it on
 * or off. The hub calls in when the choice changes or a slide starts or stops.
 */
#include "box/BoxTrail.h"

#include "box/BoxItem.h"
#include "box/BoxLooksHub.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"

#include <algorithm>

void BoxTrail::Start() {
    LoadTrail();
    BoxLooksHub::Of(scene()).Add(*this);
    // The hub finds a box's trail through its BoxItem, at every slide's start and stop.
    if (BoxItem* box = gameObject().GetComponent<BoxItem>()) box->AddBehaviour(*this);
}

void BoxTrail::OnDestroy() {
    // Asks for an existing hub instead of using Of, which would make a new one during teardown.
    if (BoxLooksHub* hub = scene().GetService<BoxLooksHub>()) hub->Remove(*this);
}

void BoxTrail::LoadTrail() {
    if (GameObject* shown = currentTrail.get()) shown->SetActive(false);
    currentTrail = nullptr;
    _trailIndex = -1;
    const GameManager* manager = GameManager::Instance();
    const int index = manager && manager->playerData ? manager->playerData->TrailIndex : -1;
    if (index < 0) return;
    const int count = std::max(trailCount, static_cast<int>(listTrail.size()));
    if (index >= count) {
        if (BoxLooksHub::Of(scene()).FirstToMissTrail(index)) {
            Logs::Warn("box trail: no trail", index, "of", count, "; no box draws a trail");
        }
        return;
    }
    _trailIndex = index;
    const auto slot = static_cast<std::size_t>(index);
    // With trailCount 8, an empty list and index 3, the list grows to 8 empty entries and Show
    // later fills entry 3.
    if (listTrail.size() <= slot) listTrail.resize(static_cast<std::size_t>(count));
    currentTrail = listTrail[slot];
    // A choice changed in the middle of a slide shows at once; a resting box waits for its next
    // slide.
    if (_sliding) Show(true);
}

void BoxTrail::Show(bool show) {
    if (show && !currentTrail && _trailIndex >= 0 && makeTrail) {
        GameObject& trail = makeTrail(gameObject(), _trailIndex);
        listTrail[static_cast<std::size_t>(_trailIndex)] = &trail;
        currentTrail = &trail;
    }
    if (GameObject* trail = currentTrail.get()) trail->SetActive(show);
}

void BoxTrail::OnBoxStartMove(Transform* t) {
    if (t != &transform()) return;
    _sliding = true;
    Show(true);
}

void BoxTrail::OnBoxStop(Transform* t) {
    if (t != &transform()) return;
    _sliding = false;
    Show(false);
}
