#include "app/Game.h"
#include "app/SceneBuilder.h"

#include "engine/Scene.h"
#include "progression/GameManager.h"
#include "ui/SplashScreen.h"

namespace {
// The profile manager, which runs the start-up, and the splash it fills and hides.
void BuildManagers(Scene& scene) {
    scene.CreateObject("GameManager").AddComponent<GameManager>();
    scene.CreateObject("SplashScreen").AddComponent<SplashScreen>()->sliderLoading = 0.0f;
}
}  // namespace

void BuildScene(Scene& scene, const GameOptions& options) {
    (void)options;
    BuildManagers(scene);
}
