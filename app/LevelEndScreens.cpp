#include "app/LevelEndScreens.h"

#include "ads/AdManager.h"
#include "app/OverlayWidgets.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "ui/PopupAdsError.h"
#include "ui/UILoseController.h"
#include "ui/UIWinController.h"

#include <functional>

using namespace Overlay;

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
