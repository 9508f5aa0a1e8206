/*
 * Builds the object trees of the win screen, the lose screen and the popup for a missing video.
 * Each builder makes a root under the canvas and gives its controller pointers to the parts it
 * works with. On the two level-end screens, button clicks call that controller, and the finished
 * labels and buttons are handed to a LevelEndLayout on the same root. The functions keep no state
 * of their own, so calling a builder twice makes a second tree.
 */
#include "app/LevelEndScreens.h"

#include "ads/AdManager.h"
#include "app/OverlayWidgets.h"
#include "app/ScreenWidgets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/LevelEndLayout.h"
#include "ui/PopupAdsError.h"
#include "ui/UILoseController.h"
#include "ui/UIWinController.h"
#include "ui/VideoButton.h"

#include <functional>
#include <initializer_list>
#include <string>

using namespace Overlay;

namespace {
// The level-end screens hide the play area more than the popups do, so the menu and the display
// behind never show through their titles and buttons.
const glm::vec4 LEVEL_END_DIM(0.02f, 0.03f, 0.05f, 0.93f);

// Relies on ScreenRoot putting an Image on the root: the pointer is used without a check, and only
// its colour is replaced.
GameObject& LevelEndRoot(Scene& scene, GameObject& canvas, const char* name) {
    GameObject& root = ScreenRoot(scene, canvas, name);
    root.GetComponent<Image>()->color = LEVEL_END_DIM;
    return root;
}

// A rewarded-video button that greys itself while no video is ready.
GameObject& VideoButtonAt(Scene& scene, GameObject& root, const char* name, const char* text, std::function<void()> onClick) {
    // The height of 0.5 is a starting value shared by the level-end buttons; the screens pass them
    // on to LevelEndLayout through Lay.
    GameObject& button = ButtonAt(scene, root, name, text, 0.5f, GREEN, std::move(onClick));
    VideoButton* video = button.AddComponent<VideoButton>();
    video->background = button.GetComponent<Image>();
    video->liveColor = GREEN;
    // The caption is found by name: for "WinReward" it is the child "WinRewardLabel". This must
    // match the name ButtonAt gives; if it does not, no error appears and VideoButton simply gets
    // no caption.
    if (Transform* caption = button.transform().Find(std::string(name) + "Label")) {
        video->caption = caption->gameObject().GetComponent<Text>();
    }
    return button;
}

// A part of a drawing inside a widget, in fractions of it (0,0 lower left), so it scales with it.
RectTransform& Part(Scene& scene, Transform& parent, const char* name, glm::vec2 min, glm::vec2 max) {
    // The anchors carry the whole placement, so a part keeps its proportions when the layout
    // resizes the button.
    RectTransform& rect = *ScreenWidgets::Stretched(scene, parent, name).GetComponent<RectTransform>();
    rect.anchorMin = min;
    rect.anchorMax = max;
    return rect;
}

// SHARE: a round button with the share sign, an arrow rising out of a tray, in white.
GameObject& ShareButton(Scene& scene, GameObject& root, std::function<void()> onClick) {
    // As built 132 units across; the layout makes it as high as a row of buttons.
    Button& button = ScreenWidgets::MakeButton(scene, root.transform(), "Share", {{0.5f, 0.5f}, {0.0f, 0.0f}, {132.0f, 132.0f}},
                                               PURPLE, ImageShape::Circle, 0.0f, "\u2191", 64.0f, std::move(onClick));
    Transform& disc = button.gameObject().transform();
    // MakeButton's text child is looked up as "Caption", not by the "Label" suffix used for the
    // video buttons.
    if (Transform* arrow = disc.Find("Caption")) {
        RectTransform* rect = arrow->gameObject().GetComponent<RectTransform>();
        // The arrow's box starts at 0.32, the top edge of the tray's bottom bar, and reaches 0.86,
        // well above the sides, which end at 0.55.
        rect->anchorMin = {0.2f, 0.32f};
        rect->anchorMax = {0.8f, 0.86f};
    }
    struct Bar {
        const char* name;
        glm::vec2 min, max;
    };
    // The three bars share their outer edges (0.27, 0.73 and 0.25), so they join into a tray open
    // at the top. On the 132-unit disc each bar is 0.07 x 132 = 9.24 units thick, and the bottom
    // one is 0.46 x 132 = 60.72 long. Moving one edge means moving its neighbours.
    for (const Bar& bar :
         {Bar{"ShareTrayLeft", {0.27f, 0.25f}, {0.34f, 0.55f}}, Bar{"ShareTrayRight", {0.66f, 0.25f}, {0.73f, 0.55f}},
          Bar{"ShareTrayBottom", {0.27f, 0.25f}, {0.73f, 0.32f}}}) {
        ScreenWidgets::Fill(Part(scene, disc, bar.name, bar.min, bar.max).gameObject(), WHITE);
    }
    return button.gameObject();
}

// Labels and buttons are added in list order. Pointers are followed without a check, so every
// label must exist and every button must have a RectTransform.
void Lay(LevelEndLayout& layout, std::initializer_list<Text*> labels, std::initializer_list<GameObject*> buttons) {
    for (Text* label : labels) layout.AddLabel(*label);
    for (GameObject* button : buttons) layout.AddButton(*button->GetComponent<RectTransform>());
}
}  // namespace

GameObject& BuildWinScreen(Scene& scene, GameObject& canvas) {
    GameObject& root = LevelEndRoot(scene, canvas, "UIWin");
    // Added before the buttons because their click handlers capture this pointer. The controller
    // sits on the root that the buttons hang from.
    UIWinController* win = root.AddComponent<UIWinController>();
    Text& title = Label(scene, root, "WinTitle", "LEVEL COMPLETE!", 0.86f, 88.0f, WHITE);
    // The texts as built agree with each other: 200 coins, times 2 with a video, make the 400 on
    // the reward button. A change to one of them concerns all three.
    win->lblCoinReward = &Label(scene, root, "WinCoinReward", "+200", 0.79f, 64.0f, GOLD);
    win->lblXReward = &Label(scene, root, "WinXReward", "x2 WITH A VIDEO", 0.735f, 44.0f, GOLD);
    GameObject& reward = VideoButtonAt(scene, root, "WinReward", "WATCH AD  +400", [win] { win->OnClickReward(); });
    win->rewardButton = &reward;
    GameObject& next = ButtonAt(scene, root, "WinNext", "NEXT", 0.5f, BLUE, [win] { win->OnClickNext(); });
    GameObject& retry = ButtonAt(scene, root, "WinRetry", "RETRY", 0.5f, GREY, [win] { win->OnClickRetry(); });
    GameObject& share = ShareButton(scene, root, [win] { win->OnClickShare(); });
    LevelEndLayout& layout = *root.AddComponent<LevelEndLayout>();
    Lay(layout, {&title, win->lblCoinReward.get(), win->lblXReward.get()}, {&reward, &next, &retry});
    // Share is left out of Lay's button list and given to the layout separately, as it is a round
    // button beside the wide ones.
    layout.SetAside(*share.GetComponent<RectTransform>());
    return root;
}

GameObject& BuildLoseScreen(Scene& scene, GameObject& canvas) {
    GameObject& root = LevelEndRoot(scene, canvas, "UILose");
    UILoseController* lose = root.AddComponent<UILoseController>();
    Text& title = Label(scene, root, "LoseTitle", "OUT OF MOVES", 0.86f, 88.0f, WHITE);
    // Built empty; the controller holds the pointer through which the text can be set.
    lose->lblMove = &Label(scene, root, "LoseMoves", "", 0.76f, 56.0f, GOLD);
    GameObject& reward = VideoButtonAt(scene, root, "LoseReward", "WATCH AD", [lose] { lose->OnClickReward(); });
    lose->rewardButton = &reward;
    GameObject& retry = ButtonAt(scene, root, "LoseRetry", "RETRY", 0.5f, GREY, [lose] { lose->OnClickRetry(); });
    Lay(*root.AddComponent<LevelEndLayout>(), {&title, lose->lblMove.get()}, {&reward, &retry});
    return root;
}

GameObject& BuildPopupAdsError(Scene& scene, GameObject& canvas) {
    // The name comes from AdManager's constant, so a rename there carries over to this object.
    GameObject& popup = scene.CreateObject(AdManager::ERROR_POPUP_NAME, &canvas.transform());
    popup.AddComponent<RectTransform>()->Stretch();
    GameObject& panel = scene.CreateObject("PopupErrorAdsPanel", &popup.transform());
    // Only the inner panel starts hidden. The PopupAdsError component sits on the outer object,
    // which stays active, and reaches the panel through its `root`.
    panel.SetActive(false);
    PlaceAt(panel, 0.5f, PopupAdsError::DEFAULT_SIZE);
    Image* image = panel.AddComponent<Image>();
    image->color = glm::vec4(0.62f, 0.13f, 0.13f, 1.0f);  // white on it: about 7:1
    image->shape = ImageShape::RoundedRect;
    image->cornerRadius = 40.0f;
    // The panel's image is no target for touches, so it does not catch taps meant for what lies
    // behind it.
    image->raycastTarget = false;
    GameObject& message = scene.CreateObject("PopupErrorAdsText", &panel.transform());
    message.AddComponent<RectTransform>()->Stretch();
    Text* text = message.AddComponent<Text>();
    text->text = "No video available right now";
    text->fontSize = 44.0f;
    text->color = WHITE;
    popup.AddComponent<PopupAdsError>()->root = &panel;
    return popup;
}
