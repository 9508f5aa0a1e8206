#pragma once
// The root of a UI tree. A canvas covers the whole screen (its own RectTransform, if any, is
// ignored); a CanvasScaler on the same object sets how many pixels one canvas unit takes.
// Canvases draw in increasing sortingOrder (equal orders: in the order they were created), so
// the highest order is on top and gets touches first. A canvas below another canvas is part of
// that canvas's tree: only the topmost canvas of a hierarchy is a root.
#include "engine/scene/ComponentRegistry.h"

class Canvas : public RegisteredComponent<Canvas> {
public:
    int sortingOrder = 0;
};
