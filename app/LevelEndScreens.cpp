#include "app/LevelEndScreens.h"

#include "ads/AdManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "ui/PopupAdsError.h"
#include "ui/UILoseController.h"
#include "ui/UIWinController.h"

#include <functional>

namespace {
const glm::vec4 DIM(0.0f, 0.0f, 0.0f, 0.72f);
const glm::vec4 WHITE(1.0f);
const glm::vec4 GOLD(1.0f, 0.82f, 0.25f, 1.0f);
const glm::vec4 GREEN(0.25f, 0.72f, 0.35f, 1.0f);
const glm::vec4 BLUE(0.22f, 0.5f, 0.9f, 1.0f);
const glm::vec4 GREY(0.4f, 0.42f, 0.48f, 1.0f);

// A widget at a height of the screen (0 bottom, 1 top), centred across it. On the 1920-unit
// reference screen the banner takes the bottom 150 units and the medium rectangle 585 to 1335.
RectTransform& PlaceAt(GameObject& object, float height, glm::vec2 size) {
    RectTransform* rect = object.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = glm::vec2(0.5f, height);
    rect->sizeDelta = size;
    return *rect;
}

Text& Label(Scene& scene, GameObject& parent, const char* name, const char* text, float height, float fontSize,
            glm::vec4 color) {
    GameObject& object = scene.CreateObject(name, &parent.transform());
    PlaceAt(object, height, {960.0f, fontSize * 1.6f});
    Text* label = object.AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return *label;
}

GameObject& ButtonAt(Scene& scene, GameObject& parent, const char* name, const char* text, float height,
                     glm::vec4 color, std::function<void()> onClick) {
    GameObject& object = scene.CreateObject(name, &parent.transform());
    PlaceAt(object, height, {640.0f, 120.0f});
    Image* image = object.AddComponent<Image>();
    image->color = color;
    image->shape = ImageShape::RoundedRect;
    image->cornerRadius = 36.0f;
    object.AddComponent<Button>()->onClick.Add(std::move(onClick));
    GameObject& caption = scene.CreateObject(std::string(name) + "Label", &object.transform());
    caption.AddComponent<RectTransform>()->Stretch();
    Text* label = caption.AddComponent<Text>();
    label->text = text;
    label->fontSize = 52.0f;
    return object;
}

// A full-screen panel that dims the play area and takes every touch on it.
GameObject& ScreenRoot(Scene& scene, GameObject& canvas, const char* name) {
    GameObject& root = scene.CreateObject(name, &canvas.transform());
    root.SetActive(false);
    root.AddComponent<RectTransform>()->Stretch();
    root.AddComponent<Image>()->color = DIM;
    return root;
}
}  // namespace

GameObject& BuildWinScreen(Scene& scene, GameObject& canvas) {
    GameObject& root = ScreenRoot(scene, canvas, "UIWin");
    UIWinController* win = root.AddComponent<UIWinController>();
    Label(scene, root, "WinTitle", "LEVEL COMPLETE!", 0.86f, 88.0f, WHITE);
    win->lblCoinReward = &Label(scene, root, "WinCoinReward", "+200", 0.79f, 64.0f, GOLD);
    win->lblXReward = &Label(scene, root, "WinXReward", "x2 WITH A VIDEO", 0.735f, 44.0f, GOLD);
    ButtonAt(scene, root, "WinReward", "WATCH AD  +400", 0.255f, GREEN, [win] { win->OnClickReward(); });
    ButtonAt(scene, root, "WinNext", "NEXT", 0.185f, BLUE, [win] { win->OnClickNext(); });
    ButtonAt(scene, root, "WinRetry", "RETRY", 0.115f, GREY, [win] { win->OnClickRetry(); });
    return root;
}

GameObject& BuildLoseScreen(Scene& scene, GameObject& canvas) {
    GameObject& root = ScreenRoot(scene, canvas, "UILose");
    UILoseController* lose = root.AddComponent<UILoseController>();
    Label(scene, root, "LoseTitle", "OUT OF MOVES", 0.86f, 88.0f, WHITE);
    lose->lblMove = &Label(scene, root, "LoseMoves", "", 0.76f, 56.0f, GOLD);
    ButtonAt(scene, root, "LoseReward", "WATCH AD", 0.255f, GREEN, [lose] { lose->OnClickReward(); });
    ButtonAt(scene, root, "LoseRetry", "RETRY", 0.185f, GREY, [lose] { lose->OnClickRetry(); });
    return root;
}

GameObject& BuildPopupAdsError(Scene& scene, GameObject& canvas) {
    GameObject& popup = scene.CreateObject(AdManager::ERROR_POPUP_NAME, &canvas.transform());
    popup.AddComponent<RectTransform>()->Stretch();
    GameObject& panel = scene.CreateObject("PopupErrorAdsPanel", &popup.transform());
    panel.SetActive(false);
    PlaceAt(panel, 0.5f, {880.0f, 260.0f});
    Image* image = panel.AddComponent<Image>();
    image->color = glm::vec4(0.12f, 0.13f, 0.18f, 0.95f);
    image->shape = ImageShape::RoundedRect;
    image->cornerRadius = 40.0f;
    image->raycastTarget = false;
    GameObject& message = scene.CreateObject("PopupErrorAdsText", &panel.transform());
    message.AddComponent<RectTransform>()->Stretch();
    Text* text = message.AddComponent<Text>();
    text->text = "No video available right now";
    text->fontSize = 44.0f;
    popup.AddComponent<PopupAdsError>()->root = &panel;
    return popup;
}
