#pragma once
// Tweens: values that move from where they are to an end value over a time, along an easing
// curve (out-quad unless set), with an optional delay, loops, callbacks and sequences.
//
//     InstallTweens(scene);                               // once, when the scene is made
//     Tweens(*this).LocalMove(transform(), cell, 0.3f)    // from a component
//         .SetEase(Ease::OutBack)
//         .OnComplete([this] { Land(); });
//     Tweens(*this).Kill(&transform());                   // stop every tween of the transform
//
// The manager is a scene service. It advances every tween in the tween step of the frame (after
// routines and delayed calls, before LateUpdate), by the frame's game time or, for a tween set to
// real time, by the frame's real time.
//
// Rules of the step:
// - A tween made during a frame (in Update, a routine, a delayed call or a tween callback) first
//   advances in the next frame's tween step, by that frame's time. It therefore ends on the same
//   frame as a delayed call of the same length made at the same moment. A tween made between
//   frames advances in the next frame.
// - The delay counts first; then the tween takes its start value from what it moves (unless From
//   gave one) and runs OnStart; each step sets the value and runs OnUpdate; the last step sets
//   exactly the end value and then runs OnComplete, once.
// - Tweens may be made, killed or completed from any callback. Killing skips OnComplete.
// - A transform tween stops quietly when its object is gone; so does a tween given SetLink.
// - Bad lengths (negative, NaN, infinite) count as 0: such a tween ends at its first step.
#include "engine/time/DelayedCalls.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class Component;
class Scene;
class Transform;

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // moves the Euler angles themselves: (0, 720, 0) spins twice about y
};

class TweenManager {
public:
    // Registers the tween step with the scene. Use InstallTweens rather than adding it directly.
    explicit TweenManager(Scene& scene);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    // Kills every tween without callbacks: handles kept elsewhere become inactive.
    ~TweenManager();

    // Transform tweens; their target is the transform.
    Tween Move(Transform& transform, const glm::vec3& position, float duration);
    Tween LocalMove(Transform& transform, const glm::vec3& localPosition, float duration);
    Tween Scale(Transform& transform, const glm::vec3& localScale, float duration);
    Tween Scale(Transform& transform, float uniformLocalScale, float duration);
    Tween LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
    Tween LocalRotate(Transform& transform, const glm::quat& localRotation, float duration);

    // A plain value through a getter (read when the tween starts) and a setter (each step). The
    // target is what Kill(target) matches; give the tween SetLink when the setter reaches into an
    // object that may go away. An empty setter gives an empty handle and a warning.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration,
             const void* target = nullptr);
    Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, const glm::vec2& endValue, float duration,
             const void* target = nullptr);
    Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, const glm::vec3& endValue, float duration,
             const void* target = nullptr);
    Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, const glm::vec4& endValue, float duration,
             const void* target = nullptr);

    // An empty sequence to build (see TweenSequence).
    TweenSequence Sequence();

    // Calls `call` after `seconds`, by default on the real clock; Kill(target) cancels it. It is
    // the scene's delayed call, the same mechanism as every other delayed call.
    DelayedCallId DelayedCall(float seconds, std::function<void()> call, bool realTime = true, const void* target = nullptr);

    // Kills every tween whose target is `target` (also inside sequences, which play on without
    // it) and cancels the scene's delayed calls with that target. With complete, the tweens first
    // jump to their end and run OnComplete; cancelled delayed calls never run. Tweens made by
    // those callbacks live on. Returns how many tweens and delayed calls were stopped; a null
    // target stops nothing.
    int Kill(const void* target, bool complete = false);
    // Every tween (not the delayed calls); the number.
    int KillAll(bool complete = false);
    // Tweens running on their own or as a sequence, not counting those inside sequences.
    std::size_t ActiveCount() const;

private:
    Tween Run(std::shared_ptr<TweenCore> tween);
    template <typename T>
    Tween ToValue(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration, const void* target);
    void Step();

    Scene& _scene;
    std::vector<std::shared_ptr<TweenCore>> _tweens;
};

// Adds the tween manager to the scene, once; further calls do nothing.
void InstallTweens(Scene& scene);
// The scene's tween manager, installed on first use.
TweenManager& Tweens(Scene& scene);
TweenManager& Tweens(const Component& component);
