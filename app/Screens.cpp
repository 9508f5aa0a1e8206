#include "app/Screens.h"

#include "app/LevelSelectionScreen.h"
#include "app/ScreenWidgets.h"
#include "app/SettingsScreen.h"
#include "app/SkinShopScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "engine/scene/Scene.h"
#include "play/PillarGame.h"
#include "ui/DailyButton.h"
#include "ui/MainMenuController.h"
#include "ui/PingPongHeight.h"
#include "ui/PlayLevelLabel.h"
#include "ui/UIController.h"
#include "ui/RatingPopup.h"
#include "ui/RatingPrompt.h"
#include "ui/UIGameController.h"
#include "ui/UILevelSelectionController.h"

#include <functional>

namespace {
constexpr int MENU_ORDER = 20;  // over the in-level display, under the level-end screens

using Action = void (UIController::*)();

std::function<void()> Call(UIController& navigation, Action action) {
    Ref<UIController> target = &navigation;
    return [target, action] {
        if (target) (target.get()->*action)();
    };
}

// A round button with a caption under it and room for an icon inside, at x in portrait and at
// `sideways` (its centre) in landscape.
Transform& RoundButton(Scene& scene, ShapeLayout& shape, Transform& parent, const std::string& name, float x, glm::vec2 sideways,
                       const std::string& caption, std::function<void()> onClick) {
    const Place place{{0.5f, 0.5f}, {x, -560.0f}, {156.0f, 156.0f}};
    Button& button = ScreenWidgets::MakeButton(scene, parent, name, place, UiColors::PANEL, ImageShape::Circle, 0.0f, "", 0.0f,
                                               std::move(onClick));
    Text& label = ScreenWidgets::Label(scene, parent, name + "Caption", caption, 34.0f, UiColors::TEXT_MUTED,
                                       {{0.5f, 0.5f}, {x, -680.0f}, {250.0f, 50.0f}});
    shape.Landscape(*button.gameObject().GetComponent<RectTransform>(), {{0.5f, 0.5f}, sideways, {156.0f, 156.0f}});
    shape.Landscape(*label.gameObject().GetComponent<RectTransform>(),
                    {{0.5f, 0.5f}, sideways - glm::vec2(0.0f, 120.0f), {220.0f, 50.0f}});
    return button.transform();
}

// The row of round buttons under PLAY: its places across, held upright and sideways.
constexpr float ROW_STEP = 270.0f;
constexpr float ROW_STEP_SIDEWAYS = 230.0f;

void Square(Scene& scene, Transform& parent, const char* name, glm::vec2 position, float size, const glm::vec4& color) {
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, parent, name, {{0.5f, 0.5f}, position, {size, size}}), color,
                        ImageShape::RoundedRect, size * 0.22f);
}

// A little pillar of boxes above the title, four rows of three, lit from the left, one of them
// gold. It floats gently (the boxes on a child that bobs, so the emblem itself can move with the
// screen's shape).
GameObject& PillarEmblem(Scene& scene, Transform& parent) {
    GameObject& emblem = ScreenWidgets::Widget(scene, parent, "Emblem", {{0.5f, 0.5f}, {0.0f, 500.0f}, {260.0f, 350.0f}});
    GameObject& floating = ScreenWidgets::Stretched(scene, emblem.transform(), "Float");
    PingPongHeight& bob = *floating.AddComponent<PingPongHeight>();
    bob.height = 24.0f;
    bob.duration = 1.4f;
    const glm::vec4 shades[] = {UiColors::ACCENT_LIGHT, UiColors::ACCENT, UiColors::ACCENT_DARK};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const glm::vec2 position{static_cast<float>(column - 1) * 86.0f, static_cast<float>(row) * 86.0f - 129.0f};
            const bool gold = row == 2 && column == 1;
            Square(scene, floating.transform(), "Box", position, 76.0f, gold ? UiColors::GOLD : shades[column]);
        }
    }
    return emblem;
}

// Where a widget of the main menu goes on a landscape canvas: the emblem, the name and the
// tagline on the left half, PLAY and the round buttons on the right, all clear of the banner at
// the bottom's middle.
constexpr float MENU_SIDE_X = 480.0f;

void Sideways(ShapeLayout& shape, GameObject& widget, glm::vec2 position) {
    RectTransform& rect = *widget.GetComponent<RectTransform>();
    shape.Landscape(rect, {{0.5f, 0.5f}, position, rect.sizeDelta});
}

GameObject& BuildMainMenu(Scene& scene, UIController& navigation) {
    const ScreenWidgets::Screen screen = ScreenWidgets::MakeScreen(scene, "MainMenu", MENU_ORDER, UiColors::BACKGROUND);
    MainMenuController& menu = *screen.root->AddComponent<MainMenuController>();
    menu.screenRect = screen.slide;
    menu.slideGuard = screen.slideGuard;
    Transform& content = *screen.content;
    ShapeLayout& shape = *screen.shape;

    Sideways(shape, PillarEmblem(scene, content), {-MENU_SIDE_X, 210.0f});
    Text& title = ScreenWidgets::Label(scene, content, "Title", "PILLAR", 172.0f, UiColors::TEXT,
                                       {{0.5f, 0.5f}, {0.0f, 170.0f}, {860.0f, 200.0f}});
    Sideways(shape, title.gameObject(), {-MENU_SIDE_X, -90.0f});
    Text& tagline = ScreenWidgets::Label(scene, content, "Tagline", "Turn the tower. Free every box.", 44.0f,
                                         UiColors::TEXT_MUTED, {{0.5f, 0.5f}, {0.0f, 40.0f}, {860.0f, 70.0f}});
    Sideways(shape, tagline.gameObject(), {-MENU_SIDE_X, -220.0f});
    // Why a shared level could not be played, when one could not; empty otherwise.
    Text& notice = ScreenWidgets::Label(scene, content, "MenuNotice", "", 40.0f, UiColors::ACCENT_LIGHT,
                                        {{0.5f, 0.5f}, {0.0f, -25.0f}, {980.0f, 56.0f}});
    Sideways(shape, notice.gameObject(), {MENU_SIDE_X, 390.0f});
    Text& reason = ScreenWidgets::Label(scene, content, "MenuNoticeReason", "", 34.0f, UiColors::ACCENT_LIGHT,
                                        {{0.5f, 0.5f}, {0.0f, -85.0f}, {980.0f, 50.0f}});
    Sideways(shape, reason.gameObject(), {MENU_SIDE_X, 335.0f});

    Button& play = ScreenWidgets::MakeButton(scene, content, "Play", {{0.5f, 0.5f}, {0.0f, -250.0f}, {560.0f, 180.0f}},
                                             UiColors::PLAY, ImageShape::RoundedRect, 90.0f, "PLAY", 84.0f,
                                             Call(navigation, &UIController::OnClickPlay));
    Sideways(shape, play.gameObject(), {MENU_SIDE_X, 150.0f});
    // PLAY over the upper part of the button, the level it goes on with under it.
    if (Transform* caption = play.transform().Find("Caption")) {
        RectTransform& rect = *caption->gameObject().GetComponent<RectTransform>();
        rect.anchorMin = {0.0f, 0.36f};
        rect.anchorMax = {1.0f, 1.0f};
    }
    GameObject& waiting = ScreenWidgets::Stretched(scene, play.transform(), "PlayLevel");
    RectTransform& waitingRect = *waiting.GetComponent<RectTransform>();
    waitingRect.anchorMin = {0.0f, 0.1f};
    waitingRect.anchorMax = {1.0f, 0.4f};
    Text& level = *waiting.AddComponent<Text>();
    level.fontSize = 40.0f;
    level.color = glm::vec4(1.0f, 1.0f, 1.0f, 0.9f);
    play.gameObject().AddComponent<PlayLevelLabel>()->label = &level;

    // Levels: three steps rising to the right.
    const float rowY = -110.0f;
    const auto across = [](int slot) { return (static_cast<float>(slot) - 1.5f) * ROW_STEP; };
    const auto sideways = [rowY](int slot) {
        return glm::vec2(MENU_SIDE_X + (static_cast<float>(slot) - 1.5f) * ROW_STEP_SIDEWAYS, rowY);
    };
    Transform& levels = RoundButton(scene, shape, content, "Levels", across(0), sideways(0), "LEVELS",
                                    Call(navigation, &UIController::OnClickLevel));
    for (int i = 0; i < 3; ++i) {
        const float height = 22.0f + 18.0f * static_cast<float>(i);
        ScreenWidgets::Fill(
            ScreenWidgets::Widget(scene, levels, "Step",
                                  {{0.5f, 0.5f}, {static_cast<float>(i - 1) * 24.0f, -28.0f}, {18.0f, height}, {0.5f, 0.0f}}),
            UiColors::TEXT, ImageShape::RoundedRect, 4.0f);
    }
    // Skins: two boxes of different looks.
    Transform& skins = RoundButton(scene, shape, content, "Skins", across(1), sideways(1), "SKINS",
                                   Call(navigation, &UIController::OnClickSkin));
    Square(scene, skins, "Back", {12.0f, 12.0f}, 52.0f, UiColors::GOLD);
    Square(scene, skins, "Front", {-12.0f, -12.0f}, 52.0f, UiColors::ACCENT);
    // Settings: a ring.
    Transform& settings = RoundButton(scene, shape, content, "Settings", across(2), sideways(2), "SETTINGS",
                                      Call(navigation, &UIController::OnClickSetting));
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, settings, "Ring", {{0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}}),
                        UiColors::TEXT, ImageShape::Circle);
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, settings, "Hole", {{0.5f, 0.5f}, {0.0f, 0.0f}, {34.0f, 34.0f}}),
                        UiColors::PANEL, ImageShape::Circle);
    // Daily: the streak of days in a row inside, today's state under it.
    Transform& daily = RoundButton(scene, shape, content, "Daily", across(3), sideways(3), "DAILY",
                                   Call(navigation, &UIController::OnClickDaily));
    DailyButton& dailyButton = *daily.gameObject().AddComponent<DailyButton>();
    dailyButton.face = daily.gameObject().GetComponent<Image>();
    dailyButton.openColor = UiColors::PANEL;
    dailyButton.streakLabel = &ScreenWidgets::Label(scene, daily, "DailyStreak", "0", 64.0f, UiColors::TEXT,
                                                    {{0.5f, 0.5f}, {0.0f, 14.0f}, {140.0f, 70.0f}});
    ScreenWidgets::Label(scene, daily, "DailyStreakCaption", "STREAK", 22.0f, UiColors::TEXT,
                         {{0.5f, 0.5f}, {0.0f, -36.0f}, {140.0f, 30.0f}});
    if (GameObject* caption = scene.Find("DailyCaption", true)) dailyButton.captionLabel = caption->GetComponent<Text>();
    return *screen.root;
}

// A way from the pause panel of the in-level display to the main menu.
void AddMenuButton(Scene& scene, UIController& navigation) {
    GameObject* panel = scene.Find("PausePanel", true);
    if (!panel) return;
    Button& menu = ScreenWidgets::MakeButton(scene, panel->transform(), "MenuButton",
                                             {{0.5f, 0.5f}, {0.0f, -360.0f}, {480.0f, 140.0f}}, UiColors::PANEL,
                                             ImageShape::RoundedRect, 70.0f, "MENU", 56.0f,
                                             Call(navigation, &UIController::OnClickPause));
    const Canvas* canvas = UILayout::RootCanvas(*panel);
    if (ShapeLayout* shape = canvas ? canvas->gameObject().GetComponent<ShapeLayout>() : nullptr) {
        shape->Landscape(*menu.gameObject().GetComponent<RectTransform>(), {{0.5f, 0.5f}, {0.0f, -180.0f}, {480.0f, 140.0f}});
    }
}
// The rating popup tells the navigation when it closes; the prompt decides when it opens.
void AddRatingPrompt(UIController& navigation) {
    const Ref<UIController> target = &navigation;
    if (GameObject* rate = navigation.rate.get()) {
        if (RatingPopup* popup = rate->GetComponent<RatingPopup>()) {
            popup->onHidden = [target] {
                if (target) target->OnRateClosed();
            };
        }
        navigation.gameObject().AddComponent<RatingPrompt>()->showRate = [target] {
            if (target) target->ShowRate();
        };
    }
}
}  // namespace

UIController& BuildNavigation(Scene& scene) {
    UIController& navigation = *scene.CreateObject("UIController").AddComponent<UIController>();
    // The stack's first entry: the in-level display, which stays while levels are played.
    if (GameObject* display = scene.Find("InLevelDisplay", true)) {
        navigation.ingame = display;
        navigation.listUIShowing.emplace_back(display);
    }
    navigation.mainMenu = &BuildMainMenu(scene, navigation);
    navigation.leveSelection = &BuildLevelSelection(scene, navigation);
    navigation.shopSkin = &BuildSkinShop(scene, navigation);
    navigation.win = scene.Find("UIWin", true);
    navigation.lose = scene.Find("UILose", true);
    navigation.popupRankUp = scene.Find("PopupRankUp", true);
    navigation.popupGoldBox = scene.Find("PopupGoldBox", true);
    navigation.rate = scene.Find("PopupRating", true);
    AddRatingPrompt(navigation);
    navigation.setting = &BuildSettingsScreen(scene);
    AddMenuButton(scene, navigation);
    navigation.resumeButton = scene.Find("ResumeButton", true);
    // Leaving a daily or a shared level from its win screen comes back to the main menu.
    if (PillarGame* game = scene.FindObjectOfType<PillarGame>(true)) {
        const Ref<UIController> target = &navigation;
        game->specialLevelLeft = [target] {
            if (target) target->ShowMainMenu();
        };
    }
    // The level selection is built when the puzzle starts; a level chosen there closes every
    // screen first.
    if (UIGameController* controls = scene.FindObjectOfType<UIGameController>(true)) {
        const Ref<UIController> target = &navigation;
        controls->closeAllScreens = [target] {
            if (target) target->CloseAllScreens();
        };
        const Ref<GameObject> selection = navigation.leveSelection;
        controls->initLevelSelection = [selection](std::function<void(int)> onClicked) {
            if (!selection) return;
            if (auto* screen = selection->GetComponent<UILevelSelectionController>()) screen->InitLevel(onClicked);
        };
    }
    return navigation;
}
