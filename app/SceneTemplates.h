#pragma once
// The templates the scene instantiates, kept for the scene's life as one of its services.
#include "engine/scene/Scene.h"

struct SceneTemplates {
    Template box;
    Template levelItem;  // one level on a level-selection tab
    Template finger;     // the tutorial's finger
    Template highlight;  // the tutorial's glow round a box
    Template skinItem;   // one box skin in the shop
    Template trailItem;  // one trail in the shop
};
