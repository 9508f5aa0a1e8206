#pragma once
// The base of every behaviour attached to a scene object.
//
// Hooks, called the way mobile game engines call them:
//   Awake        once, when the object is first active in the hierarchy
//   OnEnable     each time the component becomes active and enabled
//   Start        once, before the component's first Update
//   FixedUpdate  every fixed step of 0.02 s of game time
//   Update       every frame
//   LateUpdate   every frame, after the frame's other updates
//   OnDisable    each time it stops being active and enabled
//   OnDestroy    once, when its object is removed (only if Awake ran)
//   OnApplicationFocus / OnApplicationPause   platform notifications
// Override the hooks as public members: the scene calls Update, FixedUpdate and LateUpdate only
// on components whose class overrides them.
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <string>
#include <string_view>

class GameObject;
class Transform;
class Scene;
struct TimeState;

struct PooledComponentDelete;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;
    const TimeState& time() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return _destroyed; }

    // Routines owned by this component; they stop when its object is destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Calls `call` after `seconds` of game time, under a name that CancelInvoke can stop.
    void Invoke(std::string_view name, float seconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineRunner;
    friend struct PooledComponentDelete;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledHooked = false;  // OnEnable ran and OnDisable has not
    bool _destroyed = false;
    unsigned _hooks = 0;             // which of Start and the per-frame hooks the class overrides
    std::uint32_t _blockSize = 0;    // the size of its block in the scene's pool
    const void* _typeKey = nullptr;  // detail::TypeKey of the class it was made as
};

// Which of Start and the per-frame hooks a component class overrides, known at compile time. A
// hook the class cannot expose (not public) counts as overridden.
namespace detail {
// One address per class, for an exact-type check that needs no RTTI walk: the class a
// component was made as is known when it is added, so a lookup compares two pointers first.
template <typename T>
struct TypeKeyOf {
    static constexpr char key = 0;
};
template <typename T>
constexpr const void* TypeKey() {
    return &TypeKeyOf<T>::key;
}

enum FrameHook : unsigned { HOOK_UPDATE = 1, HOOK_FIXED_UPDATE = 2, HOOK_LATE_UPDATE = 4, HOOK_START = 8 };
template <typename T>
constexpr bool InheritsStart = requires {
    requires std::is_same_v<decltype(&T::Start), void (Component::*)()>;
};
template <typename T>
constexpr bool InheritsUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <typename T>
constexpr bool InheritsFixedUpdate = requires {
    requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};
template <typename T>
constexpr bool InheritsLateUpdate = requires {
    requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
template <typename T>
constexpr unsigned HooksOf() {
    return (InheritsUpdate<T> ? 0u : HOOK_UPDATE) | (InheritsFixedUpdate<T> ? 0u : HOOK_FIXED_UPDATE) |
           (InheritsLateUpdate<T> ? 0u : HOOK_LATE_UPDATE) | (InheritsStart<T> ? 0u : HOOK_START);
}
}  // namespace detail
