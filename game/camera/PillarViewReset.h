#pragma once
// Brings the pillar back to the view its level started with when the player taps twice on empty
// space (the gesture system's EmptyDoubleTapped): the container's turn and place and the
// camera's field of view ease back to what the level start left them, over EASE_SECONDS. It is
// the way back after turns that left the pillar at an odd angle. Sits on the boxes container
// beside the rotation and the zoom and pan behaviours; a finger that turns, zooms or pans while
// it eases takes over at once (the ease stops where it is). Two taps on a box are two taps on
// that box, not this gesture.
#include "engine/graphics/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class PillarActionData;

class PillarViewReset final : public Component {
public:
    static constexpr float EASE_SECONDS = 0.35f;

    Ref<Camera> zoomCamera;  // the main camera when still empty before the first frame

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Starts easing back to the level's starting view (what the double tap does).
    void ResetView();
    bool easing() const { return _easing; }

private:
    void RememberStart();
    void Step(float t);
    void StopEase();

    struct View {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localPosition{0.0f};
        float fieldOfView = 0.0f;
    };
    View _start;  // as the level started
    View _from;   // where the ease began
    bool _known = false;
    bool _easing = false;
    PillarActionData* _actionData = nullptr;
};
