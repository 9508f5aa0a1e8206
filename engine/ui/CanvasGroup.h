#pragma once
// Fades and locks a whole subtree of widgets. Groups nest: alphas multiply, and interactable and
// blocksRaycasts hold only where every enabled group above allows them.
//   alpha           drawn opacity of the subtree (the renderer multiplies colours by it)
//   interactable    buttons, toggles and sliders of the subtree respond
//   blocksRaycasts  the subtree's widgets catch touches at all; when false, touches pass through
// A subtree whose combined alpha is 0 and which is not interactable also lets touches through:
// it can neither be seen nor used. A disabled CanvasGroup component has no effect.
#include "engine/scene/Component.h"

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
