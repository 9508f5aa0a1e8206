/*
 * Blends one property of a transform from a start to an end value. SetStart may supply the start
 * beforehand; otherwise Startup reads it from the transform, so one of them must run before Apply.
 * Rotations are kept as quaternions beside the vec3 fields because LocalRotation blends with slerp
 * and the other properties with TweenLerp.
 */
#include "engine/tween/TweenTransformCore.h"

TweenTransformCore::TweenTransformCore(Transform& transform, TransformProperty property, const glm::vec3& end, float duration,
                                       long createdFrame)
    : TweenCore(duration, createdFrame), _transform(&transform), _property(property), _end(end) {
    // Apply reads _endRotation for LocalRotation alone; for the other properties it stays the
    // identity.
    if (property == TransformProperty::LocalRotation) _endRotation = QuatFromEuler(end);
    SetTarget(&transform);
}

TweenTransformCore::TweenTransformCore(Transform& transform, const glm::quat& end, float duration, long createdFrame)
    : TweenCore(duration, createdFrame),
      _transform(&transform),
      _property(TransformProperty::LocalRotation),
      _end(EulerFromQuat(end)),
      _endRotation(end) {
    SetTarget(&transform);
}

bool TweenTransformCore::SetStart(const TweenValue& value) {
    const glm::vec3* start = std::get_if<glm::vec3>(&value);
    // A value holding another type is refused, and an earlier start stays in force.
    if (!start) return false;
    _start = *start;
    // Both forms are filled whatever the property, so Apply finds the start in the one it reads.
    _startRotation = QuatFromEuler(*start);
    _hasStart = true;
    return true;
}

void TweenTransformCore::Startup() {
    if (_hasStart) return;
    const Transform& transform = *_transform;
    switch (_property) {
        case TransformProperty::Position: _start = transform.position(); break;
        case TransformProperty::LocalPosition: _start = transform.localPosition(); break;
        case TransformProperty::LocalScale: _start = transform.localScale(); break;
        case TransformProperty::LocalRotation: _startRotation = transform.localRotation(); break;
        case TransformProperty::LocalEulerAngles: _start = transform.localEulerAngles(); break;
    }
}

void TweenTransformCore::Apply(float eased) {
    Transform& transform = *_transform;
    switch (_property) {
        case TransformProperty::Position: transform.SetPosition(TweenLerp(_start, _end, eased)); break;
        case TransformProperty::LocalPosition: transform.SetLocalPosition(TweenLerp(_start, _end, eased)); break;
        case TransformProperty::LocalScale: transform.SetLocalScale(TweenLerp(_start, _end, eased)); break;
        case TransformProperty::LocalEulerAngles: transform.SetLocalEulerAngles(TweenLerp(_start, _end, eased)); break;
        case TransformProperty::LocalRotation:
            // The exact ends skip slerp, so the tween lands on the stored quaternion itself,
            // without rounding or the sign change slerp makes to turn the shorter way.
            if (eased == 0.0f) {
                transform.SetLocalRotation(_startRotation);
            } else if (eased == 1.0f) {
                transform.SetLocalRotation(_endRotation);
            } else {
                transform.SetLocalRotation(glm::slerp(_startRotation, _endRotation, eased));
            }
            break;
    }
}
