/*
 * Creates a pinch and a two-finger pan recognizer, registers them with the gesture system and
 * passes their updates on as game events while they are executing. The first manager to wake holds
 * the static instance; OnDestroy and the destructor both clear it, but only if it still points to
 * this object, so a duplicate going away leaves the live one in place.
 */
#include "camera/TouchManager.h"

#include "engine/core/Log.h"
#include "engine/input/GestureSystem.h"
#include "engine/input/PanRecognizer.h"
#include "engine/input/ScaleRecognizer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "progression/GameEvents.h"

void TouchManager::Awake() {
    if (_instance && _instance != this) {
        scene().Destroy(gameObject());
        return;
    }
    _instance = this;

    GestureSystem* gestures = scene().GetService<GestureSystem>();
    if (!gestures) {
        Logs::Warn("touch: no gesture system; pinch and pan are off");
        return;
    }
    zoom = std::make_shared<ScaleRecognizer>();
    zoom->StateUpdated = [this](ScaleRecognizer& recognizer) { OnZoomUpdated(recognizer); };
    // Pinch and pan may both report during one two-finger touch; the listeners' shared action slot
    // decides which of them acts.
    zoom->AllowSimultaneousExecutionWithAllGestures();
    gestures->AddGesture(zoom);

    pan = std::make_shared<PanRecognizer>();
    pan->StateUpdated = [this](PanRecognizer& recognizer) { OnPanUpdated(recognizer); };
    pan->minimumNumberOfTouches = 2;
    gestures->AddGesture(pan);
}

void TouchManager::OnDestroy() {
    // The recognizers call back into this manager: they go with it.
    zoom.reset();
    pan.reset();
    if (_instance == this) _instance = nullptr;
}

TouchManager::~TouchManager() {
    if (_instance == this) _instance = nullptr;
}

void TouchManager::OnZoomUpdated(ScaleRecognizer& recognizer) {
    if (recognizer.state() != GestureState::Executing) return;
    GameEvents::OnZoom.Raise(recognizer.scaleMultiplier() * recognizer.scaleMultiplierRange());
}

void TouchManager::OnPanUpdated(PanRecognizer& recognizer) {
    if (recognizer.state() != GestureState::Executing) return;
    GameEvents::OnPan.Raise(&recognizer);
}
