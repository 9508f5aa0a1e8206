#pragma once
// Fits the panel on its object into the screen's safe area (clear of notches and rounded
// corners): portrait screens take only the top and bottom insets, landscape and square ones
// only the left and right ones. The panel is stretched over its parent and inset by the safe
// area's share of the parent's size. Applied after the component starts and again whenever the
// screen's size or safe area changes.
#include "engine/device/Screen.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class RectTransform;

class SafeAreaCanvas final : public Component {
public:
    RectTransform* PanelRect();
    ScreenRect SafeArea() const;
    glm::vec2 ScreenResolution() const;

    void UpdateSafeArea();

    void Start() override;
    void LateUpdate() override;

private:
    RectTransform* panelRect = nullptr;
    glm::vec2 _appliedResolution{0.0f};
    ScreenRect _appliedArea;
};
