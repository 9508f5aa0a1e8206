#include "app/PlayDisplay.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Image.h"
#include "engine/ParticleEmitter.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "ui/CoinBar.h"
#include "ui/UIGameController.h"
#include "ui/UIGameOverPopup.h"
#include "ui/UIGamePlayController.h"

#include <string>

namespace {
constexpr int DISPLAY_SORTING_ORDER = 10;   // under the screens and popups
constexpr int POPUP_SORTING_ORDER = 500;
const glm::vec4 PANEL_COLOR{0.09f, 0.11f, 0.16f, 0.85f};
const glm::vec4 ACCENT_COLOR{1.0f, 0.82f, 0.25f, 1.0f};

RectTransform& Place(GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = *object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Text& Label(Scene& scene, const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 position, float fontSize,
            const std::string& text) {
    GameObject& object = scene.CreateObject(name, &parent);
    Place(object, anchor, position, {320.0f, fontSize * 1.4f});
    Text& label = *object.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    return label;
}

Button& RoundButton(Scene& scene, const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                    const char* caption) {
    GameObject& object = scene.CreateObject(name, &parent);
    Place(object, anchor, position, {140.0f, 140.0f});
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

// The rank bar: current rank at its left end, next rank at its right, the slider between.
void BuildRankBar(Scene& scene, Transform& parent, UIGamePlayController& display) {
    GameObject& bar = scene.CreateObject("RankBar", &parent);
    Place(bar, {0.5f, 1.0f}, {0.0f, -260.0f}, {560.0f, 36.0f});
    Image& track = *bar.AddComponent<Image>();
    track.color = glm::vec4(1.0f, 1.0f, 1.0f, 0.2f);
    track.shape = ImageShape::RoundedRect;
    track.cornerRadius = 18.0f;
    track.raycastTarget = false;
    Slider& slider = *bar.AddComponent<Slider>();
    slider.interactable = false;
    GameObject& fill = scene.CreateObject("Fill", &bar.transform());
    RectTransform& fillRect = *fill.AddComponent<RectTransform>();
    fillRect.Stretch();
    Image& fillImage = *fill.AddComponent<Image>();
    fillImage.color = ACCENT_COLOR;
    fillImage.shape = ImageShape::RoundedRect;
    fillImage.cornerRadius = 18.0f;
    fillImage.raycastTarget = false;
    slider.fillRect = &fillRect;
    slider.SetValueWithoutNotify(0.0f);
    display.sliderRank = &slider;
    display.currentRank = &Label(scene, "CurrentRank", bar.transform(), {0.0f, 0.5f}, {-70.0f, 0.0f}, 40.0f, "01");
    display.nextRank = &Label(scene, "NextRank", bar.transform(), {1.0f, 0.5f}, {70.0f, 0.0f}, 40.0f, "02");
}

// The pause panel over the play area with its resume button; shown by the pause button.
Button& BuildPausePanel(Scene& scene, Transform& parent, Button& pause) {
    GameObject& panel = scene.CreateObject("PausePanel", &parent);
    panel.AddComponent<RectTransform>()->Stretch();
    panel.AddComponent<Image>()->color = PANEL_COLOR;
    Label(scene, "PausedLabel", panel.transform(), {0.5f, 0.6f}, {0.0f, 0.0f}, 72.0f, "PAUSED");
    Button& resume = RoundButton(scene, "ResumeButton", panel.transform(), {0.5f, 0.45f}, {0.0f, 0.0f}, ">");
    panel.SetActive(false);
    const Ref<GameObject> shown(&panel);
    pause.onClick.Add([shown] {
        if (GameObject* object = shown.get()) object->SetActive(true);
    });
    resume.onClick.Add([shown] {
        if (GameObject* object = shown.get()) object->SetActive(false);
    });
    return resume;
}
}  // namespace

UIGamePlayController& BuildInLevelDisplay(Scene& scene, UIGameController& controls) {
    // Under the puzzle context, so it starts with the puzzle, once the profile is loaded.
    GameObject& canvas = CanvasObject(scene, "InLevelDisplay", DISPLAY_SORTING_ORDER, &controls.transform());
    Transform& root = canvas.transform();
    UIGamePlayController& display = *canvas.AddComponent<UIGamePlayController>();
    Label(scene, "LevelCaption", root, {0.5f, 1.0f}, {0.0f, -110.0f}, 36.0f, "LEVEL");
    display.txtLevel = &Label(scene, "LevelLabel", root, {0.5f, 1.0f}, {0.0f, -170.0f}, 64.0f, "1");
    Label(scene, "MovesCaption", root, {0.5f, 0.0f}, {0.0f, 230.0f}, 36.0f, "MOVES");
    display.txtNumberMoves = &Label(scene, "MovesLabel", root, {0.5f, 0.0f}, {0.0f, 160.0f}, 72.0f, "0");
    BuildRankBar(scene, root, display);

    GameObject& coins = scene.CreateObject("CoinBar", &root);
    Place(coins, {1.0f, 1.0f}, {-170.0f, -110.0f}, {240.0f, 80.0f});
    Image& coinBack = *coins.AddComponent<Image>();
    coinBack.color = PANEL_COLOR;
    coinBack.shape = ImageShape::RoundedRect;
    coinBack.cornerRadius = 40.0f;
    coinBack.raycastTarget = false;
    Text& coinLabel = Label(scene, "CoinLabel", coins.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, 44.0f, "0");
    coinLabel.color = ACCENT_COLOR;
    coins.AddComponent<CoinBar>()->lblCoin = &coinLabel;

    Button& pause = RoundButton(scene, "PauseButton", root, {0.0f, 1.0f}, {120.0f, -120.0f}, "II");
    Button& resume = BuildPausePanel(scene, root, pause);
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
    // Below the pillar and in front of it, thrown up past the camera's view of it.
    confetti.transform().SetPosition({0.0f, -8.0f, -6.0f});
    confetti.AddComponent<ParticleEmitter>()->playOnEnable = true;
    confetti.SetActive(false);
    return confetti;
}
