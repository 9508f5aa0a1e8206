/*
 * Picks the scaler's match weight by comparing two aspect ratios. When neither case applies,
 * SetMatch is not called and the current weight stays.
 */
#include "ui/ScaleCanvas.h"

#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace {
glm::vec2 ScreenSize(const Scene& scene) {
    const Screen* screen = scene.GetService<Screen>();
    return screen ? screen->size() : glm::vec2(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
}
}  // namespace

void ScaleCanvas::Awake() { Apply(ScreenSize(scene())); }

void ScaleCanvas::Update() {
    if (alwaysUpdate) Apply(ScreenSize(scene()));
}

void ScaleCanvas::Apply(const glm::vec2& screenSize) {
    const float bx = baseAspectRatio.x;
    const float by = baseAspectRatio.y;
    const float longSide = std::max(screenSize.x, screenSize.y);
    const float shortSide = std::min(screenSize.x, screenSize.y);
    // Cross-multiplied to avoid dividing: for 16:9 and a 2400 by 1080 screen, 9 * 2400 = 21600
    // exceeds 16 * 1080 = 17280, so height decides. Using the long and short sides gives the same
    // answer when the screen is turned.
    if (bx > by && by * longSide > bx * shortSide) {
        SetMatch(1.0f);
    } else if (bx < by && by * shortSide < bx * longSide) {
        SetMatch(0.0f);
    }
}

void ScaleCanvas::SetMatch(float weight) {
    if (!canvasScaler) canvasScaler = gameObject().GetComponent<CanvasScaler>();
    if (canvasScaler) canvasScaler->matchWidthOrHeight = weight;
}
