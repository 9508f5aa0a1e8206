#include "app/Screens.h"

#include "app/LevelSelectionScreen.h"
#include "app/ScreenWidgets.h"
#include "app/SettingsScreen.h"
#include "app/SkinShopScreen.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "ui/MainMenuController.h"
#include "ui/PingPongHeight.h"
#include "ui/UIController.h"
#include "ui/RatingPopup.h"
#include "ui/RatingPrompt.h"
#include "ui/UIGameController.h"
#include "ui/UILevelSelectionController.h"

#include <functional>

namespace {
constexpr int MENU_ORDER = 20;   // over the in-level display, under the level-end screens

using Action = void (UIController::*)();

std::function<void()> Call(UIController& navigation, Action action) {
    Ref<UIController> target = &navigation;
    return [target, action] {
        if (target) (target.get()->*action)();
    };
}

// A round button with a caption under it and room for an icon inside.
Transform& RoundButton(Scene& scene, Transform& parent, const std::string& name, float x, const std::string& caption,
                       std::function<void()> onClick) {
    const Place place{{0.5f, 0.5f}, {x, -560.0f}, {156.0f, 156.0f}};
    Button& button = ScreenWidgets::MakeButton(scene, parent, name, place, UiColors::PANEL, ImageShape::Circle, 0.0f,
                                               "", 0.0f, std::move(onClick));
    ScreenWidgets::Label(scene, parent, name + "Caption", caption, 34.0f, UiColors::TEXT_MUTED,
                         {{0.5f, 0.5f}, {x, -680.0f}, {260.0f, 50.0f}});
    return button.transform();
}

void Square(Scene& scene, Transform& parent, const char* name, glm::vec2 position, float size, const glm::vec4& color) {
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, parent, name, {{0.5f, 0.5f}, position, {size, size}}), color,
                        ImageShape::RoundedRect, size * 0.22f);
}

// A little pillar of boxes above the title, four rows of three, lit from the left, one of them
// gold.
void PillarEmblem(Scene& scene, Transform& parent) {
    GameObject& emblem = ScreenWidgets::Widget(scene, parent, "Emblem", {{0.5f, 0.5f}, {0.0f, 500.0f}, {260.0f, 350.0f}});
    // It floats gently over the title.
    PingPongHeight& bob = *emblem.AddComponent<PingPongHeight>();
    bob.height = 24.0f;
    bob.duration = 1.4f;
    const glm::vec4 shades[] = {UiColors::ACCENT_LIGHT, UiColors::ACCENT, UiColors::ACCENT_DARK};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const glm::vec2 position{static_cast<float>(column - 1) * 86.0f, static_cast<float>(row) * 86.0f - 129.0f};
            const bool gold = row == 2 && column == 1;
            Square(scene, emblem.transform(), "Box", position, 76.0f, gold ? UiColors::GOLD : shades[column]);
        }
    }
}

GameObject& BuildMainMenu(Scene& scene, UIController& navigation) {
    const ScreenWidgets::Screen screen = ScreenWidgets::MakeScreen(scene, "MainMenu", MENU_ORDER, UiColors::BACKGROUND);
    screen.root->AddComponent<MainMenuController>()->screenRect = screen.slide;
    Transform& content = *screen.content;

    PillarEmblem(scene, content);
    ScreenWidgets::Label(scene, content, "Title", "PILLAR", 172.0f, UiColors::TEXT, {{0.5f, 0.5f}, {0.0f, 170.0f}, {860.0f, 200.0f}});
    ScreenWidgets::Label(scene, content, "Tagline", "Turn the tower. Free every box.", 44.0f, UiColors::TEXT_MUTED,
                         {{0.5f, 0.5f}, {0.0f, 40.0f}, {860.0f, 70.0f}});

    ScreenWidgets::MakeButton(scene, content, "Play", {{0.5f, 0.5f}, {0.0f, -250.0f}, {560.0f, 180.0f}}, UiColors::PLAY,
                              ImageShape::RoundedRect, 90.0f, "PLAY", 84.0f, Call(navigation, &UIController::OnClickPlay));

    // Levels: three steps rising to the right.
    Transform& levels = RoundButton(scene, content, "Levels", -270.0f, "LEVELS", Call(navigation, &UIController::OnClickLevel));
    for (int i = 0; i < 3; ++i) {
        const float height = 22.0f + 18.0f * static_cast<float>(i);
        ScreenWidgets::Fill(ScreenWidgets::Widget(scene, levels, "Step",
                                                  {{0.5f, 0.5f}, {static_cast<float>(i - 1) * 24.0f, -28.0f}, {18.0f, height}, {0.5f, 0.0f}}),
                            UiColors::TEXT, ImageShape::RoundedRect, 4.0f);
    }
    // Skins: two boxes of different looks.
    Transform& skins = RoundButton(scene, content, "Skins", 0.0f, "SKINS", Call(navigation, &UIController::OnClickSkin));
    Square(scene, skins, "Back", {12.0f, 12.0f}, 52.0f, UiColors::GOLD);
    Square(scene, skins, "Front", {-12.0f, -12.0f}, 52.0f, UiColors::ACCENT);
    // Settings: a ring.
    Transform& settings = RoundButton(scene, content, "Settings", 270.0f, "SETTINGS", Call(navigation, &UIController::OnClickSetting));
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, settings, "Ring", {{0.5f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}}), UiColors::TEXT,
                        ImageShape::Circle);
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, settings, "Hole", {{0.5f, 0.5f}, {0.0f, 0.0f}, {34.0f, 34.0f}}), UiColors::PANEL,
                        ImageShape::Circle);
    return *screen.root;
}

// A way from the pause panel of the in-level display to the main menu.
void AddMenuButton(Scene& scene, UIController& navigation) {
    GameObject* panel = scene.Find("PausePanel", true);
    if (!panel) return;
    ScreenWidgets::MakeButton(scene, panel->transform(), "MenuButton", {{0.5f, 0.5f}, {0.0f, -360.0f}, {480.0f, 140.0f}},
                              UiColors::PANEL, ImageShape::RoundedRect, 70.0f, "MENU", 56.0f,
                              Call(navigation, &UIController::OnClickPause));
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
