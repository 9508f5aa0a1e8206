#include "engine/EngineServices.h"

#include "engine/audio/SoundService.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/input/GestureSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIEventSystem.h"

namespace {
// Touches reach the UI first: a touch that goes down on a widget belongs to it for its life.
void FeedUI(const Input& input, UIEventSystem& ui) {
    // The finger id ties the calls of one touch together, so several fingers can be followed at
    // once.
    for (const Touch& touch : input.allTouches()) {
        switch (touch.phase) {
            case TouchPhase::Began: ui.PointerDown(touch.fingerId, touch.position); break;
            case TouchPhase::Moved: ui.PointerMove(touch.fingerId, touch.position); break;
            case TouchPhase::Ended: ui.PointerUp(touch.fingerId, touch.position); break;
            case TouchPhase::Canceled: ui.PointerCancel(touch.fingerId); break;
            // A resting finger has nothing new to report.
            case TouchPhase::Stationary: break;
        }
    }
}
}  // namespace

void InstallEngineServices(Scene& scene, EngineSetup setup) {
    Screen& screen = scene.AddService<Screen>();
    screen.SetSize(setup.screenWidth, setup.screenHeight);
    screen.SetDpi(setup.dpi);
    scene.AddService<Application>(scene);

    UIEventSystem& ui = scene.AddService<UIEventSystem>(scene);
    ui.SetScreenSize(screen.size());
    Input& input = scene.AddService<Input>(scene);
    input.SetUIHitTest([&ui](glm::vec2 position) { return ui.IsPointerOverUI(position); });
    // After the input step of the same phase, so the UI sees this frame's touches.
    scene.AddFrameHook(FramePhase::Input, [&input, &ui, &screen] {
        ui.SetScreenSize(screen.size());
        FeedUI(input, ui);
    });
    scene.AddService<GestureSystem>(scene);

    // Without a player nothing plays; the service's own record, when kept, says what was asked.
    scene.AddService<SoundService>(std::move(setup.soundPlayer));
    InstallTweens(scene);
}
