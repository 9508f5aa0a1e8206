/*
 * Turns a tap on the box into one of two outcomes. OnTouch reads the path held in the box's
 * Neighbors, looks each cell up in the level's BoxesData, and passes the result on to the handler
 * lists that the box's other behaviours have joined through BoxItem.
 */
#include "box/BoxMoveValidator.h"

#include "box/BoxItem.h"
#include "box/BoxRecycle.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "play/PillarLevel.h"
#include "progression/GameEvents.h"

void BoxMoveValidator::Awake() {
    _boxItem = gameObject().GetComponent<BoxItem>();
    _boxItem->AddBehaviour(*this);
    // Points at the level's own array, so cells cleared later are seen without a refresh. With no
    // level at this moment it stays null, and PathIsFree then lets the box go.
    if (_boxItem->pillarLevel) _boxesData = &_boxItem->pillarLevel->BoxesData;
}

void BoxMoveValidator::OnTouch() {
    Logs::Info("Neighbors:", _boxItem->Neighbors.size(), ". Is Special Box:", _boxItem->IsSpecialBox);
    if (_boxItem->IsSpecialBox || PathIsFree()) {
        OnValidMoving();
    } else {
        OnInvalidMoving();
    }
}

bool BoxMoveValidator::PathIsFree() const {
    if (!_boxesData) return true;
    const std::vector<int>& cells = *_boxesData;
    for (const int cell : _boxItem->Neighbors) {
        // The path stops at the grid's face, so it always lies inside the arrays.
        if (cell >= 0 && static_cast<std::size_t>(cell) < cells.size() && cells[cell] >= 1) return false;
    }
    return true;
}

void BoxMoveValidator::OnValidMoving() {
    // Must come before the event and the handlers, so that whoever hears OnTakedBox already finds
    // the level's data without this box.
    if (BoxRecycle* recycle = _boxItem->Recycle()) recycle->RemoveBoxData();
    GameEvents::OnTakedBox.Raise();
    if (_boxItem->IsSpecialBox) {
        for (IBoxSpecialTouch* handler : _boxItem->OnSpecialTouchHandles()) handler->OnSpecialTouched();
    } else {
        for (IBoxOnValidTouch* handler : _boxItem->OnValidTouchHandles()) handler->OnValidTouch();
    }
}

void BoxMoveValidator::OnInvalidMoving() {
    for (IBoxOnInvalidTouch* handler : _boxItem->OnInvalidTouchHandles()) handler->OnInvalidTouch();
}
