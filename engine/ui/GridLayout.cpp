/*
 * Collects the children that take part, then writes their anchors, pivot, size and position from
 * their index alone. Each run overwrites what was set on those fields by hand.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

void GridLayout::Arrange() {
    std::vector<RectTransform*> cells;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        if (!object.activeSelf() || object.isDestroying()) continue;
        if (RectTransform* rect = object.GetComponent<RectTransform>()) cells.push_back(rect);
    }
    if (cells.empty()) return;
    const int perRow = std::max(columns, 1);
    const int count = static_cast<int>(cells.size());
    const int rows = (count + perRow - 1) / perRow;
    // A single short row is centred on the cells it has; a short last row below full ones still
    // starts at the left.
    const int used = std::min(count, perRow);
    const glm::vec2 step = cellSize + spacing;
    // The centre of the first cell, so the whole block sits in the middle.
    const glm::vec2 first{-0.5f * step.x * static_cast<float>(used - 1), 0.5f * step.y * static_cast<float>(rows - 1)};
    for (int i = 0; i < count; ++i) {
        RectTransform& rect = *cells[static_cast<std::size_t>(i)];
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.5f);
        rect.sizeDelta = cellSize;
        // Five cells in 3 columns with a step of 100 start at (-100, 50), and index 4 lands at (0,
        // -50).
        rect.anchoredPosition = first +
                                glm::vec2(step.x * static_cast<float>(i % perRow), -step.y * static_cast<float>(i / perRow));
    }
}
