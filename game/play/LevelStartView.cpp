#include "play/LevelStartView.h"

#include "engine/scene/Transform.h"
#include "play/CameraFit.h"

#include <glm/common.hpp>

#include <algorithm>

const std::vector<UIRect>& LevelStartView::PhoneDisplay() {
    // The level and moves counters, the pause button and the rank bar at the top, the tutorial's
    // line near the bottom, and the banner.
    static const std::vector<UIRect> DISPLAY = {
        {{56.0f, 1714.0f}, {336.0f, 1864.0f}},   {{390.0f, 1714.0f}, {690.0f, 1864.0f}},  {{160.0f, 202.0f}, {920.0f, 298.0f}},
        {{804.0f, 1620.0f}, {1024.0f, 1696.0f}}, {{892.0f, 1724.0f}, {1024.0f, 1856.0f}}, {{60.0f, 0.0f}, {1020.0f, 150.0f}},
    };
    return DISPLAY;
}

glm::quat LevelStartView::StartRotation() { return QuatFromEuler(TILT); }

float LevelStartView::DesignDistance(int width, int height, int depth, glm::vec2 screen) {
    const float m = static_cast<float>(std::max({width, height, depth}));
    const float distance = CAMERA_NEAR + CAMERA_SPAN * glm::clamp((m - CAMERA_SIDE_MIN) / CAMERA_SIDE_RANGE, 0.0f, 1.0f);
    // The design's distance is for a phone held upright; held sideways the view's height is the
    // screen's short side, so the camera comes nearer by as much, and the pillar shows as large
    // as upright.
    const float upright = screen.x > screen.y && screen.x > 0.0f ? screen.y / screen.x : 1.0f;
    return distance * upright;
}

glm::vec3 LevelStartView::CameraOffset(std::span<const glm::vec3> corners, float designDistance, float centreZ, float fovY,
                                       float aspect, const UIRect& playArea) {
    CameraFit fit{fovY, aspect, glm::vec2(0.0f)};
    fit.areaMin = playArea.min;
    fit.areaMax = playArea.max;
    // The design's distance where the pillar fits; just far enough back where it would not.
    const float distance = std::max(designDistance, fit.Distance(corners) - centreZ);
    const glm::vec2 aside = fit.Offset(distance + centreZ);
    return {aside.x, aside.y, -(distance + centreZ)};
}

PillarView LevelStartView::PhoneView(int width, int height, int depth, const std::vector<int>& cells) {
    PillarView view;
    view.rotation = StartRotation();
    const std::vector<glm::vec3> corners = CameraFit::BoxCorners(width, height, depth, cells, view.rotation);
    glm::vec2 extent(0.0f);
    for (const glm::vec3& corner : corners) extent = glm::max(extent, glm::abs(glm::vec2(corner)));
    const UIRect area = CameraFit::PlayArea(PHONE_SCREEN, PhoneDisplay(), extent, PHONE_AIR);
    const float aspect = PHONE_SCREEN.x / PHONE_SCREEN.y;
    const float centreZ = static_cast<float>(depth) * 0.5f - 0.5f;
    view.eye = CameraOffset(corners, DesignDistance(width, height, depth, PHONE_SCREEN), centreZ, FIELD_OF_VIEW, aspect, area);
    view.fovY = FIELD_OF_VIEW;
    view.aspect = aspect;
    return view;
}
