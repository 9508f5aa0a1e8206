#include "app/Game.h"
#include "app/SceneBuilder.h"

#include "ads/AdManager.h"
#include "ads/AnalyticsManager.h"
#include "app/LevelEndScreens.h"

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
constexpr int SCREENS_SORTING_ORDER = 100;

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

}  // namespace

// The profile manager, which runs the start-up (starting ads and analytics on its way), the
// splash it fills and hides, and the ad and analytics managers.
void BuildManagers(Scene& scene) {
    GameManager* manager = scene.CreateObject("GameManager").AddComponent<GameManager>();
    manager->startupHooks.requestAdsAtStartGame = [] {
        if (AdManager* ads = AdManager::Instance()) ads->RequestAdsAtStartGame();
    };
    manager->startupHooks.initAnalytics = [] {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->InitAnalytics();
    };
    BuildSplash(scene);
    scene.CreateObject("AdManager").AddComponent<AdManager>();
    scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
}

// The canvas of the screens and popups over the play area, and what lies on it.
void BuildScreens(Scene& scene) {
    GameObject& canvas = scene.CreateObject("ScreensCanvas");
    canvas.AddComponent<Canvas>()->sortingOrder = SCREENS_SORTING_ORDER;
    canvas.AddComponent<CanvasScaler>();
    BuildWinScreen(scene, canvas);
    BuildLoseScreen(scene, canvas);
    BuildPopupAdsError(scene, canvas);
}

void BuildScene(Scene& scene, const GameOptions& options) {
    (void)options;
    BuildManagers(scene);
    BuildScreens(scene);
}
