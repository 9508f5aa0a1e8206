#pragma once
// A tween of one property of a transform. It holds the transform through a Ref, so it stops
// quietly once the object is gone.
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenCore.h"

#include <glm/gtc/quaternion.hpp>

enum class TransformProperty { Position, LocalPosition, LocalScale, LocalRotation, LocalEulerAngles };

class TweenTransformCore : public TweenCore {
public:
    // LocalRotation turns by the shortest way to the end rotation; LocalEulerAngles moves the
    // three angles themselves, so (0, 720, 0) spins twice.
    TweenTransformCore(Transform& transform, TransformProperty property, const glm::vec3& end, float duration, long createdFrame);
    TweenTransformCore(Transform& transform, const glm::quat& end, float duration, long createdFrame);

    // A vec3: a position, a scale or Euler angles in degrees, as the property reads.
    bool SetStart(const TweenValue& value) override;

protected:
    void Startup() override;
    void Apply(float eased) override;
    bool TargetAlive() const override { return _transform.alive(); }

private:
    Ref<Transform> _transform;
    TransformProperty _property;
    glm::vec3 _start{0.0f};
    glm::vec3 _end;
    glm::quat _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _endRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _hasStart = false;
};
