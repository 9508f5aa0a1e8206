#include "app/Game.h"
#include "app/SceneBuilder.h"

#include "engine/Scene.h"

void BuildScene(Scene& scene, const GameOptions& options) {
    (void)scene;
    (void)options;
}
