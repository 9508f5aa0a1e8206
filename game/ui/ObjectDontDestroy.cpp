/*
 * Decides on waking whether its object persists or is destroyed, by counting the live ones.
 */
#include "ui/ObjectDontDestroy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void ObjectDontDestroy::Awake() {
    std::size_t live = 0;
    for (const ObjectDontDestroy* kept : scene().FindObjectsOfType<ObjectDontDestroy>(true)) {
        if (!kept->gameObject().isDestroying()) ++live;
    }
    // The count includes this one, so 1 means no other exists.
    if (live < 2) {
        scene().DontDestroyOnLoad(gameObject());
    } else {
        scene().Destroy(gameObject());
    }
}
