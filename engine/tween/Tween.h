#pragma once
// A handle to one tween: settings chain, e.g.
//     Tweens(scene).LocalMove(transform, target, 0.3f).SetEase(Ease::OutBack).OnComplete(done);
// Copies share the same tween. See TweenManager for how tweens are made and stepped.
#include "engine/tween/TweenHandle.h"

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}

    // Starts from this value instead of the one it reads when it starts; the value jumps there
    // when the tween starts (after its delay). The type must be the tween's own (a transform
    // tween takes a vec3, Euler angles for a rotation); another type is ignored with a warning.
    Tween From(float start) const { return FromValue(start); }
    Tween From(const glm::vec2& start) const { return FromValue(start); }
    Tween From(const glm::vec3& start) const { return FromValue(start); }
    Tween From(const glm::vec4& start) const { return FromValue(start); }

private:
    Tween FromValue(const TweenValue& start) const;
};
