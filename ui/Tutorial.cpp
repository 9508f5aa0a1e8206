/*
 * Teaches the first levels by hints: a finger and a highlight on a box that can be tapped, a
 * rotate hint and a zoom hint. Game events drive it: a level starting to load clears the old tap
 * and rotate guides, a loaded level picks its hints by number, and a taken box or a zoom removes
 * them. Update watches the pillar's rotation only while the rotate guide is on.
 */
#include "ui/Tutorial.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"
#include "play/PillarGame.h"
#include "progression/GameEvents.h"

#include <algorithm>
#include <cmath>

namespace {
// The finger's images sit this far right of and below the point it taps, in canvas units.
constexpr float FINGER_OFFSET_X = 50.0f;
constexpr float FINGER_OFFSET_Y = -40.0f;

const Transform* PillarContainer() {
    const PillarGame* game = PillarGame::PillarInstance();
    return game ? game->BoxesContainer() : nullptr;
}
}  // namespace

// Makes the finger on first use and hands back the same one afterwards. The result is null when
// there is no template or its copy carries no TutorialFinger, so callers must check it.
TutorialFinger* Tutorial::Finger() {
    if (!_fingerInstance && TutorialFingerTemplate) {
        GameObject& copy = scene().Instantiate(*TutorialFingerTemplate, ContainerPanel.get());
        _fingerInstance = copy.GetComponent<TutorialFinger>();
        if (!_fingerInstance) Logs::Warn("tutorial: the finger template makes no TutorialFinger");
    }
    return _fingerInstance.get();
}

void Tutorial::Start() {
    if (TutorialFinger* finger = Finger()) {
        if (auto* rect = finger->gameObject().GetComponent<RectTransform>()) rect->anchoredPosition = glm::vec2(0.0f);
    }
    GameEvents::LoadedLevel.Add([this](int level) { NewLevelHandler(level); }, this);
    GameEvents::LevelBeginLoading.Add([this](int level) { LevelBeginLoadingHandler(level); }, this);
    GameEvents::OnTakedBox.Add([this] { TakeBoxHandler(); }, this);
    GameEvents::OnZoom.Add([this](float value) { HideTutZoom(value); }, this);
}

// The handlers capture this, so every event subscribed to in Start needs its matching removal
// here.
void Tutorial::OnDestroy() {
    GameEvents::LoadedLevel.RemoveOwner(this);
    GameEvents::LevelBeginLoading.RemoveOwner(this);
    GameEvents::OnTakedBox.RemoveOwner(this);
    GameEvents::OnZoom.RemoveOwner(this);
}

void Tutorial::HideTutRotate() {
    _isRotateGuide = false;
    if (Image* hint = RotateCurve.get()) hint->gameObject().SetActive(false);
}

void Tutorial::HideTutZoom(float _val) {
    // A zoom event with value 0 leaves the hint up; only an actual change dismisses it.
    if (_val != 0.0f && zoom) zoom->SetActive(false);
}

void Tutorial::LevelBeginLoadingHandler(int /*level*/) {
    // A guide still due belongs to the level being left: it must not show on the new one.
    CancelInvoke("GuideTapping");
    _isTapGuide = false;
    if (TutorialFinger* finger = Finger()) finger->SetTapStatus(false);
    HideTutRotate();
}

void Tutorial::NewLevelHandler(int level) {
    _level = level;
    if (level <= LAST_TAP_GUIDE_LEVEL) {
        _isTapGuide = true;
        // The name must match the one given to CancelInvoke, or a pending guide could not be
        // called off when the next level loads.
        Invoke("GuideTapping", GUIDE_DELAY, [this] { GuideTapping(); });
        HideTutRotate();
    } else {
        _isTapGuide = false;
        if (TutorialFinger* finger = Finger()) finger->SetTapStatus(false);
        if (level == ROTATE_GUIDE_LEVEL) {
            // This level highlights a box without showing the finger. The flag is still needed so
            // that TakeBoxHandler removes the highlight; being past LAST_TAP_GUIDE_LEVEL, the
            // level schedules no further guide.
            _isTapGuide = true;
            _isRotateGuide = true;
            if (Transform* box = PillarGame::GetBoxCanTap()) Highlight(*box);
            if (Image* hint = RotateCurve.get()) hint->gameObject().SetActive(true);
            // Update measures the player's turning from this rotation, so it is taken as the hint
            // appears.
            if (const Transform* container = PillarContainer()) _PillarDefaultRotaion = container->rotation();
        } else {
            HideTutRotate();
        }
    }
    if (zoom) zoom->SetActive(level == ZOOM_GUIDE_LEVEL);
}

void Tutorial::GuideTapping() {
    TutorialFinger* finger = Finger();
    if (!finger) return;
    Transform* box = PillarGame::GetBoxCanTap();
    if (box) {
        finger->SetTapStatus(true);
        const Camera* camera = Camera::main(scene());
        const Screen* screen = scene().GetService<Screen>();
        auto* rect = finger->gameObject().GetComponent<RectTransform>();
        if (camera && screen && rect) {
            const glm::vec3 point = camera->WorldToScreenPoint(box->position());
            UILayout::SetScreenPosition(*rect, glm::vec2(point), screen->size());
        }
        Highlight(*box);
    } else {
        finger->SetTapStatus(false);
    }
    finger->TapOffset(FINGER_OFFSET_X, FINGER_OFFSET_Y);
}

void Tutorial::Highlight(Transform& box) {
    if (!CubeHightlight) return;
    // The copy is made a child of the box, and the tag is how TakeBoxHandler finds it again.
    GameObject& copy = scene().Instantiate(*CubeHightlight, &box);
    copy.tag = HIGHLIGHT_TAG;
}

void Tutorial::TakeBoxHandler() {
    if (_isTapGuide) {
        if (GameObject* highlight = scene().FindWithTag(HIGHLIGHT_TAG)) scene().Destroy(*highlight);
        if (TutorialFinger* finger = Finger()) finger->SetTapStatus(false);
        // On the tapping levels each taken box leads to the next guide after the same delay, until
        // no box can be tapped.
        if (_level <= LAST_TAP_GUIDE_LEVEL) Invoke("GuideTapping", GUIDE_DELAY, [this] { GuideTapping(); });
    }
    if (_isRotateGuide) HideTutRotate();
}

void Tutorial::Update() {
    if (!_isRotateGuide) return;
    const Transform* container = PillarContainer();
    if (container && Angle(container->rotation(), _PillarDefaultRotaion) > ROTATE_HIDE_DEGREES) HideTutRotate();
}

float Tutorial::Angle(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * 57.29578f;
}

// Appends the screen rectangle of the level's rotate or zoom hint to `out`, leaving what is
// already there; other levels add nothing. The choice by level must stay in step with
// NewLevelHandler.
void Tutorial::HintPlaces(int level, glm::vec2 screen, std::vector<UIRect>& out) const {
    const GameObject* hint = level == ROTATE_GUIDE_LEVEL ? (RotateCurve ? &RotateCurve->gameObject() : nullptr)
                             : level == ZOOM_GUIDE_LEVEL ? zoom.get()
                                                         : nullptr;
    if (hint) out.push_back(UILayout::ScreenRect(*hint, screen));
}
