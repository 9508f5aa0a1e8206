/*
 * Shows the player's chosen trail on a box while that box slides. LoadTrail picks it from
 * listTrail at the start and again on OnChangeTrail; the move events switch it on and off, with
 * _sliding remembering the state between them.
 */
#include "box/BoxTrail.h"

#include "engine/Log.h"
#include "progression/GameEvents.h"
#include "progression/GameManager.h"

void BoxTrail::Start() {
    if (GameManager* manager = GameManager::Instance()) manager->OnChangeTrail.Add([this] { OnChangeTrail(); }, this);
    LoadTrail();
    GameEvents::BoxStartMove.Add([this](Transform* t) { OnBoxStartMove(t); }, this);
    GameEvents::BoxStopMove.Add([this](Transform* t) { OnBoxStop(t); }, this);
}

void BoxTrail::OnDestroy() {
    if (GameManager* manager = GameManager::Instance()) manager->OnChangeTrail.RemoveOwner(this);
    GameEvents::BoxStartMove.RemoveOwner(this);
    GameEvents::BoxStopMove.RemoveOwner(this);
}

void BoxTrail::LoadTrail() {
    if (GameObject* shown = currentTrail.get()) shown->SetActive(false);
    currentTrail = nullptr;
    _trailIndex = -1;
    const GameManager* manager = GameManager::Instance();
    const int index = manager && manager->playerData ? manager->playerData->TrailIndex : -1;
    // No manager or player data also gives -1, which means no trail and logs no warning.
    if (index < 0) return;
    if (static_cast<std::size_t>(index) >= listTrail.size()) {
        Logs::Warn("box trail: no trail", index, "of", listTrail.size());
        return;
    }
    _trailIndex = index;
    currentTrail = listTrail[static_cast<std::size_t>(index)];
    // A trail changed in mid-slide must show at once, as the start event has already passed.
    if (_sliding && currentTrail) currentTrail->SetActive(true);
}

void BoxTrail::OnBoxStartMove(Transform* t) {
    // The event is static and names the box that moves, so other boxes' slides are ignored here.
    if (t != &transform()) return;
    _sliding = true;
    if (GameObject* trail = currentTrail.get()) trail->SetActive(true);
}

void BoxTrail::OnBoxStop(Transform* t) {
    if (t != &transform()) return;
    _sliding = false;
    if (GameObject* trail = currentTrail.get()) trail->SetActive(false);
}
