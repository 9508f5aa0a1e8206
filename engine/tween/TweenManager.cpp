/*
 * Makes a scene's tweens, keeps them in one list and steps them once a frame. The factory methods
 * stamp each tween with the current frame number, append it to _tweens and return a handle that
 * shares it. Step, run from a frame hook, advances the tweens that are due and then sweeps the
 * list. Kill and KillAll only make tweens inactive and leave the removal to that sweep, so
 * callbacks may add or stop tweens while a loop walks the list by index.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSequenceCore.h"
#include "engine/tween/TweenTransformCore.h"
#include "engine/tween/TweenValueCore.h"

#include <algorithm>

TweenManager::TweenManager(Scene& scene) : _scene(scene) {
    // The hook holds a bare pointer to this manager, so the manager must exist for as long as the
    // scene runs this phase.
    _scene.AddFrameHook(FramePhase::Tweens, [this] { Step(); });
}

TweenManager::~TweenManager() {
    for (const auto& tween : _tweens) tween->Kill();
}

Tween TweenManager::Run(std::shared_ptr<TweenCore> tween) {
    _tweens.push_back(tween);
    return Tween(std::move(tween));
}

Tween TweenManager::Move(Transform& transform, const glm::vec3& position, float duration) {
    return Run(std::make_shared<TweenTransformCore>(transform, TransformProperty::Position, position, duration,
                                                    _scene.time().frameCount));
}

Tween TweenManager::LocalMove(Transform& transform, const glm::vec3& localPosition, float duration) {
    return Run(std::make_shared<TweenTransformCore>(transform, TransformProperty::LocalPosition, localPosition, duration,
                                                    _scene.time().frameCount));
}

Tween TweenManager::Scale(Transform& transform, const glm::vec3& localScale, float duration) {
    return Run(std::make_shared<TweenTransformCore>(transform, TransformProperty::LocalScale, localScale, duration,
                                                    _scene.time().frameCount));
}

Tween TweenManager::Scale(Transform& transform, float uniformLocalScale, float duration) {
    return Scale(transform, glm::vec3(uniformLocalScale), duration);
}

Tween TweenManager::LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
    // As a rotation, 720 degrees about y equals no turn at all; only the Euler angle property can
    // keep the two spins.
    const TransformProperty property = mode == RotateMode::Fast ? TransformProperty::LocalRotation
                                                                : TransformProperty::LocalEulerAngles;
    return Run(std::make_shared<TweenTransformCore>(transform, property, eulerDegrees, duration, _scene.time().frameCount));
}

Tween TweenManager::LocalRotate(Transform& transform, const glm::quat& localRotation, float duration) {
    return Run(std::make_shared<TweenTransformCore>(transform, localRotation, duration, _scene.time().frameCount));
}

template <typename T>
Tween TweenManager::ToValue(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration,
                            const void* target) {
    // Only the setter is checked here; the getter is passed on as it is. The empty handle returned
    // ignores whatever settings are chained onto it.
    if (!setter) {
        Logs::Warn("Tweens: a value tween without a setter was not started");
        return {};
    }
    auto tween = std::make_shared<TweenValueCore<T>>(std::move(getter), std::move(setter), end, duration, _scene.time().frameCount);
    tween->SetTarget(target);
    return Run(std::move(tween));
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration,
                       const void* target) {
    return ToValue(std::move(getter), std::move(setter), endValue, duration, target);
}

Tween TweenManager::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, const glm::vec2& endValue,
                       float duration, const void* target) {
    return ToValue(std::move(getter), std::move(setter), endValue, duration, target);
}

Tween TweenManager::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, const glm::vec3& endValue,
                       float duration, const void* target) {
    return ToValue(std::move(getter), std::move(setter), endValue, duration, target);
}

Tween TweenManager::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, const glm::vec4& endValue,
                       float duration, const void* target) {
    return ToValue(std::move(getter), std::move(setter), endValue, duration, target);
}

// The sequence joins the same list as single tweens and is stepped from the next frame on, even if
// its handle is dropped, so it has to be filled before then.
TweenSequence TweenManager::Sequence() {
    auto sequence = std::make_shared<TweenSequenceCore>(_scene.time().frameCount);
    _tweens.push_back(sequence);
    return TweenSequence(std::move(sequence));
}

DelayedCallId TweenManager::DelayedCall(float seconds, std::function<void()> call, bool realTime, const void* target) {
    return _scene.delayedCalls().After(seconds, std::move(call), DelayedCalls::Options{realTime, target, {}});
}

int TweenManager::Kill(const void* target, bool complete) {
    // Null is the default target of value tweens, so without this test a null argument would stop
    // every tween that was given no target.
    if (!target) return 0;
    // Delayed calls first, so that calls scheduled by completion callbacks survive.
    int count = _scene.delayedCalls().CancelTarget(target);
    const std::size_t existing = _tweens.size();
    for (std::size_t i = 0; i < existing; ++i) {
        const std::shared_ptr<TweenCore> tween = _tweens[i];  // the vector may grow meanwhile
        // Nested tweens can still be in the list until the next sweep. They are reached through
        // KillNested on their sequence, and handling them here as well could count them twice.
        if (!tween->IsActive() || tween->IsNested()) continue;
        if (tween->Target() != target) {
            count += tween->KillNested(target, complete);
            continue;
        }
        if (complete) tween->Complete();
        // Usually Complete has already ended the tween and this does nothing. It matters when a
        // callback asks while the tween is already completing: Complete then returns at once and
        // this call stops it.
        tween->Kill();
        ++count;
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    // Taken once, so tweens that completion callbacks add lie past this bound and keep running.
    const std::size_t existing = _tweens.size();
    for (std::size_t i = 0; i < existing; ++i) {
        const std::shared_ptr<TweenCore> tween = _tweens[i];
        if (!tween->IsActive() || tween->IsNested()) continue;
        if (complete) tween->Complete();
        tween->Kill();
        ++count;
    }
    return count;
}

// Finished and newly nested tweens stay in the list until the next sweep, so its size could be too
// high.
std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return tween->IsActive() && !tween->IsNested(); }));
}

void TweenManager::Step() {
    const TimeState& time = _scene.time();
    // Tweens made during this step land past `existing` and wait for the next frame, as do
    // those made earlier in this frame (see CreatedFrame).
    const std::size_t existing = _tweens.size();
    for (std::size_t i = 0; i < existing; ++i) {
        // The vector owns the tween until the sweep below; index access survives its growth.
        TweenCore& tween = *_tweens[i];
        if (!tween.IsActive() || tween.IsNested() || tween.IsPaused()) continue;
        // A tween made in frame 10 before this step is already in the list but waits here, and
        // first advances in frame 11.
        if (tween.CreatedFrame() >= time.frameCount) continue;
        if (tween.IsDecor()) {
            const DecorClock& decor = _scene.decor();
            // On a frame where the decoration does not step, the tween is left untouched.
            // Otherwise a step of 0.2 at time scale 0.5 advances it by 0.1, or by the full 0.2 on
            // real time.
            if (decor.stepped()) tween.Advance(tween.RealTime() ? decor.step() : decor.step() * time.timeScale);
            continue;
        }
        tween.Advance(tween.RealTime() ? time.unscaledDeltaTime : time.deltaTime);
        // Reached also by a tween still in its delay, but not by paused or decorative ones, which
        // left the loop body above.
        _scene.pacing().KeepAwake();
    }
    // Erasing waits until the loop is over because it shifts the indices. Paused tweens are still
    // active and stay in the list.
    std::erase_if(_tweens, [](const std::shared_ptr<TweenCore>& tween) { return !tween->IsActive() || tween->IsNested(); });
}

void InstallTweens(Scene& scene) {
    // Looks first because each manager that is made registers a step hook of its own.
    if (!scene.GetService<TweenManager>()) scene.AddService<TweenManager>(scene);
}

TweenManager& Tweens(Scene& scene) {
    if (TweenManager* manager = scene.GetService<TweenManager>()) return *manager;
    return scene.AddService<TweenManager>(scene);
}

TweenManager& Tweens(const Component& component) { return Tweens(component.scene()); }
