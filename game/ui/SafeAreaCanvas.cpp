/*
 * Turns the screen's safe area, given in pixels, into offsets of a stretched panel. LateUpdate
 * compares the current size and area with the last ones applied and calls UpdateSafeArea only on a
 * difference. Without a Screen service both fall back to the default size, which gives no insets.
 */
#include "ui/SafeAreaCanvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

RectTransform* SafeAreaCanvas::PanelRect() {
    // Looked up on first use and kept; while none is found, each call looks again.
    if (!panelRect) panelRect = gameObject().GetComponent<RectTransform>();
    return panelRect;
}

ScreenRect SafeAreaCanvas::SafeArea() const {
    const Screen* screen = scene().GetService<Screen>();
    return screen ? screen->safeArea() : ScreenRect{{0.0f, 0.0f}, ScreenResolution()};
}

glm::vec2 SafeAreaCanvas::ScreenResolution() const {
    const Screen* screen = scene().GetService<Screen>();
    return screen ? screen->size() : glm::vec2(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT);
}

void SafeAreaCanvas::Start() { UpdateSafeArea(); }

void SafeAreaCanvas::LateUpdate() {
    const ScreenRect area = SafeArea();
    if (ScreenResolution() != _appliedResolution || area.min != _appliedArea.min || area.max != _appliedArea.max) {
        UpdateSafeArea();
    }
}

void SafeAreaCanvas::UpdateSafeArea() {
    RectTransform* panel = PanelRect();
    const glm::vec2 resolution = ScreenResolution();
    const ScreenRect area = SafeArea();
    // Recorded before the early return, so a missing panel or an empty screen is not retried every
    // frame, only after the next change.
    _appliedResolution = resolution;
    _appliedArea = area;
    if (!panel || resolution.x <= 0.0f || resolution.y <= 0.0f) return;

    // Stretched without insets first, so the insets are shares of the whole height or width
    // however often the area changes.
    panel->anchorMin = glm::vec2(0.0f);
    panel->anchorMax = glm::vec2(1.0f);
    panel->SetOffsetMin(glm::vec2(0.0f));
    panel->SetOffsetMax(glm::vec2(0.0f));
    const glm::vec2 size = UILayout::RectSize(gameObject(), resolution);
    if (resolution.x < resolution.y) {
        // On a 1000 by 2000 screen with a safe y range of 100 to 1900 and a parent 1000 units
        // high, the lower offset is 50 and the upper one 950 - 1000 = -50.
        panel->SetOffsetMin({0.0f, area.yMin() / resolution.y * size.y});
        panel->SetOffsetMax({0.0f, area.yMax() / resolution.y * size.y - size.y});
    } else {
        panel->SetOffsetMin({area.xMin() / resolution.x * size.x, 0.0f});
        panel->SetOffsetMax({area.xMax() / resolution.x * size.x - size.x, 0.0f});
    }
}
