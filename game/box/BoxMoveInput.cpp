#include "box/BoxMoveInput.h"

#include "box/BoxItem.h"
#include "box/BoxRecycle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "play/PillarLevel.h"

void BoxMoveInput::Awake() {
    _boxData = gameObject().GetComponent<BoxItem>();
    _boxData->AddBehaviour(*this);
}

void BoxMoveInput::OnTap() {
    if (!_boxData) return;  // never shown: no tap can reach it
    if (!_boxRecycle) _boxRecycle = _boxData->Recycle();
    if (_boxRecycle && _boxRecycle->IsRemoved()) return;
    if (_boxData->IsPunching) return;
    PillarLevel* level = _boxData->pillarLevel;
    if (!level || level->State != LevelStates::OnPlay) return;
    // Everything this tap changes (the board, the moves, the rank, a win's band, next level and
    // coins) reaches the disk in one write.
    const KeyValueStore::Batch batch(scene().GetService<KeyValueStore>());
    for (IBoxOnTouch* handler : _boxData->OnTouchedHandles()) handler->OnTouch();
    level->OnBoxTouched(*_boxData);
}
