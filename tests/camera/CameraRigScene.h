#pragma once
// The camera input as the game sets it up: a main camera on the -z side looking along +z, the
// boxes container under an unturned parent at the origin with the action slot, the rotation,
// the zoom and pan behaviours and the view reset, the level tuning and the touch manager, over the engine's real
// input and gestures on a 1080 x 1920 screen (one pixel a point unless told). Fingers are queued and a frame is run, one step at
// a time, as a phone would report them.
#include "camera/PillarActionData.h"
#include "camera/PillarRotation.h"
#include "camera/PillarViewReset.h"
#include "camera/PillarZoomMove.h"
#include "camera/TouchManager.h"
#include "engine/EngineServices.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "play/GameConfigs.h"
#include "progression/GameEvents.h"

#include <memory>
#include <tuple>
#include <utility>

class CameraRigScene {
public:
    static constexpr float DT = 1.0f / 60.0f;
    static constexpr float CAMERA_DISTANCE = 30.0f;

    // `pixelsPerPoint`: the screen's density (1: a point is a pixel).
    explicit CameraRigScene(float pixelsPerPoint = 1.0f) : _scene(std::make_unique<Scene>()) {
        EngineSetup setup;
        setup.dpi = Screen::POINTS_PER_INCH * pixelsPerPoint;
        InstallEngineServices(*_scene, std::move(setup));
        GameObject& cameraObject = _scene->CreateObject("Main Camera");
        cameraObject.tag = Camera::MAIN_CAMERA_TAG;
        cameraObject.transform().SetPosition({0.0f, 0.0f, -CAMERA_DISTANCE});
        camera = cameraObject.AddComponent<Camera>();
        camera->fieldOfView = 30.0f;

        configs = _scene->CreateObject("Puzzle").AddComponent<GameConfigs>();
        GameObject& pillar = _scene->CreateObject("Pillar");
        GameObject& boxes = _scene->CreateObject("Boxes", &pillar.transform());
        container = &boxes.transform();
        slot = boxes.AddComponent<PillarActionData>();
        rotation = boxes.AddComponent<PillarRotation>();
        zoomMove = boxes.AddComponent<PillarZoomMove>();
        rotation->Configs = configs;
        zoomMove->configs = configs;
        zoomMove->boxContainer = container;
        viewReset = boxes.AddComponent<PillarViewReset>();
        touchManager = _scene->CreateObject("TouchManager").AddComponent<TouchManager>();
        _scene->Start();
        Frame();
    }
    ~CameraRigScene() {
        _scene.reset();
        GameEvents::OnZoom.RemoveOwner(this);
        GameEvents::OnPan.RemoveOwner(this);
        GameEvents::OnRotate.RemoveOwner(this);
    }

    // The lock flags as a level start sets them.
    void SetLevel(int level) {
        configs->lockedPillarRotation = level < configs->minRotationLevel;
        configs->lockedZoom = level < configs->minZoomLevel;
        configs->lockedMovePillar = level < configs->minMoveLevel;
    }

    void Queue(int finger, TouchAction action, glm::vec2 position) { input().QueueTouch(finger, action, position); }
    void Frame(float dt = DT) { _scene->Frame(dt); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Whole gestures, one frame per step: fingers down, `steps` moves, fingers up, and a frame
    // with no finger, as there always is before the next gesture.
    void Drag(glm::vec2 from, glm::vec2 step, int steps) {
        Queue(0, TouchAction::Down, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Queue(0, TouchAction::Move, from + step * static_cast<float>(i));
            Frame();
        }
        Queue(0, TouchAction::Up, from + step * static_cast<float>(steps));
        Frames(2);
    }
    // A quick tap: down in one frame, up in the next.
    void Tap(glm::vec2 at) {
        Queue(0, TouchAction::Down, at);
        Frame();
        Queue(0, TouchAction::Up, at);
        Frame();
    }
    // Two fingers `gap` pixels apart (vertically) about `centre`; each step widens the gap by
    // `spread` and moves the centre by `shift`.
    void TwoFingers(glm::vec2 centre, float gap, float spread, glm::vec2 shift, int steps) {
        auto place = [&](int i) {
            const glm::vec2 c = centre + shift * static_cast<float>(i);
            const float half = (gap + spread * static_cast<float>(i)) * 0.5f;
            return std::pair{c - glm::vec2(0.0f, half), c + glm::vec2(0.0f, half)};
        };
        auto [a, b] = place(0);
        Queue(0, TouchAction::Down, a);
        Queue(1, TouchAction::Down, b);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            std::tie(a, b) = place(i);
            Queue(0, TouchAction::Move, a);
            Queue(1, TouchAction::Move, b);
            Frame();
        }
        Queue(0, TouchAction::Up, a);
        Queue(1, TouchAction::Up, b);
        Frames(2);
    }

    // Where the side of the pillar that faced the camera at the start now is.
    glm::vec3 Front() const { return container->TransformPoint({0.0f, 0.0f, -1.0f}); }
    glm::vec3 ContainerViewport() const { return camera->WorldToViewportPoint(container->position()); }

    Scene& scene() { return *_scene; }
    Input& input() { return *_scene->GetService<Input>(); }

    Camera* camera = nullptr;
    GameConfigs* configs = nullptr;
    Transform* container = nullptr;
    PillarActionData* slot = nullptr;
    PillarRotation* rotation = nullptr;
    PillarZoomMove* zoomMove = nullptr;
    PillarViewReset* viewReset = nullptr;
    TouchManager* touchManager = nullptr;

private:
    std::unique_ptr<Scene> _scene;
};
