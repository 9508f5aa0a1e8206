#pragma once
// Lays out the active children of its object in rows of `columns` cells, left to right and top
// to bottom, centred in the object's rectangle: each child's anchors and pivot go to the
// centre and its anchored position and size are set. It runs in LateUpdate, so children added
// during a frame are in place before that frame is drawn.
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class GridLayout final : public Component {
public:
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};  // between neighbouring cells
    int columns = 1;

    void Arrange();
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};
