#include "app/PlayDisplay.h"

#include "app/ScreenWidgets.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/CoinBar.h"
#include "ui/HintGuide.h"
#include "ui/UIGameController.h"
#include "ui/UIGameOverPopup.h"
#include "ui/UIGamePlayController.h"

#include <string>

namespace {
constexpr int DISPLAY_SORTING_ORDER = 5;  // under the menus, the screens and popups
constexpr int POPUP_SORTING_ORDER = 500;
const glm::vec4 PANEL_COLOR{0.09f, 0.11f, 0.16f, 0.85f};
const glm::vec4 PAUSE_DIM{0.07f, 0.09f, 0.14f, 0.9f};

RectTransform& PlaceWidget(GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = *object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Text& Label(Scene& scene, const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 position, float fontSize,
            const std::string& text) {
    GameObject& object = scene.CreateObject(name, &parent);
    PlaceWidget(object, anchor, position, {320.0f, fontSize * 1.4f});
    Text& label = *object.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    return label;
}

Button& RoundButton(Scene& scene, const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 position, const char* caption) {
    GameObject& object = scene.CreateObject(name, &parent);
    PlaceWidget(object, anchor, position, {140.0f, 140.0f});
    Image& image = *object.AddComponent<Image>();
    image.shape = ImageShape::Circle;
    image.color = PANEL_COLOR;
    Button& button = *object.AddComponent<Button>();
    Text& label = Label(scene, "Caption", object.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, 48.0f, caption);
    label.gameObject().GetComponent<RectTransform>()->Stretch();
    return button;
}

GameObject& CanvasObject(Scene& scene, const char* name, int sortingOrder, Transform* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    object.AddComponent<Canvas>()->sortingOrder = sortingOrder;
    object.AddComponent<CanvasScaler>();
    return object;
}

// A caption over a value, as the top bar shows the level and the moves. The block's value label
// is returned; its caption is the block's first child.
Text& Counter(Scene& scene, Transform& parent, const char* captionName, const char* caption, const char* name, const Place& place,
              const glm::vec4& color, TextAlignment alignment) {
    GameObject& block = ScreenWidgets::Widget(scene, parent, std::string(name) + "Block", place);
    ScreenWidgets::Label(scene, block.transform(), captionName, caption, 34.0f, UiColors::TEXT_MUTED,
                         {{0.5f, 1.0f}, {0.0f, 0.0f}, {place.size.x, 44.0f}, {0.5f, 1.0f}}, alignment);
    return ScreenWidgets::Label(scene, block.transform(), name, "", 92.0f, color,
                                {{0.5f, 1.0f}, {0.0f, -44.0f}, {place.size.x, 100.0f}, {0.5f, 1.0f}}, alignment);
}

// A rank in a disc at one end of the rank bar.
Text& RankDisc(Scene& scene, Transform& parent, const char* name, float x, const glm::vec4& color, const char* text) {
    GameObject& disc = ScreenWidgets::Widget(scene, parent, std::string(name) + "Disc", {{0.5f, 0.5f}, {x, 0.0f}, {96.0f, 96.0f}});
    ScreenWidgets::Fill(disc, color, ImageShape::Circle);
    Text* label = ScreenWidgets::Stretched(scene, disc.transform(), name).AddComponent<Text>();
    label->text = text;
    label->fontSize = 40.0f;
    label->color = UiColors::TEXT;
    return *label;
}

// The rank bar, above the bottom 150 units that the banner takes on a phone: the current rank in
// a disc at its left end, the next rank at its right, the progress between under the word RANK.
void BuildRankBar(Scene& scene, Transform& parent, UIGamePlayController& display) {
    GameObject& rank = ScreenWidgets::Widget(scene, parent, "RankRow", {{0.5f, 0.0f}, {0.0f, 250.0f}, {760.0f, 96.0f}});
    display.currentRank = &RankDisc(scene, rank.transform(), "CurrentRank", -332.0f, UiColors::ACCENT, "01");
    display.nextRank = &RankDisc(scene, rank.transform(), "NextRank", 332.0f, UiColors::OVER_PILLAR, "02");
    // Its name over the bar, between the discs, so it does not read as the level's progress.
    ScreenWidgets::Label(scene, rank.transform(), "RankCaption", "RANK", 32.0f, UiColors::TEXT_MUTED,
                         {{0.5f, 0.5f}, {0.0f, 22.0f}, {300.0f, 40.0f}});
    GameObject& bar = ScreenWidgets::Widget(scene, rank.transform(), "RankBar", {{0.5f, 0.5f}, {0.0f, -14.0f}, {520.0f, 30.0f}});
    ScreenWidgets::Fill(bar, UiColors::TRACK, ImageShape::RoundedRect, 15.0f);
    Slider& slider = *bar.AddComponent<Slider>();
    slider.interactable = false;
    GameObject& fill = ScreenWidgets::Stretched(scene, bar.transform(), "Fill");
    ScreenWidgets::Fill(fill, UiColors::ACCENT, ImageShape::RoundedRect, 15.0f);
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.SetValueWithoutNotify(0.0f);
    display.sliderRank = &slider;
}

// The coins: a gold disc and the balance in a pill under the pause button.
void BuildCoinBar(Scene& scene, Transform& parent) {
    GameObject& coins =
        ScreenWidgets::Widget(scene, parent, "CoinBar", {{1.0f, 1.0f}, {-56.0f, -224.0f}, {220.0f, 76.0f}, {1.0f, 1.0f}});
    ScreenWidgets::Fill(coins, UiColors::OVER_PILLAR, ImageShape::RoundedRect, 38.0f);
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, coins.transform(), "Coin", {{0.0f, 0.5f}, {40.0f, 0.0f}, {48.0f, 48.0f}}),
                        UiColors::GOLD, ImageShape::Circle);
    Text& label = ScreenWidgets::Label(scene, coins.transform(), "CoinLabel", "0", 40.0f, UiColors::TEXT,
                                       {{1.0f, 0.5f}, {-24.0f, 0.0f}, {130.0f, 60.0f}, {1.0f, 0.5f}}, TextAlignment::MiddleRight);
    coins.AddComponent<CoinBar>()->lblCoin = &label;
}

// The hint button, left of the pause button: a light bulb over its price ("FREE", the coins, or
// "VIDEO", grey while no video is ready).
void BuildHintButton(Scene& scene, Transform& parent) {
    Button& hint = ScreenWidgets::MakeButton(scene, parent, "HintButton",
                                             {{1.0f, 1.0f}, {-228.0f, -64.0f}, {132.0f, 132.0f}, {1.0f, 1.0f}},
                                             UiColors::OVER_PILLAR, ImageShape::Circle, 0.0f, "", 0.0f, nullptr);
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, hint.transform(), "Bulb", {{0.5f, 0.5f}, {0.0f, 22.0f}, {50.0f, 50.0f}}),
                        UiColors::GOLD, ImageShape::Circle);
    ScreenWidgets::Fill(ScreenWidgets::Widget(scene, hint.transform(), "BulbBase", {{0.5f, 0.5f}, {0.0f, -10.0f}, {24.0f, 14.0f}}),
                        UiColors::TEXT_MUTED, ImageShape::RoundedRect, 4.0f);
    Text& price = ScreenWidgets::Label(scene, hint.transform(), "HintPrice", "FREE", 28.0f, UiColors::TEXT,
                                       {{0.5f, 0.5f}, {0.0f, -38.0f}, {120.0f, 36.0f}});
    HintGuide& guide = *hint.gameObject().AddComponent<HintGuide>();
    guide.button = &hint;
    guide.face = hint.gameObject().GetComponent<Image>();
    guide.price = &price;
    guide.liveColor = UiColors::OVER_PILLAR;
}

// The pause panel over the play area with its resume and restart buttons (the menu button comes
// with the navigation, under them); the pause buttons' controller shows it while the level is paused.
// In landscape the column closes up, so its last button stays over the banner.
Button& BuildPausePanel(Scene& scene, Transform& parent, UIGameController& controls, ShapeLayout& shape) {
    GameObject& panel = ScreenWidgets::Stretched(scene, parent, "PausePanel");
    ScreenWidgets::Fill(panel, PAUSE_DIM, ImageShape::Rect, 0.0f, true);
    Text& paused = ScreenWidgets::Label(scene, panel.transform(), "PausedLabel", "PAUSED", 120.0f, UiColors::TEXT,
                                        {{0.5f, 0.5f}, {0.0f, 260.0f}, {860.0f, 160.0f}});
    shape.Landscape(*paused.gameObject().GetComponent<RectTransform>(), {{0.5f, 0.5f}, {0.0f, 340.0f}, {860.0f, 160.0f}});
    Button& resume = ScreenWidgets::MakeButton(scene, panel.transform(), "ResumeButton",
                                               {{0.5f, 0.5f}, {0.0f, 0.0f}, {480.0f, 160.0f}}, UiColors::PLAY,
                                               ImageShape::RoundedRect, 80.0f, "RESUME", 64.0f, nullptr);
    shape.Landscape(*resume.gameObject().GetComponent<RectTransform>(), {{0.5f, 0.5f}, {0.0f, 165.0f}, {480.0f, 160.0f}});
    controls._restartGameButton = &ScreenWidgets::MakeButton(scene, panel.transform(), "PauseRestart",
                                                             {{0.5f, 0.5f}, {0.0f, -190.0f}, {480.0f, 140.0f}}, UiColors::ACCENT,
                                                             ImageShape::RoundedRect, 70.0f, "RESTART", 56.0f, nullptr);
    shape.Landscape(*controls._restartGameButton->gameObject().GetComponent<RectTransform>(),
                    {{0.5f, 0.5f}, {0.0f, -10.0f}, {480.0f, 140.0f}});
    // The level's recording as a download, where the platform offers files (the page); the game
    // shows it there.
    Button& replay = ScreenWidgets::MakeButton(scene, panel.transform(), "PauseReplay",
                                               {{0.5f, 0.5f}, {0.0f, -530.0f}, {480.0f, 120.0f}}, UiColors::PANEL,
                                               ImageShape::RoundedRect, 60.0f, "SAVE REPLAY", 44.0f, nullptr);
    shape.Landscape(*replay.gameObject().GetComponent<RectTransform>(), {{0.5f, 0.5f}, {520.0f, -180.0f}, {440.0f, 140.0f}});
    replay.gameObject().SetActive(false);
    panel.SetActive(false);
    controls.pausePanel = &panel;
    return resume;
}
}  // namespace

UIGamePlayController& BuildInLevelDisplay(Scene& scene, UIGameController& controls) {
    // Under the puzzle context, so it starts with the puzzle, once the profile is loaded.
    const ScreenWidgets::Screen screen =
        ScreenWidgets::MakeScreen(scene, "InLevelDisplay", DISPLAY_SORTING_ORDER, glm::vec4(0.0f), &controls.transform());
    // Phone-sized in landscape too: the reference turns with the screen, so the rank bar keeps
    // its place over the banner and the counters their size.
    screen.root->GetComponent<CanvasScaler>()->fitTurnedReference = true;
    Transform& root = *screen.content;
    ShapeLayout& shape = *screen.shape;
    UIGamePlayController& display = *screen.root->AddComponent<UIGamePlayController>();
    display.txtLevel = &Counter(scene, root, "LevelCaption", "LEVEL", "LevelLabel",
                                {{0.0f, 1.0f}, {56.0f, -56.0f}, {280.0f, 150.0f}, {0.0f, 1.0f}}, UiColors::TEXT,
                                TextAlignment::MiddleLeft);
    display.txtNumberMoves = &Counter(scene, root, "MovesCaption", "MOVES", "MovesLabel",
                                      {{0.5f, 1.0f}, {0.0f, -56.0f}, {300.0f, 150.0f}, {0.5f, 1.0f}}, UiColors::ACCENT,
                                      TextAlignment::MiddleCenter);
    BuildRankBar(scene, root, display);
    // In landscape the moves go under the level at the left, and the rank bar to the top's
    // middle, so the pillar has the screen's whole height between the sides.
    Transform& moves = *display.txtNumberMoves->transform().parent();
    shape.Landscape(*moves.gameObject().GetComponent<RectTransform>(),
                    {{0.0f, 1.0f}, {56.0f, -236.0f}, {300.0f, 150.0f}, {0.0f, 1.0f}});
    for (Transform* label : moves.children()) {
        if (Text* text = label->gameObject().GetComponent<Text>()) shape.LandscapeAlignment(*text, TextAlignment::MiddleLeft);
    }
    if (Transform* rank = root.Find("RankRow")) {
        shape.Landscape(*rank->gameObject().GetComponent<RectTransform>(), {{0.5f, 1.0f}, {0.0f, -104.0f}, {760.0f, 96.0f}});
    }
    BuildCoinBar(scene, root);

    Button& pause = ScreenWidgets::MakeButton(scene, root, "PauseButton",
                                              {{1.0f, 1.0f}, {-56.0f, -64.0f}, {132.0f, 132.0f}, {1.0f, 1.0f}},
                                              UiColors::OVER_PILLAR, ImageShape::Circle, 0.0f, "", 0.0f, nullptr);
    for (const float x : {-16.0f, 16.0f}) {
        ScreenWidgets::Fill(ScreenWidgets::Widget(scene, pause.transform(), "Bar", {{0.5f, 0.5f}, {x, 0.0f}, {18.0f, 54.0f}}),
                            UiColors::TEXT, ImageShape::RoundedRect, 5.0f);
    }
    BuildHintButton(scene, root);
    Button& resume = BuildPausePanel(scene, screen.slide->transform(), controls, shape);  // over the whole screen
    controls._pauseGameButton = &pause;
    controls._resumeGameButton = &resume;
    return display;
}

UIGameOverPopup& BuildGameOverPopup(Scene& scene) {
    GameObject& popup = CanvasObject(scene, "GameOverPopup", POPUP_SORTING_ORDER);
    popup.AddComponent<Image>()->color = PANEL_COLOR;
    Transform& root = popup.transform();
    Text& result = Label(scene, "GameOverText", root, {0.5f, 0.6f}, {0.0f, 0.0f}, 80.0f, "");
    Button& restart = RoundButton(scene, "GameOverRestartButton", root, {0.4f, 0.4f}, {0.0f, 0.0f}, "R");
    Button& next = RoundButton(scene, "GameOverNextButton", root, {0.6f, 0.4f}, {0.0f, 0.0f}, ">");
    Button& pause = RoundButton(scene, "GameOverPauseButton", root, {0.0f, 1.0f}, {120.0f, -120.0f}, "II");
    UIGameOverPopup& component = *popup.AddComponent<UIGameOverPopup>();
    component._gameOverText = &result;
    component._restartGameButton = &restart;
    component._nextGameButton = &next;
    component._pauseGameButton = &pause;
    popup.SetActive(false);
    return component;
}

GameObject& BuildConfetti(Scene& scene) {
    GameObject& confetti = scene.CreateObject("Confetti");
    // The game controller places it in front of the pillar at each win. A wide, fast cone, so
    // the winning tap answers with a burst that fills the view at once and then flutters down.
    ParticleEmitter& emitter = *confetti.AddComponent<ParticleEmitter>();
    emitter.playOnEnable = true;
    emitter.burstCount = 160;
    emitter.coneDegrees = 70.0f;
    emitter.speed = 14.0f;
    emitter.drag = 2.0f;
    confetti.SetActive(false);
    return confetti;
}
