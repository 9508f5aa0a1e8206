/*
 * Pairs the found interface pointer with a reference to its object, since the bare pointer cannot
 * show the object is gone.
 */
#include "ui/PillarGameLink.h"

#include "engine/Scene.h"

IPillarGameFlow* PillarGameLink::Get(const Scene& scene) {
    if (_game && _object) return _game;
    _game = scene.FindObjectOfType<IPillarGameFlow>();
    const auto* component = dynamic_cast<const Component*>(_game);
    _object = component ? &component->gameObject() : nullptr;
    return _game;
}
