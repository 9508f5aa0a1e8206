/*
 * Answers touch queries from the scene's Input service, with a fixed fallback where the service or
 * the touch is absent. The position, finger and phase queries share one bounds-checked lookup, so
 * a caller may ask for index 0 without counting first.
 */
#include "camera/PillarInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace {
const Touch* TouchAt(const Scene& scene, int index) {
    const Input* input = scene.GetService<Input>();
    if (!input || index < 0 || index >= input->touchCount()) return nullptr;
    return &input->touches()[static_cast<std::size_t>(index)];
}
}  // namespace

int PillarInput::GetTouchCount(const Scene& scene) {
    const Input* input = scene.GetService<Input>();
    return input ? input->touchCount() : 0;
}

// A touch in the bottom left corner also gives (0, 0); only the finger id tells it from no touch.
glm::vec2 PillarInput::GetTouchPosition(const Scene& scene, int index) {
    const Touch* touch = TouchAt(scene, index);
    return touch ? touch->position : glm::vec2(0.0f);
}

int PillarInput::GetTouchFingerId(const Scene& scene, int index) {
    const Touch* touch = TouchAt(scene, index);
    return touch ? touch->fingerId : -1;
}

bool PillarInput::GetTouchPhase(const Scene& scene, int index, TouchPhase& phase) {
    const Touch* touch = TouchAt(scene, index);
    phase = touch ? touch->phase : TouchPhase::Ended;
    return touch != nullptr;
}
