/*
 * Builds the scene objects that simulated ads are drawn with: a full-screen ad with title,
 * countdown and close button, a canvas for ad views, and the banner or medium rectangle placed on
 * it. The ad view canvas has to exist before a rectangle can be built, and callers keep the
 * returned references for reuse. The full-screen root and the rectangles start inactive, so
 * building one puts nothing on screen.
 */
#include "sdk/SimulatedAdWidgets.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/FullScreenAdView.h"

#include <string>

namespace {
// Units of the ad views' canvas, three a point: the views keep their points on every screen.
constexpr glm::vec2 BANNER_SIZE{AdViewSize::BANNER_WIDTH, AdViewSize::BANNER_HEIGHT};
// At three units a point, the 300 points of width become 900 units.
constexpr glm::vec2 MREC_SIZE{AdViewSize::MREC_WIDTH, AdViewSize::MREC_HEIGHT};

// The pivot equals the anchor, so an object placed at an edge or corner lies inside it. The close
// button, with anchor (1, 1) and position (-40, -60), has its top right corner 40 units left of
// and 60 below the parent's. With both anchors at one point, sizeDelta is the actual size.
RectTransform& Place(GameObject& object, glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {}) {
    RectTransform* rect = object.AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = anchor;
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return *rect;
}

// As Place reuses the anchor for the pivot, a label is not centred on its anchor height. At 0.62 a
// label 120 high reaches 74.4 units below that point and 45.6 above it.
Text& Label(Scene& scene, GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 size, float fontSize, glm::vec4 color) {
    GameObject& object = scene.CreateObject(name, &parent.transform());
    Place(object, anchor, size);
    Text* text = object.AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = color;
    return *text;
}

// Takes its size from the parent, so the text follows a button or ad view of any size.
Text& StretchedLabel(Scene& scene, GameObject& parent, const char* name, const char* text, float fontSize, glm::vec4 color) {
    GameObject& object = scene.CreateObject(name, &parent.transform());
    object.AddComponent<RectTransform>()->Stretch();
    Text* label = object.AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    return *label;
}

// Heights run from 0 at the bottom to 1 at the top. A position without a case of its own is
// treated as centred.
glm::vec2 Anchor(AdViewPosition position) {
    switch (position) {
        case AdViewPosition::TopCenter: return {0.5f, 1.0f};
        case AdViewPosition::Centered: return {0.5f, 0.5f};
        case AdViewPosition::BottomCenter: return {0.5f, 0.0f};
    }
    return {0.5f, 0.5f};
}
}  // namespace

// The names are parameters because the mediation and the mobile ads SDK each build their own view,
// and the two must be told apart in one scene.
FullScreenAdView& BuildFullScreenAdView(Scene& scene, const char* name, const char* closeName) {
    GameObject& root = scene.CreateObject(name);
    root.SetActive(false);
    root.AddComponent<Canvas>()->sortingOrder = FULL_SCREEN_AD_SORTING_ORDER;
    root.AddComponent<CanvasScaler>()->fitTurnedReference = true;
    root.AddComponent<Image>()->color = glm::vec4(0.05f, 0.05f, 0.08f, 1.0f);  // covers and catches every touch
    FullScreenAdView* view = root.AddComponent<FullScreenAdView>();

    const glm::vec4 white(1.0f);
    view->titleLabel = &Label(scene, root, "AdTitle", {0.5f, 0.62f}, {1000.0f, 120.0f}, 64.0f, white);
    view->countdownLabel =
        &Label(scene, root, "AdCountdown", {0.5f, 0.5f}, {1000.0f, 100.0f}, 48.0f, glm::vec4(0.8f, 0.8f, 0.85f, 1.0f));
    Label(scene, root, "AdNotice", {0.5f, 0.38f}, {1000.0f, 80.0f}, 32.0f, glm::vec4(0.6f, 0.6f, 0.65f, 1.0f)).text = "Simulated ad";

    GameObject& close = scene.CreateObject(closeName, &root.transform());
    Place(close, {1.0f, 1.0f}, {220.0f, 110.0f}, {-40.0f, -60.0f});
    Image* closeImage = close.AddComponent<Image>();
    closeImage->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.2f);
    closeImage->shape = ImageShape::RoundedRect;
    closeImage->cornerRadius = 20.0f;
    Button* closeButton = close.AddComponent<Button>();
    // The plain pointer holds because the button sits under the object that carries the view, so
    // both go together.
    closeButton->onClick.Add([view] { view->Close(); });
    view->closeControl = &close;
    // The joined name is a temporary that ends with this statement, so CreateObject has to copy
    // it.
    view->closeLabel = &StretchedLabel(scene, close, (std::string(closeName) + "Label").c_str(), "Close", 40.0f, white);
    return *view;
}

GameObject& BuildAdViewsCanvas(Scene& scene) {
    GameObject& canvas = scene.CreateObject(AD_VIEWS_CANVAS_NAME);
    canvas.AddComponent<Canvas>()->sortingOrder = AD_VIEWS_SORTING_ORDER;
    canvas.AddComponent<CanvasScaler>()->unitsPerPoint = AdViewSize::UNITS_PER_POINT;
    return canvas;
}

// Stays inactive until RefreshView in the mediation finds it both shown and filled. Anchor and
// pivot together keep a bottom banner's lower edge on the canvas's lower edge.
GameObject& BuildAdViewRect(Scene& scene, GameObject& canvas, bool mediumRectangle, AdViewPosition position) {
    GameObject& view = scene.CreateObject(mediumRectangle ? "AdMrec" : "AdBanner", &canvas.transform());
    view.SetActive(false);
    Place(view, Anchor(position), mediumRectangle ? MREC_SIZE : BANNER_SIZE);
    Image* image = view.AddComponent<Image>();
    image->color = mediumRectangle ? glm::vec4(0.2f, 0.65f, 0.7f, 1.0f) : glm::vec4(0.95f, 0.75f, 0.2f, 1.0f);
    // One size for both labels: the medium rectangle's longer one (29 letters) then stays inside its 900 units.
    StretchedLabel(scene, view, "AdViewLabel", mediumRectangle ? "AD - MEDIUM RECTANGLE 300x250" : "AD - BANNER 320x50", 40.0f,
                   glm::vec4(0.05f, 0.05f, 0.05f, 1.0f));
    return view;
}
