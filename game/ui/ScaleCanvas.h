#pragma once
// Chooses whether the canvas scaler on its object follows the screen's width or its height,
// from the screen's aspect against a reference aspect (width, height). With a landscape
// reference, a screen longer than it follows the height; with a portrait reference, a screen
// longer than it follows the width; otherwise the scaler keeps the weight it was set up with.
// Decided when created and, with alwaysUpdate, every frame (a window that can be resized).
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class CanvasScaler;

class ScaleCanvas final : public Component {
public:
    glm::vec2 baseAspectRatio{16.0f, 9.0f};
    bool alwaysUpdate = false;

    void Awake() override;
    void Update() override;

    // The decision for a screen of this size.
    void Apply(const glm::vec2& screenSize);

private:
    void SetMatch(float weight);
    CanvasScaler* canvasScaler = nullptr;
};
