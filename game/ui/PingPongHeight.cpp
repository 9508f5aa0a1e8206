/*
 * Runs an endless tween on the object's height, keyed to its transform so that disabling can kill
 * it.
 */
#include "ui/PingPongHeight.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

void PingPongHeight::OnEnable() {
    Transform& own = transform();
    std::function<float()> getter;
    std::function<void(float)> setter;
    if (RectTransform* rect = gameObject().GetComponent<RectTransform>()) {
        const Ref<RectTransform> widget = rect;
        // Held by Ref: once the widget is gone, a read gives 0 and a write does nothing.
        getter = [widget] { return widget ? widget->anchoredPosition.y : 0.0f; };
        setter = [widget](float y) {
            if (widget) widget->anchoredPosition.y = y;
        };
    } else {
        getter = [&own] { return own.localPosition().y; };
        setter = [&own](float y) {
            glm::vec3 position = own.localPosition();
            position.y = y;
            own.SetLocalPosition(position);
        };
    }
    // Read afresh on each enabling: stopped at 4 with a height of 10, it next bobs between 4 and
    // 14.
    const float start = getter();
    Tweens(*this).To(getter, setter, start + height, duration, &own).SetLoops(-1, LoopType::Yoyo).SetLink(gameObject()).SetDecor();
}

void PingPongHeight::OnDisable() { Tweens(*this).Kill(&transform()); }
