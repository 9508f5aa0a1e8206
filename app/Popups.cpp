/*
 * Builds three popups as object trees under a given canvas and returns the root of each. Each
 * builder puts the popup's controller on the root first, because the button callbacks capture that
 * pointer and the controller's fields are then filled with the widgets made after it. The two
 * reward popups also register their widgets with a LevelEndLayout, while the rating popup gives
 * each row a second placement for landscape through ShapeLayout. Nothing here reacts to play: taps
 * go straight to the controllers' methods.
 */
#include "app/Popups.h"

#include "app/OverlayWidgets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "ui/PopupGoldBoxController.h"
#include "ui/PopupRankUpController.h"
#include "ui/LevelEndLayout.h"
#include "ui/RatingPopup.h"
#include "ui/ShapeLayout.h"

#include <string>

using namespace Overlay;

namespace {
constexpr int STAR_COUNT = 5;
const glm::vec4 GOLD_DARK(0.78f, 0.55f, 0.10f, 1.0f);
const glm::vec4 STAR_OFF(0.32f, 0.35f, 0.44f, 1.0f);

// Adds no RectTransform itself, so callers that fetch one from the returned image's object rely on
// PlaceAt having supplied it.
Image& Shape(Scene& scene, GameObject& parent, const char* name, float height, glm::vec2 size, glm::vec4 color, ImageShape shape,
             float cornerRadius = 0.0f) {
    GameObject& object = scene.CreateObject(name, &parent.transform());
    PlaceAt(object, height, size);
    Image* image = object.AddComponent<Image>();
    image->color = color;
    image->shape = shape;
    image->cornerRadius = cornerRadius;
    // Decoration must not take the touch from a button beneath it.
    image->raycastTarget = false;
    return *image;
}

// A shape filling its parent, inset by `inset` on every side.
void Inset(Scene& scene, GameObject& parent, const char* name, float inset, glm::vec4 color, ImageShape shape,
           float cornerRadius = 0.0f) {
    GameObject& object = scene.CreateObject(name, &parent.transform());
    RectTransform* rect = object.AddComponent<RectTransform>();
    rect->Stretch();
    // On a stretched rect the size is relative to the parent, so the inset counts twice, once per
    // side: 26 inside the 170 badge leaves a star 118 across.
    rect->sizeDelta = glm::vec2(-2.0f * inset);
    Image* image = object.AddComponent<Image>();
    image->color = color;
    image->shape = shape;
    image->cornerRadius = cornerRadius;
    image->raycastTarget = false;
}
}  // namespace

GameObject& BuildPopupRankUp(Scene& scene, GameObject& canvas) {
    GameObject& root = ScreenRoot(scene, canvas, "PopupRankUp");
    CanvasGroup* group = root.AddComponent<CanvasGroup>();
    PopupRankUpController* popup = root.AddComponent<PopupRankUpController>();
    popup->canvasGroup = group;
    Text& title = Label(scene, root, "RankUpTitle", "RANK UP!", 0.87f, 96.0f, WHITE);
    Image& badge = Shape(scene, root, "RankUpBadge", 0.79f, {170.0f, 170.0f}, GOLD, ImageShape::Circle);
    Inset(scene, badge.gameObject(), "RankUpStar", 26.0f, WHITE, ImageShape::Star);
    // Starts empty; the controller holds the label through lblRank to give it its text.
    popup->lblRank = &Label(scene, root, "RankUpRank", "", 0.725f, 60.0f, GOLD);
    popup->buttonClose = &ButtonAt(scene, root, "RankUpClose", "CONTINUE", 0.185f, BLUE, [popup] { popup->OnClose(); });
    popup->buttonClose->SetActive(false);
    popup->backButton = popup->buttonClose;  // so back too waits for the second
    // Laid out around the medium rectangle as the level-end screens are.
    LevelEndLayout& layout = *root.AddComponent<LevelEndLayout>();
    layout.AddLabel(title);
    layout.AddFigure(*badge.gameObject().GetComponent<RectTransform>());
    layout.AddLabel(*popup->lblRank);
    layout.AddButton(*popup->buttonClose->GetComponent<RectTransform>());
    return root;
}

GameObject& BuildPopupGoldBox(Scene& scene, GameObject& canvas) {
    GameObject& root = ScreenRoot(scene, canvas, "PopupGoldBox");
    CanvasGroup* group = root.AddComponent<CanvasGroup>();
    PopupGoldBoxController* popup = root.AddComponent<PopupGoldBoxController>();
    popup->canvasGroup = group;
    Text& title = Label(scene, root, "GoldBoxTitle", "GOLD BOX!", 0.87f, 96.0f, WHITE);
    Image& box = Shape(scene, root, "GoldBoxIcon", 0.79f, {160.0f, 160.0f}, GOLD_DARK, ImageShape::RoundedRect, 34.0f);
    Inset(scene, box.gameObject(), "GoldBoxFace", 14.0f, GOLD, ImageShape::RoundedRect, 24.0f);
    // The amounts here and on both buttons are fixed text, not read from the controller, so a
    // changed reward needs these strings changed too.
    Text& coins = Label(scene, root, "GoldBoxCoins", "+25 COINS", 0.725f, 60.0f, GOLD);
    GameObject& reward =
        ButtonAt(scene, root, "GoldBoxReward", "WATCH AD  +50", 0.255f, GREEN, [popup] { popup->OnClickReward(); });
    GameObject& claim = ButtonAt(scene, root, "GoldBoxClose", "CLAIM +25", 0.185f, BLUE, [popup] { popup->OnClose(); });
    // Back stands for the plain claim, never for the video.
    popup->backButton = &claim;
    LevelEndLayout& layout = *root.AddComponent<LevelEndLayout>();
    layout.AddLabel(title);
    layout.AddFigure(*box.gameObject().GetComponent<RectTransform>());
    layout.AddLabel(coins);
    layout.AddButton(*reward.GetComponent<RectTransform>());
    layout.AddButton(*claim.GetComponent<RectTransform>());
    return root;
}

GameObject& BuildPopupRating(Scene& scene, GameObject& canvas, const std::string& storeUrl) {
    GameObject& root = ScreenRoot(scene, canvas, "PopupRating");
    RatingPopup* popup = root.AddComponent<RatingPopup>();
    popup->storeUrl = storeUrl;
    // Sideways the rows spread over the screen's height, above the banner.
    ShapeLayout& shape = *root.AddComponent<ShapeLayout>();
    // Copies the widget's current position and size and changes only the anchor height, so call it
    // after both are final. The rows keep their order but spread out: title to close button runs
    // 0.62 to 0.4 upright and 0.86 to 0.352 sideways.
    const auto sideways = [&shape](GameObject& widget, float height) {
        RectTransform& rect = *widget.GetComponent<RectTransform>();
        shape.Landscape(rect, {{0.5f, height}, rect.anchoredPosition, rect.sizeDelta});
    };
    sideways(Label(scene, root, "RatingTitle", "ENJOYING PILLAR?", 0.62f, 80.0f, WHITE).gameObject(), 0.86f);
    sideways(Label(scene, root, "RatingText", "Tap a star to rate the game", 0.575f, 46.0f, WHITE).gameObject(), 0.75f);
    for (int i = 1; i <= STAR_COUNT; ++i) {
        const std::string name = "RatingStar" + std::to_string(i);
        // The number is captured by value, since the loop variable is gone by the time a star is
        // tapped.
        GameObject& star = ButtonAt(scene, root, name.c_str(), "", 0.5f, STAR_OFF, [popup, i] { popup->OnClickStar(i); });
        RectTransform* rect = star.GetComponent<RectTransform>();
        rect->sizeDelta = {150.0f, 150.0f};
        // Star 3 is the middle of five, so the centres run from -350 to 350 with gaps of 25
        // between stars 150 wide. Another STAR_COUNT needs another middle here.
        rect->anchoredPosition.x = static_cast<float>(i - 3) * 175.0f;
        star.GetComponent<Image>()->shape = ImageShape::Star;
        sideways(star, 0.574f);
        GameObject& lit = scene.CreateObject(name + "Lit", &star.transform());
        lit.AddComponent<RectTransform>()->Stretch();
        Image* image = lit.AddComponent<Image>();
        image->color = GOLD;
        image->shape = ImageShape::Star;
        // The lit star covers its whole button, so it has to let the tap through.
        image->raycastTarget = false;
        lit.SetActive(false);
        // Added in star order, so star N sits at index N - 1.
        popup->stars.emplace_back(&lit);
    }
    GameObject& close = ButtonAt(scene, root, "RatingClose", "NOT NOW", 0.4f, GREY, [popup] { popup->HidePopup(); });
    sideways(close, 0.352f);
    popup->backButton = &close;
    return root;
}
