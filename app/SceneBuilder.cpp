#include "app/SceneBuilder.h"

#include "ads/AdManager.h"
#include "ads/AnalyticsManager.h"
#include "ads/AppOpenAdManager.h"
#include "BuildSettings.h"
#include "app/BoxLooks.h"
#include "app/BoxTemplate.h"
#include "app/Game.h"
#include "app/LevelEndScreens.h"
#include "app/PlayDisplay.h"
#include "app/Popups.h"
#include "app/SceneTemplates.h"
#include "audio/AudioController.h"
#include "audio/BumpVibration.h"
#include "app/ScreenWidgets.h"
#include "app/Screens.h"
#include "app/TutorialLayout.h"
#include "box/PillarSpecialBox.h"
#include "camera/PillarActionData.h"
#include "camera/PillarRotation.h"
#include "camera/PillarViewReset.h"
#include "camera/PillarZoomMove.h"
#include "camera/TouchManager.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/graphics/GroundShadow.h"
#include "engine/ui/Image.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/store/UnreadableFiles.h"
#include "play/GameConfigs.h"
#include "play/LevelsContext.h"
#include "play/PillarGame.h"
#include "play/BoxCulling.h"
#include "play/PillarGenerator.h"
#include "play/PillarLevel.h"
#include "play/PillarSaver.h"
#include "play/PillarShadow.h"
#include "progression/GameManager.h"
#include "ui/MenuMessage.h"
#include "ui/ObjectDontDestroy.h"
#include "ui/SaveNotice.h"
#include "ui/ScrollTexture.h"
#include "ui/SharedLevelStart.h"
#include "ui/SplashScreen.h"
#include "ui/UIGameController.h"

namespace {
constexpr int SPLASH_SORTING_ORDER = 1000;  // above every screen and popup
constexpr int SCREENS_SORTING_ORDER = 100;
constexpr int SAVE_NOTICE_SORTING_ORDER = 500;  // over the menus, the display and the popups

// The game's mark and name: an orange box with its arrow, as the player meets it in the pillar.
void BuildSplashMark(Scene& scene, Transform& parent) {
    GameObject& mark = ScreenWidgets::Widget(scene, parent, "SplashMark", {{0.5f, 0.5f}, {0.0f, 200.0f}, {300.0f, 300.0f}});
    ScreenWidgets::Fill(mark, UiColors::ACCENT, ImageShape::RoundedRect, 60.0f);
    ScreenWidgets::Label(scene, mark.transform(), "MarkArrow", ">", 220.0f, UiColors::TEXT,
                         {{0.5f, 0.5f}, {0.0f, 12.0f}, {300.0f, 300.0f}});
    ScreenWidgets::Label(scene, parent, "SplashTitle", "PILLAR", 150.0f, UiColors::TEXT,
                         {{0.5f, 0.5f}, {0.0f, -130.0f}, {960.0f, 200.0f}});
}

// The splash: a canvas covering the screen, so no touch reaches the game while it starts, with
// the game's mark and name and a loading bar near the bottom that starts empty.
void BuildSplash(Scene& scene) {
    GameObject& splash = scene.CreateObject("SplashScreen");
    splash.AddComponent<Canvas>()->sortingOrder = SPLASH_SORTING_ORDER;
    splash.AddComponent<CanvasScaler>()->fitTurnedReference = true;
    splash.AddComponent<Image>()->color = glm::vec4(0.09f, 0.11f, 0.16f, 1.0f);
    BuildSplashMark(scene, splash.transform());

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

// The camera that shows the pillar, on its -z side facing +z; each level start places it and
// sets its field of view from the tuning.
Camera& BuildCamera(Scene& scene) {
    GameObject& object = scene.CreateObject("Main Camera");
    object.tag = Camera::MAIN_CAMERA_TAG;
    object.transform().SetPosition({0.0f, 0.0f, -30.0f});
    Camera& camera = *object.AddComponent<Camera>();
    camera.fieldOfView = 30.0f;
    // A night-blue room: lighter high up, deeper down where the pillar's shadow lies.
    camera.backgroundTop = {0.23f, 0.27f, 0.37f, 1.0f};
    camera.backgroundBottom = {0.09f, 0.10f, 0.15f, 1.0f};
    return camera;
}

// Far behind the pillar, a backdrop of faint light dots over the camera's background, drifting
// slowly across the view, large enough to fill it at any camera distance and zoom. It outlives
// a new load of the scene, so the drift never jumps.
void BuildBackdrop(Scene& scene) {
    GameObject& backdrop = scene.CreateObject("Backdrop");
    backdrop.transform().SetPosition({0.0f, 4.0f, 200.0f});
    backdrop.transform().SetLocalScale({1600.0f, 1600.0f, 1.0f});
    Material dots;
    dots.color = {0.85f, 0.9f, 1.0f, 0.075f};  // the same faint lift on every shade behind
    dots.mainTexture = MaterialTexture::Dots;
    dots.mainTextureScale = 320.0f;  // a dot every 5 units
    backdrop.AddComponent<MeshRenderer>(MeshKind::Quad, dots);
    backdrop.AddComponent<ScrollTexture>()->speed = {0.12f, 0.05f};
    backdrop.AddComponent<ObjectDontDestroy>();
}

// The pillar on screen: the boxes container, under a parent left unturned at the origin so a
// box's world position is its cell, with the camera input that turns, zooms and moves it and
// brings it back to the level's starting view.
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
    container.AddComponent<PillarViewReset>()->zoomCamera = &camera;
    return container.transform();
}

// The pillar's soft shadow on the ground below it, on a wider patch of light ground, beside the
// boxes container under the unturned parent.
void BuildPillarShadow(Scene& scene, Transform& container, PillarLevel& level) {
    GameObject& pool = scene.CreateObject("PillarGround", container.parent());
    GroundShadow& light = *pool.AddComponent<GroundShadow>();
    light.color = {0.42f, 0.5f, 0.68f, 0.0f};
    GameObject& object = scene.CreateObject("PillarShadow", container.parent());
    object.AddComponent<GroundShadow>()->color = {0.02f, 0.03f, 0.05f, 0.0f};
    PillarShadow& shadow = *object.AddComponent<PillarShadow>();
    shadow.boxesContainer = &container;
    shadow.level = &level;
    shadow.lightPool = &light;
}

// The box animations. A freed box slides 10 units out in half a second (out-quad, so most of
// the way at once), starts to shrink and fade 0.15 s after the tap and is invisible at 0.45 s,
// destroyed at 0.65 s. A blocked box reaches a box three cells away in 0.08 s and is back
// 0.07 s later; a jolt is 0.35 of a cell, 0.1 s out and 0.1 s back per box (far and slow
// enough to see on a phone), passed on to at most three boxes, so a whole bump is over in
// about 0.7 s.
BoxConfigs BoxAnimations() {
    BoxConfigs animations;
    animations.MoveMaxDistance = 10.0f;
    animations.MoveSpeed = 20.0f;
    animations.PunchDuration = 0.1f;
    animations.PunchStrength = 0.35f;
    animations.PunchMax = 3;
    animations.DelayFading = 0.15f;
    animations.FadingDuration = 0.3f;
    return animations;
}

// The level loader, parser and collection; the game controller loads the text when the puzzle
// starts. A new game starts with no lines, as a new process does.
LevelsContext& BuildLevelsContext(Scene& scene, Transform& puzzle, const GameOptions& options) {
    GameObject& object = scene.CreateObject("LevelsContext", &puzzle);
    LevelsContext& context = *object.AddComponent<LevelsContext>();
    LevelsCollection::Reset();
    if (!options.levelsFile.empty()) context.Loader.SetLevelsFile(options.levelsFile.string());
    context.Loader.SetUnreadableFiles(scene.GetService<UnreadableFiles>());
    return context;
}

// The puzzle context: the level state, its tuning, the builder, the special-box picker, the
// saver, the game controller with its buttons, and the in-level display. It waits inactive
// until the start-up activates it; the game controller wires the rest together then (the camera
// input on the container included).
void BuildPuzzle(Scene& scene, const GameOptions& options, Camera& camera, Transform& container) {
    GameObject& puzzle = scene.CreateObject(GameManager::PILLAR_CONTEXT_NAME);
    puzzle.SetActive(false);
    BuildPillarShadow(scene, container, *puzzle.AddComponent<PillarLevel>());
    GameConfigs& configs = *puzzle.AddComponent<GameConfigs>();
    configs.boxConfigs = BoxAnimations();
    puzzle.AddComponent<PillarGenerator>();
    puzzle.AddComponent<BoxCulling>();
    puzzle.AddComponent<PillarSpecialBox>();
    puzzle.AddComponent<PillarSaver>();
    PillarGame& game = *puzzle.AddComponent<PillarGame>();
    UIGameController& controls = *puzzle.AddComponent<UIGameController>();

    const SceneTemplates& templates = scene.AddService<SceneTemplates>(SceneTemplates{MakeBoxTemplate(), {}, {}, {}, {}, {}});
    game.SetRotationCamera(&camera);
    game.SetPlayOnStart(true);
    game.SetLevelsContext(&BuildLevelsContext(scene, puzzle.transform(), options));
    game.SetGameConfigs(&configs);
    game.SetBoxesContainer(&container);
    game.SetBoxItemTemplate(&templates.box);
    game.SetGameOverPopup(&BuildGameOverPopup(scene));
    game.SetUIGamePlayController(&BuildInLevelDisplay(scene, controls));
    game.SetConfettiEffect(&BuildConfetti(scene));
    game.levelEndHooks.trackingLevelWin = [](const std::string& level) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->TrackingLevelWin(level);
    };
    game.levelEndHooks.trackingLevelLose = [](const std::string& level) {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->TrackingLevelLose(level);
    };
}
}  // namespace

// The profile manager, which runs the start-up (starting ads and analytics on its way), the
// splash it fills and hides, the ad, analytics and app-open ad managers, the touch manager with
// the pinch and pan recognizers, the sound cues with their group names and the bump's vibration.
void BuildManagers(Scene& scene) {
    GameManager* manager = scene.CreateObject("GameManager").AddComponent<GameManager>();
    // The shop's icons are drawn from each look's own colours; their names stand for them.
    for (const SkinLook& look : SkinLooks()) manager->listSpriteIconSkin.push_back(std::string("skin.") + look.name);
    for (const TrailLook& look : TrailLooks()) manager->listSpriteIconTrail.push_back(std::string("trail.") + look.name);
    manager->startupHooks.requestAdsAtStartGame = [] {
        if (AdManager* ads = AdManager::Instance()) ads->RequestAdsAtStartGame();
    };
    manager->startupHooks.initAnalytics = [] {
        if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->InitAnalytics();
    };
    BuildSplash(scene);
    scene.CreateObject("AdManager").AddComponent<AdManager>();
    scene.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    scene.CreateObject("AppOpenAdManager").AddComponent<AppOpenAdManager>();
    scene.CreateObject("TouchManager").AddComponent<TouchManager>();

    AudioController& audio = *scene.CreateObject("AudioController").AddComponent<AudioController>();
    audio.TapSound = "TapSound";
    audio.ButtonSound = "ButtonSound";
    audio.Lose = "Lose";
    audio.Complete = "Complete";
    scene.CreateObject("BumpVibration").AddComponent<BumpVibration>();
}

// The canvas of the screens and popups over the play area, and what lies on it (the ad-error
// popup last, over the popups whose videos it stands in for).
void BuildScreens(Scene& scene) {
    GameObject& canvas = scene.CreateObject("ScreensCanvas");
    canvas.AddComponent<Canvas>()->sortingOrder = SCREENS_SORTING_ORDER;
    canvas.AddComponent<CanvasScaler>()->fitTurnedReference = true;  // the same units as the ad views
    BuildWinScreen(scene, canvas);
    BuildLoseScreen(scene, canvas);
    BuildPopupRankUp(scene, canvas);
    BuildPopupGoldBox(scene, canvas);
    BuildPopupRating(scene, canvas, BuildSettings::STORE_URL);
    BuildPopupAdsError(scene, canvas);
}

// The notice that progress is not being saved: one line on a dark red strip along the top of the
// safe area, over every screen but the splash and above the in-level display's counters (which
// start 56 units down). It takes no touch.
void BuildSaveNotice(Scene& scene) {
    const ScreenWidgets::Screen screen =
        ScreenWidgets::MakeScreen(scene, "SaveNoticeCanvas", SAVE_NOTICE_SORTING_ORDER, glm::vec4(0.0f));
    GameObject& panel = ScreenWidgets::Widget(scene, *screen.content, "SaveNotice",
                                              {{0.5f, 1.0f}, {0.0f, -4.0f}, {1060.0f, 48.0f}, {0.5f, 1.0f}});
    ScreenWidgets::Fill(panel, glm::vec4(0.55f, 0.10f, 0.08f, 0.92f), ImageShape::RoundedRect, 16.0f);
    Text& label = ScreenWidgets::Label(scene, panel.transform(), "SaveNoticeLabel", "", 28.0f, UiColors::TEXT,
                                       {{0.5f, 0.5f}, {0.0f, 0.0f}, {1040.0f, 44.0f}});
    SaveNotice& notice = *screen.root->AddComponent<SaveNotice>();
    notice.panel = &panel;
    notice.label = &label;
    panel.SetActive(false);
}

void BuildScene(Scene& scene, const GameOptions& options) {
    BuildManagers(scene);
    Camera& camera = BuildCamera(scene);
    BuildBackdrop(scene);
    Transform& container = BuildPillar(scene, camera);
    BuildPuzzle(scene, options, camera, container);
    BuildScreens(scene);
    BuildSaveNotice(scene);
    BuildTutorial(scene);
    BuildNavigation(scene);
    // The main menu's message, on an object of its own that stays active while the menu comes and goes.
    MenuMessage& message = *scene.CreateObject("MenuMessage").AddComponent<MenuMessage>();
    if (GameObject* notice = scene.Find("MenuNotice", true)) message.notice = notice->GetComponent<Text>();
    if (GameObject* reason = scene.Find("MenuNoticeReason", true)) message.reason = reason->GetComponent<Text>();
    // A level shared by a link or given on the command line starts once the game is up.
    if (!options.sharedLevel.empty() || !options.sharedLink.empty()) {
        SharedLevelStart& shared = *scene.CreateObject("SharedLevelStart").AddComponent<SharedLevelStart>();
        shared.line = options.sharedLevel;
        shared.link = options.sharedLink;
        shared.message = &message;
    }
}
