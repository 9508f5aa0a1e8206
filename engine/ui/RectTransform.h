#pragma once
// Where a widget sits inside its parent's rectangle, in canvas units.
//
// The anchors are fractions of the parent's rectangle (0,0 lower left, 1,1 upper right). With
// both anchors at one point the widget has the fixed size sizeDelta; with anchors apart its size
// is the distance between the anchor points plus sizeDelta (so a negative sizeDelta insets it).
// anchoredPosition places the pivot relative to the anchor reference point (the point between
// the anchors, chosen by the pivot). The pivot is a fraction of the widget's own rectangle; the
// object's Transform localScale (x, y) scales the widget and its children about the pivot.
// Transform position and rotation are not used by UI layout.
//
// An object under a canvas without a RectTransform lays out as if stretched over its parent.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 pivot{0.5f, 0.5f};

    // Offsets of the lower-left and upper-right corners from their anchors. Setting one moves
    // that corner only.
    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
    void SetOffsetMin(const glm::vec2& offset);
    void SetOffsetMax(const glm::vec2& offset);

    // Anchors at the parent's corners and both offsets zero: covers the parent exactly.
    void Stretch();
};
