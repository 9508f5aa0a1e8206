/*
 * Turns touches into presses, clicks and slider drags by raycasting against a node list that
 * UILayout::Collect rebuilds in drawing order for each raycast. PointerDown records which widget a
 * finger holds, PointerMove updates that record, and Release, shared by lift and cancel, removes
 * it before a click is raised. RefreshPressed derives the pressed flag from the current records,
 * so it must run after they change. ReachOf asks what a finger would meet without pressing; the
 * static Click skips layout and raycasting.
 */
#include "engine/ui/UIEventSystem.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UILayout.h"

#include <algorithm>

namespace {

bool CatchesTouches(const UINode& node) {
    if (!node.blocksRaycasts || (node.alpha <= 0.0f && !node.interactable)) return false;
    // A graphic on the object decides alone: if it is disabled or has raycastTarget off, the
    // selectable beside it does not catch the touch in its place.
    if (node.image || node.text) {
        return (node.image && node.image->enabled() && node.image->raycastTarget) ||
               (node.text && node.text->enabled() && node.text->raycastTarget);
    }
    return node.selectable && node.selectable->enabled();
}

// Touches can land on the object: its canvas is enabled and no enabled canvas group above it
// lets them pass through.
bool ReachableByTouch(const GameObject& object) {
    if (const Canvas* canvas = UILayout::RootCanvas(object); canvas && !canvas->enabled()) return false;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->enabled() && !group->blocksRaycasts) return false;
        }
    }
    return true;
}

// The Button or Toggle on the object, or null.
UISelectable* PressableOf(GameObject& object) {
    if (auto* button = object.GetComponent<Button>()) return button;
    return object.GetComponent<Toggle>();
}

// A pointer id no platform finger uses: a press by name is a touch of its own.
constexpr int PRESS_POINTER = 1000;

}  // namespace

UIEventSystem::Hit UIEventSystem::Raycast(const glm::vec2& screenPos) {
    UILayout::Collect(*_scene, _screenSize, _nodes);
    // Later nodes draw on top, so walking backwards makes the first match the topmost one.
    for (std::size_t i = _nodes.size(); i-- > 0;) {
        const UINode& node = _nodes[i];
        if (!CatchesTouches(node) || !node.rect.Contains(screenPos)) continue;
        Hit hit{node.object, nullptr};
        // Climbs by parent index, -1 ending it at the root canvas. A disabled selectable is
        // skipped in favour of one higher up, but a non-interactable one is returned, so callers
        // must test IsInteractable themselves.
        for (int at = static_cast<int>(i); at >= 0 && !hit.selectable; at = _nodes[static_cast<std::size_t>(at)].parent) {
            UISelectable* selectable = _nodes[static_cast<std::size_t>(at)].selectable;
            if (selectable && selectable->enabled()) hit.selectable = selectable;
        }
        return hit;
    }
    return {};
}

bool UIEventSystem::IsPointerOverUI(const glm::vec2& screenPos) { return Raycast(screenPos).target != nullptr; }

bool UIEventSystem::IsPointerCaptured(int pointerId) const {
    return std::any_of(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.id == pointerId; });
}

UIEventSystem::Pointer* UIEventSystem::FindPointer(int pointerId) {
    for (Pointer& pointer : _pointers) {
        if (pointer.id == pointerId) return &pointer;
    }
    return nullptr;
}

bool UIEventSystem::PointerDown(int pointerId, const glm::vec2& screenPos) {
    if (FindPointer(pointerId)) Release(pointerId, nullptr);  // its lift was lost: forget it
    const Hit hit = Raycast(screenPos);
    if (!hit.target) return false;
    // A catch with no usable widget is still recorded, with an empty target: the finger stays
    // captured, so IsPointerCaptured holds for it until it lifts.
    UISelectable* target = hit.selectable && hit.selectable->IsInteractable() ? hit.selectable : nullptr;
    _pointers.push_back({pointerId, Ref<UISelectable>(target), true});
    if (target) {
        RefreshPressed(target);
        DragSlider(*target, screenPos);
    }
    return true;
}

void UIEventSystem::PointerMove(int pointerId, const glm::vec2& screenPos) {
    Pointer* pointer = FindPointer(pointerId);
    UISelectable* target = pointer ? pointer->target.get() : nullptr;
    if (!target) return;
    if (dynamic_cast<Slider*>(target)) {
        // A slider stays held while the finger drags, wherever it goes.
        DragSlider(*target, screenPos);
        return;
    }
    // Recomputed on every move, so sliding off clears this finger's press and sliding back on
    // restores it; the finger keeps its original target either way.
    pointer->over = Raycast(screenPos).selectable == target;
    RefreshPressed(target);
}

void UIEventSystem::PointerUp(int pointerId, const glm::vec2& screenPos) { Release(pointerId, &screenPos); }

void UIEventSystem::PointerCancel(int pointerId) { Release(pointerId, nullptr); }

void UIEventSystem::Release(int pointerId, const glm::vec2* liftedAt) {
    const auto found = std::find_if(_pointers.begin(), _pointers.end(), [&](const Pointer& p) { return p.id == pointerId; });
    if (found == _pointers.end()) return;
    // Copied out because erase destroys the record that found points to. Erasing first also means
    // a listener raised below no longer sees this pointer as captured.
    const Ref<UISelectable> held = found->target;
    _pointers.erase(found);
    UISelectable* target = held.get();
    if (!target) return;
    RefreshPressed(target);
    // A null liftedAt marks a cancel or a lost lift: the press is cleared above, and nothing is
    // clicked or dragged.
    if (!liftedAt || !target->IsInteractable()) return;
    if (dynamic_cast<Slider*>(target)) {
        DragSlider(*target, *liftedAt);
        return;
    }
    // Casts again at the lift point instead of reading `over`, which reflects only the last move;
    // the finger may lift elsewhere, or something may have covered the widget since.
    if (Raycast(*liftedAt).selectable != target) return;
    if (auto* button = dynamic_cast<Button*>(target)) {
        button->onClick.Raise();
    } else if (auto* toggle = dynamic_cast<Toggle*>(target)) {
        toggle->SetIsOn(!toggle->isOn());
    }
}

void UIEventSystem::DragSlider(UISelectable& target, const glm::vec2& screenPos) {
    auto* slider = dynamic_cast<Slider*>(&target);
    // PointerDown passes any selectable here, so one that is not a slider is ignored.
    // Interactability is tested on each call: a slider disabled in mid-drag stops following.
    if (!slider || !slider->IsInteractable()) return;
    const UIRect rect = UILayout::ScreenRect(slider->gameObject(), _screenSize);
    if (rect.width() <= 0.0f) return;
    // For a rectangle from x = 100 to 300, a touch at 250 gives 0.75; touches beyond the ends are
    // clamped by SetNormalizedValue.
    slider->SetNormalizedValue((screenPos.x - rect.min.x) / rect.width());
}

void UIEventSystem::RefreshPressed(UISelectable* selectable) {
    if (!selectable) return;
    // Asks all pointers, so with two fingers on one button lifting the first leaves it pressed. An
    // address match counts only while the reference is alive.
    selectable->_pressed = std::any_of(_pointers.begin(), _pointers.end(), [&](const Pointer& p) {
        return p.over && p.target.address() == selectable && p.target.alive();
    });
}

UIEventSystem::Reach UIEventSystem::ReachOf(GameObject& object) {
    Reach reach;
    if (!object.activeInHierarchy() || object.isDestroying()) {
        reach.result = UIClickResult::Inactive;
        return reach;
    }
    UISelectable* widget = PressableOf(object);
    if (!widget) {
        reach.result = UIClickResult::NoWidget;
        return reach;
    }
    reach.point = UILayout::ScreenRect(object, _screenSize).center();
    if (!UIRect{{0.0f, 0.0f}, _screenSize}.Contains(reach.point)) {
        reach.result = UIClickResult::OffScreen;
        return reach;
    }
    const Hit hit = Raycast(reach.point);
    reach.taker = hit.target;
    // The centre may be hit through a child such as a label; that still counts as long as the
    // nearest enabled selectable from there up is this widget.
    if (hit.selectable != widget) {
        reach.result = UIClickResult::Covered;
    } else if (!widget->IsInteractable()) {
        reach.result = UIClickResult::NotInteractable;
    } else {
        reach.result = UIClickResult::Clicked;
    }
    return reach;
}

UIEventSystem::Reach UIEventSystem::ReachByName(std::string_view name) {
    Reach reach;
    bool named = false;
    bool active = false;
    for (const auto& object : _scene->objects()) {
        if (object->name != name) continue;
        named = true;
        if (!object->activeInHierarchy() || object->isDestroying()) continue;
        active = true;
        if (!PressableOf(*object)) continue;
        // The first pressable match decides, even when it turns out covered; later objects of the
        // same name are not tried.
        return ReachOf(*object);
    }
    // Without a pressable match the most advanced failure wins: one active object without a widget
    // gives NoWidget even if others of that name are inactive.
    reach.result = !named ? UIClickResult::NotFound : active ? UIClickResult::NoWidget : UIClickResult::Inactive;
    return reach;
}

UIEventSystem::Reach UIEventSystem::PressByName(std::string_view name) {
    const Reach reach = ReachByName(name);
    if (reach.result == UIClickResult::Clicked) {
        PointerDown(PRESS_POINTER, reach.point);
        PointerUp(PRESS_POINTER, reach.point);
    }
    return reach;
}

std::vector<GameObject*> UIEventSystem::ReachableButtons() {
    // Raycasts gather their own nodes: the list walked here is a copy of its own.
    UILayout::Collect(*_scene, _screenSize, _listed);
    std::vector<GameObject*> reachable;
    for (const UINode& node : _listed) {
        if (!node.selectable || !PressableOf(*node.object)) continue;
        if (ReachOf(*node.object).result == UIClickResult::Clicked) reachable.push_back(node.object);
    }
    return reachable;
}

UIClickResult UIEventSystem::Click(GameObject& object) {
    if (!object.activeInHierarchy() || object.isDestroying()) return UIClickResult::Inactive;
    auto* button = object.GetComponent<Button>();
    auto* toggle = button ? nullptr : object.GetComponent<Toggle>();
    if (!button && !toggle) return UIClickResult::NoWidget;
    const UISelectable& widget = button ? static_cast<const UISelectable&>(*button) : *toggle;
    // With no node list here, canvas groups that let touches through have to be found by walking
    // up the ancestors.
    if (!widget.IsInteractable() || !ReachableByTouch(object)) return UIClickResult::NotInteractable;
    if (button) {
        button->onClick.Raise();
    } else {
        toggle->SetIsOn(!toggle->isOn());
    }
    return UIClickResult::Clicked;
}

UIClickResult UIEventSystem::ClickByName(Scene& scene, std::string_view name) {
    bool named = false;
    bool active = false;
    for (const auto& object : scene.objects()) {
        if (object->name != name) continue;
        named = true;
        if (!object->activeInHierarchy() || object->isDestroying()) continue;
        active = true;
        // Follows the same search order as ReachByName, but needs no instance or screen size, so
        // it cannot report OffScreen or Covered.
        if (object->GetComponent<Button>() || object->GetComponent<Toggle>()) return Click(*object);
    }
    if (!named) return UIClickResult::NotFound;
    return active ? UIClickResult::NoWidget : UIClickResult::Inactive;
}

const char* UIEventSystem::Describe(UIClickResult result) {
    switch (result) {
        case UIClickResult::Clicked: return "clicked";
        case UIClickResult::NotFound: return "no object has that name";
        case UIClickResult::Inactive: return "the object is not active";
        case UIClickResult::NoWidget: return "the object has no button or toggle";
        case UIClickResult::NotInteractable: return "the button is not interactable";
        case UIClickResult::OffScreen: return "its centre is off the screen";
        case UIClickResult::Covered: return "something else takes the touch at its centre";
    }
    return "unknown";
}
