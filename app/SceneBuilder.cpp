#include "app/SceneBuilder.h"

#include "app/Game.h"
#include "app/Screens.h"
#include "camera/PillarActionData.h"
#include "camera/PillarRotation.h"
#include "camera/PillarZoomMove.h"
#include "camera/TouchManager.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "progression/GameManager.h"
#include "ui/SplashScreen.h"

namespace {
constexpr int SPLASH_SORTING_ORDER = 1000;  // above every screen and popup

// The splash: a canvas covering the screen, so no touch reaches the game while it starts, with
// a loading bar near the bottom that starts empty.
void BuildSplash(Scene& scene) {
    GameObject& splash = scene.CreateObject("SplashScreen");
    splash.AddComponent<Canvas>()->sortingOrder = SPLASH_SORTING_ORDER;
    splash.AddComponent<CanvasScaler>();
    splash.AddComponent<Image>()->color = glm::vec4(0.09f, 0.11f, 0.16f, 1.0f);

    GameObject& bar = scene.CreateObject("LoadingBar", &splash.transform());
    RectTransform* barRect = bar.AddComponent<RectTransform>();
    barRect->anchorMin = barRect->anchorMax = glm::vec2(0.5f, 0.12f);
    barRect->sizeDelta = glm::vec2(640.0f, 28.0f);
    Image* track = bar.AddComponent<Image>();
    track->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.2f);
    track->shape = ImageShape::RoundedRect;
    track->cornerRadius = 14.0f;
    Slider* slider = bar.AddComponent<Slider>();
    slider->interactable = false;

    GameObject& fill = scene.CreateObject("Fill", &bar.transform());
    RectTransform* fillRect = fill.AddComponent<RectTransform>();
    fillRect->Stretch();
    Image* fillImage = fill.AddComponent<Image>();
    fillImage->shape = ImageShape::RoundedRect;
    fillImage->cornerRadius = 14.0f;
    fillImage->raycastTarget = false;
    slider->fillRect = fillRect;
    slider->SetValueWithoutNotify(0.0f);

    splash.AddComponent<SplashScreen>()->sliderLoading = slider;
}

// The profile manager, which runs the start-up, and the splash it fills and hides; the touch
// manager with the pinch and pan recognizers.
void BuildManagers(Scene& scene) {
    scene.CreateObject("GameManager").AddComponent<GameManager>();
    BuildSplash(scene);
    scene.CreateObject("TouchManager").AddComponent<TouchManager>();
}

// The camera that shows the pillar, on its -z side facing +z; each level start places it and
// sets its field of view from the tuning.
Camera& BuildCamera(Scene& scene) {
    GameObject& object = scene.CreateObject("Main Camera");
    object.tag = Camera::MAIN_CAMERA_TAG;
    object.transform().SetPosition({0.0f, 0.0f, -30.0f});
    Camera& camera = *object.AddComponent<Camera>();
    camera.fieldOfView = 30.0f;
    return camera;
}

// The pillar on screen: the boxes container, under a parent left unturned at the origin so a
// box's world position is its cell, with the camera input that turns, zooms and moves it.
// Hidden until a level is shown.
Transform& BuildPillar(Scene& scene, Camera& camera) {
    GameObject& pillar = scene.CreateObject("Pillar");
    GameObject& container = scene.CreateObject("Boxes", &pillar.transform());
    container.SetActive(false);
    container.AddComponent<PillarActionData>();
    container.AddComponent<PillarRotation>()->cameraTransform = &camera.transform();
    PillarZoomMove& zoom = *container.AddComponent<PillarZoomMove>();
    zoom.zoomCamera = &camera;
    zoom.boxContainer = &container.transform();
    return container.transform();
}
}  // namespace

void BuildScene(Scene& scene, const GameOptions& options) {
    (void)options;
    BuildManagers(scene);
    Camera& camera = BuildCamera(scene);
    BuildPillar(scene, camera);
    BuildScreens(scene);
}
