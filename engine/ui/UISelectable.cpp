/*
 * Decides whether a widget may respond now: its own flags are tested first, then its object and
 * each ancestor, where one enabled, non-interactable CanvasGroup is enough to refuse.
 */
#include "engine/ui/UISelectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

bool UISelectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled() || gameObject().isDestroying()) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->enabled() && !group->interactable) return false;
        }
    }
    return true;
}
