#pragma once
// A screen's link to a component it needs from the scene (the game controller): found among the
// active objects of the scene the first time it is asked for, and looked for again while there
// is none or once it is gone.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/IPillarGameFlow.h"

template <typename T>
class SceneLink {
public:
    T* Get(const Scene& scene) {
        if (_found && _object) return _found;
        _found = scene.FindObjectOfType<T>();
        const auto* component = dynamic_cast<const Component*>(_found);
        _object = component ? &component->gameObject() : nullptr;
        return _object ? _found : nullptr;
    }

private:
    T* _found = nullptr;
    Ref<GameObject> _object;  // tells whether _found still exists
};

using PillarGameLink = SceneLink<IPillarGameFlow>;
