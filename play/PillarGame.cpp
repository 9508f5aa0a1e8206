/*
 * Finds a box the player can take now and can turn it gold. Awake picks up the level state on the
 * same object and registers this controller as the shared instance, which the static GetBoxCanTap
 * goes through. The search reads the level's live cells and boxes, and the scene supplies the
 * camera it measures from and the container that is shown or hidden.
 */
#include "play/PillarGame.h"

#include "box/BoxItem.h"
#include "box/BoxNeighbors.h"
#include "box/BoxRecycle.h"
#include "box/BoxSpecial.h"
#include "engine/Camera.h"
#include "play/PillarLevel.h"

#include <glm/geometric.hpp>

#include <limits>

void PillarGame::Awake() {
    _pillarLevel = gameObject().GetComponent<PillarLevel>();
    _pillarGameInstance = this;
}

void PillarGame::OnDestroy() {
    // Only the registered controller clears the reference: when a newer one has taken over,
    // destroying the older must not unregister it.
    if (_pillarGameInstance.address() == this) _pillarGameInstance = nullptr;
}

void PillarGame::SetRotationCamera(Camera* camera) { _rotationCamera = camera; }
void PillarGame::SetBoxesContainer(Transform* container) { _boxesContainer = container; }

void PillarGame::HideBoxContainer() {
    if (Transform* container = _boxesContainer.get()) container->gameObject().SetActive(false);
}

void PillarGame::ShowBoxContainer() {
    if (Transform* container = _boxesContainer.get()) container->gameObject().SetActive(true);
}

bool PillarGame::MakeTappableBoxGold() {
    // Fails without changing anything when no box is free or the one found has no BoxSpecial.
    Transform* box = FindBoxCanTap();
    BoxSpecial* special = box ? box->gameObject().GetComponent<BoxSpecial>() : nullptr;
    if (!special) return false;
    special->EnableSpecial(TypeBox::Gold);
    return true;
}

int PillarGame::GetCurrentLevel() const { return _pillarLevel ? _pillarLevel->CurrentLevel : 0; }

Transform* PillarGame::GetBoxCanTap() {
    const PillarGame* game = PillarInstance();
    return game ? game->FindBoxCanTap() : nullptr;
}

Transform* PillarGame::FindBoxCanTap() const {
    if (!_pillarLevel) return nullptr;
    const std::vector<int>& cells = _pillarLevel->BoxesData;
    const Camera* camera = _rotationCamera.get();
    // Without a camera the distances are measured from the world's origin.
    const glm::vec3 eye = camera ? camera->transform().position() : glm::vec3(0.0f);
    Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<BoxItem>& entry : _pillarLevel->BoxItems) {
        BoxItem* box = entry.get();
        if (!box) continue;  // its object is gone
        const BoxRecycle* recycle = box->Recycle();
        if (recycle && recycle->IsRemoved()) continue;
        // Neighbors must be refreshed before the loop below reads it, or the path could be that of
        // an earlier direction.
        if (BoxNeighbors* path = box->Path()) path->UpdateNeighborsWithMoveDir();
        bool blocked = false;
        for (const int cell : box->Neighbors) {
            // A code of 1 or more blocks the path; empty cells and indexes outside the grid do
            // not.
            if (cell >= 0 && static_cast<std::size_t>(cell) < cells.size() && cells[cell] >= 1) {
                blocked = true;
                break;
            }
        }
        if (blocked) continue;
        const float distance = glm::distance(box->transform().position(), eye);
        // The strict comparison keeps the earlier box on a tie, and starting from infinity lets
        // the first free box in.
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &box->transform();
        }
    }
    return nearest;
}
