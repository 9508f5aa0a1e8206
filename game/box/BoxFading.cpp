/*
 * Fades a freed box out and hands it to its BoxRecycle. OnValidTouch schedules MeshFading, which
 * starts the shrink and one colour tween per renderer and then schedules DelayDestroy. The timings
 * come from the box's level; without one, both the delay and the duration are 0.
 */
#include "box/BoxFading.h"

#include "box/BoxItem.h"
#include "box/BoxRecycle.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "play/PillarLevel.h"

#include <typeinfo>

namespace {
constexpr float RECYCLE_AFTER_FADE = 0.1f;
}  // namespace

// MeshRenderer is final: an exact type test finds them without a cast per component.
void CollectBoxRenderers(GameObject& object, SmallList<MeshRenderer, 2>& found) {
    for (const auto& component : object.components()) {
        const Component& held = *component;
        if (typeid(held) == typeid(MeshRenderer)) found.push_back(static_cast<MeshRenderer*>(component.get()));
    }
    for (Transform* child : object.transform().children()) {
        // An inactive child is skipped with its whole subtree; the object passed in is not tested
        // itself.
        if (child->gameObject().activeSelf()) CollectBoxRenderers(child->gameObject(), found);
    }
}

void BoxFading::Awake() {
    // The box must carry a BoxItem: the pointer is used unchecked here and in the later steps.
    _boxData = gameObject().GetComponent<BoxItem>();
    _boxData->AddBehaviour(*this);
}

void BoxFading::OnValidTouch() {
    // The flag is never cleared, so a second touch cannot start a second set of tweens.
    if (_isFading) return;
    _isFading = true;
    const float delay = _boxData->pillarLevel ? _boxData->pillarLevel->BoxTuning().DelayFading : 0.0f;
    scene().delayedCalls().After(delay, [this] { MeshFading(); }, {true, nullptr, gameObject().weak_from_this()});
}

void BoxFading::MeshFading() {
    const float duration = _boxData->pillarLevel ? _boxData->pillarLevel->BoxTuning().FadingDuration : 0.0f;
    TweenManager& tweens = Tweens(*this);
    // A value tween of its own, not one of the transform's: recycling the box mid-fade stops its
    // slide but lets it finish shrinking.
    Transform& box = transform();
    CollectBoxRenderers(gameObject(), _meshRenderers);
    tweens
        .To([&box] { return box.localScale(); }, [&box](glm::vec3 scale) { box.SetLocalScale(scale); }, glm::vec3(0.0f), duration,
            this)
        .SetLink(gameObject());
    for (MeshRenderer* renderer : _meshRenderers) {
        Material& material = renderer->material;
        // Keeps the material's own red, green and blue, so only its alpha changes.
        const glm::vec4 clear(material.color.r, material.color.g, material.color.b, 0.0f);
        tweens
            .To([&material] { return material.color; }, [&material](glm::vec4 color) { material.color = color; }, clear, duration,
                &material)
            .SetLink(renderer->gameObject());
    }
    // With a delay of 0.5 and a duration of 0.3, the fade runs from 0.5 to 0.8, DelayDestroy comes
    // at 0.9 and the box goes at 1.0.
    scene().delayedCalls().After(duration + RECYCLE_AFTER_FADE, [this] { DelayDestroy(); },
                                 {true, nullptr, gameObject().weak_from_this()});
}

void BoxFading::DelayDestroy() {
    if (BoxRecycle* recycle = _boxData->Recycle()) recycle->RecycleInTime(RECYCLE_AFTER_FADE);
}
