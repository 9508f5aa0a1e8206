#pragma once
// One widget object as a layout walk sees it: its rectangle on the screen and what the canvas
// groups above it allow. UILayout::Collect lists them in drawing order.
#include "engine/ui/UIRect.h"

#include <glm/glm.hpp>

class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class UISelectable;

struct UINode {
    GameObject* object = nullptr;
    Canvas* canvas = nullptr;    // the root canvas of its tree
    int parent = -1;             // index of the parent's node; -1 for the canvas itself
    UIRect rect;                 // screen pixels, origin at the lower-left corner
    glm::vec2 pivot{0.0f};       // the pivot's screen position
    glm::vec2 scale{1.0f};       // pixels per canvas unit (canvas scale times local scales)
    float alpha = 1.0f;          // product of the enabled canvas groups' alphas
    bool interactable = true;    // every enabled canvas group on the way allows interaction
    bool blocksRaycasts = true;  // every enabled canvas group on the way lets touches land
    // The object's first component of each kind, or null (enabled or not: check before use).
    const RectTransform* rectTransform = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    UISelectable* selectable = nullptr;
};
