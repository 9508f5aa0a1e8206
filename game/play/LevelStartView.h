#pragma once
// Where the camera stands for a level and how the pillar is turned at its start: the game
// controller places the camera with it at every level start (and again when the screen changes
// shape), and the level tools measure what a player sees from the same view.
//
// The pillar is built unturned, then tilted by TILT (Euler degrees, about its own axes). The
// camera looks along +z from in front of it, at the design's distance for the pillar's largest
// side (nearer on a screen held sideways), or just far enough back for every box to show in the
// play area (the part of the screen the in-level display and the banner leave), and aside so
// the pillar's centre shows in that area's middle.
#include "engine/ui/UIRect.h"
#include "play/PillarSight.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

struct LevelStartView {
    static constexpr glm::vec3 TILT{-24.0f, -48.0f, 24.0f};
    // Camera distance: NEAR for a largest side up to 4 cells, FAR from 18 cells on, linear between.
    static constexpr float CAMERA_NEAR = 30.0f;
    static constexpr float CAMERA_SPAN = 30.0f;
    static constexpr float CAMERA_SIDE_MIN = 4.0f;
    static constexpr float CAMERA_SIDE_RANGE = 14.0f;
    // The phone the tools measure for, and the places the in-level display's widgets and the
    // banner take on it (pixels, origin lower left), as the game lays them out there.
    static constexpr glm::vec2 PHONE_SCREEN{1080.0f, 1920.0f};
    static const std::vector<UIRect>& PhoneDisplay();
    static constexpr float PHONE_AIR = 24.0f;  // pixels kept clear of each widget there
    static constexpr float FIELD_OF_VIEW = 30.0f;

    // The pillar's rotation at a level start (its container built unturned, then tilted).
    static glm::quat StartRotation();
    // The camera's distance before the fit: the design's for the largest side, on this screen.
    static float DesignDistance(int width, int height, int depth, glm::vec2 screen);

    // Where the camera stands relative to the pillar's centre, which lies `centreZ` beyond the
    // world's origin along z: the design distance (a camera z of -designDistance) or farther
    // when the boxes' corners (turned as the pillar stands, relative to its centre) need it, and
    // aside to the play area's middle (viewport units, 0..1 from the lower left).
    static glm::vec3 CameraOffset(std::span<const glm::vec3> corners, float designDistance, float centreZ, float fovY,
                                  float aspect, const UIRect& playArea);

    // The whole start view of a board on the phone above, as the game shows it: for the tools.
    static PillarView PhoneView(int width, int height, int depth, const std::vector<int>& cells);
};
