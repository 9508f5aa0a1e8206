/*
 * Marks one randomly drawn entry of the level's box list as special, finding the level component
 * on its own object.
 */
#include "box/PillarSpecialBox.h"

#include "box/BoxItem.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "play/PillarLevel.h"

void PillarSpecialBox::Awake() { _pillarLevel = gameObject().GetComponent<PillarLevel>(); }

void PillarSpecialBox::PickRandomBoxToSpecial() {
    // The lookup is repeated here in case Awake has not found the level yet.
    if (!_pillarLevel) _pillarLevel = gameObject().GetComponent<PillarLevel>();
    if (!_pillarLevel || _pillarLevel->BoxItems.empty()) return;
    const int count = static_cast<int>(_pillarLevel->BoxItems.size());
    const int index = Random::Range(0, count);
    if (BoxItem* box = _pillarLevel->BoxItems[static_cast<std::size_t>(index)].get()) box->IsSpecialBox = true;
}
