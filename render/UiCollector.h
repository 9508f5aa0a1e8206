#pragma once
// Turns the scene's widgets into the UI pass's draw items, each frame: every enabled Image and
// Text on an active object under an enabled canvas, in drawing order (UILayout::Collect), in
// screen pixels. Canvas units become pixels by each widget's scale, so sizes, corner radii and
// font sizes follow the canvas scaler. A canvas group's alpha fades its subtree; a held button
// is marked pressed. Reads the scene only. It keeps its buffers, so a steady UI allocates
// nothing once they have grown.
#include "engine/ui/UINode.h"
#include "render/UiDrawItem.h"

#include <glm/glm.hpp>

#include <vector>

class Scene;

class UiCollector {
public:
    void Collect(const Scene& scene, const glm::vec2& screenSize);
    const std::vector<UiDrawItem>& items() const { return _items; }

private:
    void AddImage(const UINode& node);
    void AddText(const UINode& node);

    std::vector<UINode> _nodes;
    std::vector<UiDrawItem> _items;
};
