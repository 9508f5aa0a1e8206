/*
 * Takes a box out in two stages, each with its own flag. RemoveBoxData ends its part in the puzzle
 * while the object may still be sliding, and StopForGood ends its movement; RecycleInTime then
 * also schedules the destruction.
 */
#include "box/BoxRecycle.h"

#include "box/BoxItem.h"
#include "engine/core/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "play/PillarLevel.h"
#include "progression/GameEvents.h"

void BoxRecycle::Awake() {
    Item().AddBehaviour(*this);
    _collider = gameObject().GetComponent<BoxCollider>();
}

BoxItem& BoxRecycle::Item() {
    // Looked up on demand, so the methods also work on a box whose Awake hasn't run yet.
    if (!_boxItem) _boxItem = gameObject().GetComponent<BoxItem>();
    return *_boxItem;
}

void BoxRecycle::RemoveBoxData() {
    _isRemoved = true;
    // Out of the puzzle, it takes no more taps: a finger aimed through it reaches the box behind.
    if (!_collider) _collider = gameObject().GetComponent<BoxCollider>();
    if (_collider) _collider->SetEnabled(false);
    const BoxItem& box = Item();
    PillarLevel* level = box.pillarLevel;
    if (!level) return;
    const std::size_t cell = box.DataIndex;
    if (cell >= level->BoxesData.size() || cell >= level->BoxIndexes.size()) {
        Logs::Warn("Box cell", cell, "is outside the level's", level->BoxesData.size(), "cells");
        return;
    }
    // The count drops only for a cell still occupied, so it must be tested before the cell is
    // zeroed.
    if (level->BoxesData[cell] != 0) --level->BoxRemainCount;
    level->BoxesData[cell] = 0;
    level->BoxIndexes[cell] = -1;
}

bool BoxRecycle::StopForGood() {
    // After LeaveWithLevel the flag is already set, so the level's arrays are left alone here.
    if (!_isRemoved) RemoveBoxData();
    if (_inDestroy) return false;
    _inDestroy = true;
    GameEvents::BoxStopMove.Raise(&transform());
    // An unfinished slide stops where it is.
    if (TweenManager* tweens = scene().GetService<TweenManager>()) tweens->Kill(&transform());
    return true;
}

void BoxRecycle::RecycleInTime(float delayTime) {
    // The first call fixes the delay; later ones change nothing.
    if (StopForGood()) scene().Destroy(gameObject(), delayTime);
}

bool BoxRecycle::RecycleByCaller() { return StopForGood(); }
