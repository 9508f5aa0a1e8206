#include "app/Screens.h"

#include "app/ScreenWidgets.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "ui/BaseUI.h"
#include "ui/MainMenuController.h"
#include "ui/UIController.h"

#include <functional>

namespace {
constexpr int IN_GAME_ORDER = 0;
constexpr int MENU_ORDER = 10;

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

// A caption over a value, as the top bar shows the level and the moves.
Text& Counter(Scene& scene, Transform& parent, const std::string& name, const std::string& caption, const Place& place,
              const glm::vec4& color, TextAlignment alignment) {
    GameObject& block = ScreenWidgets::Widget(scene, parent, name + "Block", place);
    ScreenWidgets::Label(scene, block.transform(), name + "Caption", caption, 34.0f, UiColors::TEXT_MUTED,
                         {{0.5f, 1.0f}, {0.0f, 0.0f}, {place.size.x, 44.0f}, {0.5f, 1.0f}}, alignment);
    return ScreenWidgets::Label(scene, block.transform(), name, "", 92.0f, color,
                                {{0.5f, 1.0f}, {0.0f, -44.0f}, {place.size.x, 100.0f}, {0.5f, 1.0f}}, alignment);
}

// A rank in a disc at one end of the rank bar.
Text& RankDisc(Scene& scene, Transform& parent, const std::string& name, float x, const glm::vec4& color) {
    GameObject& disc = ScreenWidgets::Widget(scene, parent, name + "Disc", {{0.5f, 0.5f}, {x, 0.0f}, {96.0f, 96.0f}});
    ScreenWidgets::Fill(disc, color, ImageShape::Circle);
    Text* label = ScreenWidgets::Stretched(scene, disc.transform(), name).AddComponent<Text>();
    label->fontSize = 40.0f;
    label->color = UiColors::TEXT;
    return *label;
}

GameObject& BuildInGame(Scene& scene, UIController& navigation, InGameWidgets& widgets) {
    const ScreenWidgets::Screen screen = ScreenWidgets::MakeScreen(scene, "InGame", IN_GAME_ORDER, glm::vec4(0.0f));
    screen.root->AddComponent<BaseUI>()->screenRect = screen.slide;
    Transform& content = *screen.content;

    widgets.txtLevel = &Counter(scene, content, "txtLevel", "LEVEL", {{0.0f, 1.0f}, {56.0f, -56.0f}, {280.0f, 150.0f}, {0.0f, 1.0f}},
                                UiColors::TEXT, TextAlignment::MiddleLeft);
    widgets.txtNumberMoves = &Counter(scene, content, "txtNumberMoves", "MOVES",
                                      {{0.5f, 1.0f}, {0.0f, -56.0f}, {300.0f, 150.0f}, {0.5f, 1.0f}}, UiColors::ACCENT,
                                      TextAlignment::MiddleCenter);

    Button& pause = ScreenWidgets::MakeButton(scene, content, "Pause", {{1.0f, 1.0f}, {-56.0f, -64.0f}, {132.0f, 132.0f}, {1.0f, 1.0f}},
                                              UiColors::OVER_PILLAR, ImageShape::Circle, 0.0f, "", 0.0f,
                                              Call(navigation, &UIController::OnClickPause));
    for (const float x : {-16.0f, 16.0f}) {
        ScreenWidgets::Fill(ScreenWidgets::Widget(scene, pause.transform(), "Bar", {{0.5f, 0.5f}, {x, 0.0f}, {18.0f, 54.0f}}),
                            UiColors::TEXT, ImageShape::RoundedRect, 5.0f);
    }

    // The rank bar sits above the bottom 150 units, which the banner takes.
    GameObject& rank = ScreenWidgets::Widget(scene, content, "RankBar", {{0.5f, 0.0f}, {0.0f, 250.0f}, {760.0f, 96.0f}});
    widgets.currentRank = &RankDisc(scene, rank.transform(), "currentRank", -332.0f, UiColors::ACCENT);
    widgets.nextRank = &RankDisc(scene, rank.transform(), "nextRank", 332.0f, UiColors::OVER_PILLAR);
    GameObject& bar = ScreenWidgets::Widget(scene, rank.transform(), "sliderRank", {{0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 30.0f}});
    ScreenWidgets::Fill(bar, UiColors::TRACK, ImageShape::RoundedRect, 15.0f);
    Slider* slider = bar.AddComponent<Slider>();
    slider->interactable = false;
    GameObject& fill = ScreenWidgets::Stretched(scene, bar.transform(), "Fill");
    ScreenWidgets::Fill(fill, UiColors::ACCENT, ImageShape::RoundedRect, 15.0f);
    slider->fillRect = fill.GetComponent<RectTransform>();
    slider->SetValueWithoutNotify(0.0f);
    widgets.sliderRank = slider;
    return *screen.root;
}
}  // namespace

Screens BuildNavigation(Scene& scene) {
    Screens screens;
    UIController& navigation = *scene.CreateObject("UIController").AddComponent<UIController>();
    screens.navigation = &navigation;

    GameObject& inGame = BuildInGame(scene, navigation, screens.inGame);
    navigation.ingame = &inGame;
    navigation.listUIShowing.emplace_back(&inGame);
    navigation.mainMenu = &BuildMainMenu(scene, navigation);
    navigation.win = scene.Find("UIWin", true);
    navigation.lose = scene.Find("UILose", true);
    return screens;
}
