#pragma once
// Routes touches to the widgets of a scene's canvases, as a scene service:
//   scene.AddService<UIEventSystem>(scene).SetScreenSize({width, height});
//
// Positions are screen pixels, origin at the lower-left corner (see UILayout.h). Each touch is
// fed as PointerDown, any number of PointerMove, then PointerUp or PointerCancel, by its id.
//
// A touch lands on the topmost raycast target under it: the enabled Image or Text with
// raycastTarget set (or a Button, Toggle or Slider without a graphic of its own) that draws last
// among active objects, on the canvas of highest sortingOrder. Subtrees under a CanvasGroup that
// does not block raycasts, or whose alpha is 0 while not interactable, are passed through. The
// touch then belongs to the nearest Button, Toggle or Slider on that object or above it; a
// non-interactable one still catches the touch and does nothing with it.
//   Button  pressed while the finger is down on it and over it; onClick when it lifts over it
//   Toggle  the same, and flips isOn when it lifts over it
//   Slider  the value follows the finger across the slider from the moment it goes down
// Interactability is checked again when the finger lifts: a button disabled meanwhile does not
// click.
#include "engine/scene/GameObject.h"
#include "engine/ui/UINode.h"
#include "engine/ui/UISelectable.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

class Scene;

enum class UIClickResult { Clicked, NotFound, Inactive, NoWidget, NotInteractable, OffScreen, Covered };

class UIEventSystem {
public:
    explicit UIEventSystem(Scene& scene) : _scene(&scene) {}

    void SetScreenSize(const glm::vec2& screenSize) { _screenSize = screenSize; }
    const glm::vec2& screenSize() const { return _screenSize; }

    // True when a widget catches the touch; such a touch must not reach the 3D scene.
    bool PointerDown(int pointerId, const glm::vec2& screenPos);
    void PointerMove(int pointerId, const glm::vec2& screenPos);
    void PointerUp(int pointerId, const glm::vec2& screenPos);
    // The touch ends without clicking anything (the platform took it away).
    void PointerCancel(int pointerId);

    // True when a widget would catch a touch at this point.
    bool IsPointerOverUI(const glm::vec2& screenPos);
    // True while the touch with this id, which went down on a widget, is held.
    bool IsPointerCaptured(int pointerId) const;

    // The object whose raycast target is topmost at this point, and the selectable it belongs
    // to (null when it belongs to none, e.g. a panel's background).
    struct Hit {
        GameObject* target = nullptr;
        UISelectable* selectable = nullptr;
    };
    Hit Raycast(const glm::vec2& screenPos);

    // What a finger touching the centre of the Button or Toggle on an object would meet: Clicked
    // when the touch would reach that widget and it is interactable; OffScreen when the centre
    // lies off the screen; Covered when another object takes the touch there (`taker`, null when
    // nothing does).
    struct Reach {
        UIClickResult result = UIClickResult::NotFound;
        glm::vec2 point{0.0f};        // the centre, screen pixels
        GameObject* taker = nullptr;  // the topmost raycast target at that point
    };
    Reach ReachOf(GameObject& object);
    // ReachOf the first active object of this name that carries a Button or Toggle.
    Reach ReachByName(std::string_view name);
    // Touches the centre of the first active object of this name that carries a Button or Toggle,
    // as a finger would (down, then up at the same point), when that touch reaches it.
    Reach PressByName(std::string_view name);
    // The objects with a Button or Toggle that a finger reaches now, in drawing order.
    std::vector<GameObject*> ReachableButtons();

    // Clicks the Button (or flips the Toggle) on this object directly, as a finger would: only
    // when the object is active, the widget interactable, its canvas enabled and no canvas group
    // above it lets touches through. Whatever lies on top of it is not considered.
    static UIClickResult Click(GameObject& object);
    // Clicks on the first active object of this name that carries a Button or Toggle.
    static UIClickResult ClickByName(Scene& scene, std::string_view name);
    // A short English reason, for the headless runner's answers.
    static const char* Describe(UIClickResult result);

private:
    struct Pointer {
        int id = 0;
        Ref<UISelectable> target;  // where it went down; empty when that caught nothing
        bool over = false;         // currently over its target
    };

    Pointer* FindPointer(int pointerId);
    void Release(int pointerId, const glm::vec2* liftedAt);
    void DragSlider(UISelectable& target, const glm::vec2& screenPos);
    void RefreshPressed(UISelectable* selectable);

    Scene* _scene;
    glm::vec2 _screenSize{1080.0f, 1920.0f};
    std::vector<Pointer> _pointers;
    std::vector<UINode> _nodes;   // reused by every raycast
    std::vector<UINode> _listed;  // reused by ReachableButtons
};
