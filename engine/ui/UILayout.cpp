/*
 * Computes where widgets lie on the screen. Place derives a child's frame from its parent's,
 * starting at the root canvas or, without one, at the bare screen. Queries about one object climb
 * its parents through FrameOf, while Collect walks down from each root and lists a node for every
 * visible object. Both go through Place and CanvasFrame, so a single query and the full list
 * agree. Nothing is cached: each call works from the current component values and the screen size
 * it is given.
 */
#include "engine/ui/UILayout.h"

#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISelectable.h"

#include <algorithm>

namespace {

// A widget's coordinate frame: its rectangle in its own units, relative to its pivot, and how
// those units map to the screen.
struct Frame {
    // The pivot is this rectangle's zero point, so a width of 100 with pivot 0.25 runs from -25 to
    // 75.
    UIRect local;
    glm::vec2 origin{0.0f};  // screen position of the pivot
    glm::vec2 scale{1.0f};   // pixels per unit
};

// A 1080 by 1920 screen at factor 2 gives 540 by 960 units, with the pivot at pixel (540, 960).
// The factor is a divisor and must not be zero.
Frame CanvasFrame(float scaleFactor, const glm::vec2& screenSize) {
    const glm::vec2 size = screenSize / scaleFactor;
    return {{-0.5f * size, 0.5f * size}, 0.5f * screenSize, glm::vec2(scaleFactor)};
}

// The whole screen at one pixel per unit, for objects under no canvas.
Frame ScreenFrame(const glm::vec2& screenSize) { return CanvasFrame(1.0f, screenSize); }

// Anchor points in the parent's units for this rect; an object without a RectTransform spans
// its parent with its pivot in the middle.
struct Anchoring {
    glm::vec2 low;
    glm::vec2 high;
    glm::vec2 pivot;
};
Anchoring Anchor(const Frame& parent, const RectTransform* rect) {
    const glm::vec2 size = parent.local.size();
    if (!rect) return {parent.local.min, parent.local.max, glm::vec2(0.5f)};
    // The parent's rectangle is measured from its own pivot, so the fractions count from its
    // lower-left corner, not from zero.
    return {parent.local.min + rect->anchorMin * size, parent.local.min + rect->anchorMax * size, rect->pivot};
}

Frame Place(const Frame& parent, const RectTransform* rect, const glm::vec3& localScale) {
    const Anchoring anchors = Anchor(parent, rect);
    glm::vec2 size = anchors.high - anchors.low;
    // Taken before sizeDelta is added, because the reference point lies between the anchors and
    // not inside the final rectangle. In a parent spanning -200 to 200, anchors 0 and 1, pivot 0.5
    // and sizeDelta -40 give a width of 360 with the pivot still at 0.
    glm::vec2 pivotAt = anchors.low + size * anchors.pivot;
    if (rect) {
        size += rect->sizeDelta;
        pivotAt += rect->anchoredPosition;
    }
    Frame frame;
    frame.local = {-anchors.pivot * size, (glm::vec2(1.0f) - anchors.pivot) * size};
    frame.origin = parent.origin + parent.scale * pivotAt;
    // The object's own scale enters only here, after the origin was placed with the parent's
    // scale. The pivot therefore stays put while the widget and its children grow around it.
    frame.scale = parent.scale * glm::vec2(localScale);
    return frame;
}

UIRect OnScreen(const Frame& frame) {
    const glm::vec2 a = frame.origin + frame.scale * frame.local.min;
    const glm::vec2 b = frame.origin + frame.scale * frame.local.max;
    // A negative scale swaps the corners, so they are sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

// Recurses up to the root canvas, or to the top of the hierarchy when root is null. A canvas
// nested below the root is placed like an ordinary widget.
Frame FrameOf(const GameObject& object, const Canvas* root, const glm::vec2& screenSize) {
    if (root && &root->gameObject() == &object) return CanvasFrame(UILayout::ScaleFactor(*root, screenSize), screenSize);
    const Transform* parent = object.transform().parent();
    const Frame parentFrame = parent ? FrameOf(parent->gameObject(), root, screenSize) : ScreenFrame(screenSize);
    return Place(parentFrame, object.GetComponent<RectTransform>(), object.transform().localScale());
}

bool Visible(const GameObject& object) { return object.activeInHierarchy() && !object.isDestroying(); }

// What a node hands down to its children.
struct Inherited {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Adds the object before its children, so a parent's index is lower than its children's and later
// nodes draw over earlier ones. The caller has already checked that the object is visible.
// Inherited comes by value: a group found here affects this object and its subtree but not its
// siblings.
void Walk(GameObject& object, const Frame* parentFrame, Canvas& canvas, int parentIndex, Inherited inherited,
          const glm::vec2& screenSize, std::vector<UINode>& out) {
    UINode node;
    node.object = &object;
    node.canvas = &canvas;
    node.parent = parentIndex;
    for (const auto& component : object.components()) {
        Component* c = component.get();
        // The first component of each kind is kept, whereas all enabled groups on the object
        // combine.
        if (!node.rectTransform) node.rectTransform = dynamic_cast<const RectTransform*>(c);
        if (!node.image) node.image = dynamic_cast<Image*>(c);
        if (!node.text) node.text = dynamic_cast<Text*>(c);
        if (!node.selectable) node.selectable = dynamic_cast<UISelectable*>(c);
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c); group && group->enabled()) {
            // A group at 0.5 inside another at 0.5 leaves 0.25.
            inherited.alpha *= group->alpha;
            inherited.interactable = inherited.interactable && group->interactable;
            inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
        }
    }
    // A null parent frame marks the root canvas, which ignores its own RectTransform.
    const Frame frame = parentFrame ? Place(*parentFrame, node.rectTransform, object.transform().localScale())
                                    : CanvasFrame(UILayout::ScaleFactor(canvas, screenSize), screenSize);
    node.rect = OnScreen(frame);
    node.pivot = frame.origin;
    node.scale = frame.scale;
    node.alpha = inherited.alpha;
    node.interactable = inherited.interactable;
    node.blocksRaycasts = inherited.blocksRaycasts;
    out.push_back(node);
    // Children get an index because a pointer into the vector would dangle once it grows.
    const int index = static_cast<int>(out.size()) - 1;
    for (Transform* child : object.transform().children()) {
        if (Visible(child->gameObject())) Walk(child->gameObject(), &frame, canvas, index, inherited, screenSize, out);
    }
}

}  // namespace

namespace {
float PixelsPerPoint(const Scene& scene) {
    const Screen* screen = scene.GetService<Screen>();
    // Without a Screen service a point counts as one pixel.
    return screen ? screen->pixelsPerPoint() : 1.0f;
}
}  // namespace

float UILayout::ScaleFactor(const Canvas& canvas, const glm::vec2& screenSize) {
    const auto* scaler = canvas.gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor(screenSize, PixelsPerPoint(canvas.scene())) : 1.0f;
}

float UILayout::UnitsPerPoint(const GameObject& object, const glm::vec2& screenSize) {
    const Canvas* canvas = RootCanvas(object);
    const float pixelsPerUnit = canvas ? ScaleFactor(*canvas, screenSize) : 1.0f;
    // At 3 pixels a point and 1.5 pixels a unit, a point is 2 units.
    return PixelsPerPoint(object.scene()) / pixelsPerUnit;
}

Canvas* UILayout::RootCanvas(const GameObject& object) {
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        // Climbing on after a match lets the topmost canvas win; the object itself counts too.
        if (Canvas* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

UIRect UILayout::ScreenRect(const GameObject& object, const glm::vec2& screenSize) {
    return OnScreen(FrameOf(object, RootCanvas(object), screenSize));
}

glm::vec2 UILayout::RectSize(const GameObject& object, const glm::vec2& screenSize) {
    // The size is in the object's own units, before its localScale and the canvas factor.
    return FrameOf(object, RootCanvas(object), screenSize).local.size();
}

void UILayout::SetScreenPosition(RectTransform& rect, const glm::vec2& screenPoint, const glm::vec2& screenSize) {
    const GameObject& object = rect.gameObject();
    const Canvas* root = RootCanvas(object);
    if (root && &root->gameObject() == &object) return;  // a canvas always covers the screen
    const Transform* parent = object.transform().parent();
    const Frame parentFrame = parent ? FrameOf(parent->gameObject(), root, screenSize) : ScreenFrame(screenSize);
    // A parent scaled to zero on either axis cannot be divided by, so the position is left as it
    // was.
    if (parentFrame.scale.x == 0.0f || parentFrame.scale.y == 0.0f) return;
    const Anchoring anchors = Anchor(parentFrame, &rect);
    const glm::vec2 reference = anchors.low + (anchors.high - anchors.low) * anchors.pivot;
    // Solves the origin formula in Place for anchoredPosition. With the parent's origin at (540,
    // 960), scale 2 and a reference of zero, the point (640, 960) gives (50, 0).
    rect.anchoredPosition = (screenPoint - parentFrame.origin) / parentFrame.scale - reference;
}

void UILayout::Collect(const Scene& scene, const glm::vec2& screenSize, std::vector<UINode>& out) {
    out.clear();
    std::vector<Canvas*> roots;
    for (Canvas* canvas : ComponentRegistry<Canvas>::Items(scene)) {
        const GameObject& object = canvas->gameObject();
        // A nested canvas is skipped because the walk from its root reaches it; listing it here
        // would add its subtree twice.
        if (Visible(object) && RootCanvas(object) == canvas) roots.push_back(canvas);
    }
    // Ties in sorting order draw in the order the canvases were made, as in the scene's list.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // std::sort does not keep the order of equal elements, so ties need this explicit rule.
        return a->gameObject().creationOrder() < b->gameObject().creationOrder();
    });
    for (Canvas* canvas : roots) Walk(canvas->gameObject(), nullptr, *canvas, -1, Inherited{}, screenSize, out);
}
