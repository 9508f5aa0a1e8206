#pragma once
// A button: onClick is raised when a finger that went down on it comes up over it, while it is
// interactable (see UIEventSystem), or when UIEventSystem::Click presses it directly.
#include "engine/core/Event.h"
#include "engine/ui/UISelectable.h"

class Button : public UISelectable {
public:
    Event<> onClick;
};
