/*
 * Decides whether a widget accepts input from its own state and from the groups above it.
 */
#include "engine/UISelectable.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"

bool UISelectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled() || gameObject().isDestroying()) return false;
    // Starts at the widget's own object; one enabled, non-interactable group anywhere up to the
    // root blocks it.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->enabled() && !group->interactable) return false;
        }
    }
    return true;
}
