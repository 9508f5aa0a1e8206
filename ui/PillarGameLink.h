#pragma once
// A screen's link to the game controller: found among the active objects of the scene the first
// time it is asked for, and looked for again while there is none or once it is gone.
#include "engine/GameObject.h"
#include "ui/IPillarGameFlow.h"

class Scene;

class PillarGameLink {
public:
    IPillarGameFlow* Get(const Scene& scene);

private:
    IPillarGameFlow* _game = nullptr;
    Ref<GameObject> _object;  // tells whether _game still exists
};
