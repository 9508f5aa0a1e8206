#pragma once
// The tutorial's hints on the first levels. It only shows things; it never takes a touch.
//   levels 1-3  a finger taps a box that can leave now, and that box carries a highlight; each
//               box taken moves them, 0.5 s later, to the next such box
//   level 5     a highlight on a box that can leave and the rotation hint, until the pillar has
//               turned more than 20 degrees, a box is taken or the next level starts loading
//   level 11    the zoom hint, until a pinch zooms or another level finishes loading
// The highlight is a copy of CubeHightlight, tagged "CubeHighlight", made a child of the box.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "ui/TutorialFinger.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

struct Template;

class Tutorial final : public Component {
public:
    static constexpr const char* HIGHLIGHT_TAG = "CubeHighlight";
    static constexpr int LAST_TAP_GUIDE_LEVEL = 3;
    static constexpr int ROTATE_GUIDE_LEVEL = 5;
    static constexpr int ZOOM_GUIDE_LEVEL = 11;
    static constexpr float ROTATE_HIDE_DEGREES = 20.0f;
    static constexpr float GUIDE_DELAY = 0.5f;

    Ref<Transform> ContainerPanel;
    Ref<Image> RotateCurve;
    Ref<GameObject> zoom;
    const Template* CubeHightlight = nullptr;
    const Template* TutorialFingerTemplate = nullptr;

    // The one finger, made under ContainerPanel on first use; null without a template.
    TutorialFinger* Finger();
    // The finger if it has been made.
    TutorialFinger* fingerInstance() const { return _fingerInstance.get(); }

    void HideTutRotate();
    void HideTutZoom(float _val);

    // Appends the places of the hint panels `level` shows (screen pixels, origin lower left),
    // shown yet or not: the camera keeps the pillar clear of them from the level's start, so a
    // hint never lies over the pillar, whatever the screen's shape.
    void HintPlaces(int level, glm::vec2 screen, std::vector<UIRect>& out) const;
    // True on the levels whose hint panel (turn or pinch) shows.
    static bool ShowsHintPanel(int level) { return level == ROTATE_GUIDE_LEVEL || level == ZOOM_GUIDE_LEVEL; }

    bool isTapGuide() const { return _isTapGuide; }
    bool isRotateGuide() const { return _isRotateGuide; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The angle between two rotations in degrees, 0 when they are within a hair of each other.
    static float Angle(const glm::quat& a, const glm::quat& b);

private:
    void NewLevelHandler(int level);
    void LevelBeginLoadingHandler(int level);
    void TakeBoxHandler();
    void GuideTapping();
    void Highlight(Transform& box);

    Ref<TutorialFinger> _fingerInstance;
    bool _isTapGuide = false;
    bool _isRotateGuide = false;
    glm::quat _PillarDefaultRotaion{1.0f, 0.0f, 0.0f, 0.0f};
    int _level = 0;
};
