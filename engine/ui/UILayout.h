#pragma once
// Widget layout: screen rectangles from RectTransform chains, canvases and their scalers.
//
// Screen space is in pixels with the origin at the lower-left corner of the screen, x to the
// right and y up (as mobile engines' screen space; touch sources that count y from the top flip
// it: y = screenHeight - yFromTop). Canvas units are pixels divided by the canvas scale factor.
// Every function takes the screen size in pixels; none keeps state between calls.
#include "engine/ui/UINode.h"
#include "engine/ui/UIRect.h"

#include <glm/glm.hpp>

#include <vector>

class Canvas;
class GameObject;
class RectTransform;
class Scene;

class UILayout {
public:
    // Pixels per canvas unit of this canvas: its CanvasScaler's factor, or 1 without one.
    static float ScaleFactor(const Canvas& canvas, const glm::vec2& screenSize);

    // Canvas units of the object's canvas in one point (1/160 inch) on this screen: how a size
    // a finger needs, given in points, is laid out. Under no canvas a unit is a pixel.
    static float UnitsPerPoint(const GameObject& object, const glm::vec2& screenSize);

    // The topmost canvas at or above the object, or null when it is not under a canvas.
    static Canvas* RootCanvas(const GameObject& object);

    // The object's rectangle on the screen. An object under no canvas is laid out against the
    // whole screen at one pixel per unit.
    static UIRect ScreenRect(const GameObject& object, const glm::vec2& screenSize);

    // The object's own width and height in its canvas units, before its and its ancestors'
    // local scales (the size its children are laid out in).
    static glm::vec2 RectSize(const GameObject& object, const glm::vec2& screenSize);

    // Moves the widget (changing anchoredPosition only) so that its pivot lands on this screen
    // point. Nothing happens when its parent's scale is zero.
    static void SetScreenPosition(RectTransform& rect, const glm::vec2& screenPoint, const glm::vec2& screenSize);

    // Every active object under the scene's enabled root canvases, in drawing order: canvases by
    // sortingOrder, and in each tree a parent before its children, children in sibling order.
    // So later nodes draw over earlier ones. Objects being destroyed are left out. `out` is
    // cleared and reused, so a caller that keeps it allocates nothing once it has grown.
    static void Collect(const Scene& scene, const glm::vec2& screenSize, std::vector<UINode>& out);
};
