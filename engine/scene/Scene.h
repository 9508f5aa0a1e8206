#pragma once
// The scene: owns every object, runs the frame, holds the clocks, routines, delayed calls and
// the engine services that systems (tweens, input, rendering) add to it.
//
// One frame, in this order:
//   1. Input hooks: platform events become input state
//   2. Gesture hooks: recognizers run and call back
//   3. fixed steps of 0.02 s of game time (FixedUpdate)
//   4. Start of components not started yet, then Update
//   5. routines resume; delayed calls that are due run; tween hooks advance
//   6. LateUpdate
//   7. render hooks
//   8. routines waiting for the end of the frame resume
//   9. objects destroyed during the frame are removed
#include "engine/core/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DecorClock.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/FramePacing.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class FramePhase { Input, Gestures, Tweens, Render };

// A template builds an object tree under the root that Instantiate gives it.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Tears the scene down as quitting does: OnDisable and OnDestroy run for every object.
    ~Scene();

    // Objects made before Start() wait; Start() runs Awake and OnEnable on every active one.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    void Start();
    bool started() const { return _started; }

    // Builds a template's tree and then activates it, so every component exists before any
    // Awake runs.
    GameObject& Instantiate(const Template& objectTemplate, Transform* parent = nullptr);
    // The same, with `prepare(root)` run on the finished tree under its parent before it is
    // activated: the fields a component reads in its Awake are set by then, as an editor sets an
    // instance's fields before the instance wakes.
    template <typename Prepare>
    GameObject& Instantiate(const Template& objectTemplate, Transform* parent, Prepare&& prepare) {
        GameObject& root = BuildInstance(objectTemplate, parent);
        prepare(root);
        return ActivateInstance(root);
    }
    void Destroy(GameObject& object, float delaySeconds = 0.0f);

    // Loading the scene again: every root object not kept by DontDestroyOnLoad is destroyed at
    // once, with its subtree, and `build` makes the scene's objects anew. Call it between frames.
    void LoadScene(const std::function<void(Scene&)>& build);
    // Keeps the object's root (and so the object) alive through LoadScene.
    void DontDestroyOnLoad(GameObject& object);

    // Runs one frame: dt on the game clock (before scaling) and realDt on the real clock.
    void Frame(float dt, float realDt);
    void Frame(float dt) { Frame(dt, dt); }

    TimeState& time() { return _time; }
    const TimeState& time() const { return _time; }
    RoutineRunner& routines() { return _routines; }
    DelayedCalls& delayedCalls() { return _delayedCalls; }
    FramePacing& pacing() { return _pacing; }
    const FramePacing& pacing() const { return _pacing; }
    DecorClock& decor() { return _decor; }
    const DecorClock& decor() const { return _decor; }
    // Real seconds until the game needs its next frame, after this frame (see FramePacing): 0
    // while something moves, infinity while nothing is due until an input.
    double SecondsToNextFrame() const;
    // The host ran no frame for `seconds` because nothing was due (the game at rest): both clocks
    // move on by as much, so every timer keeps its real time, and nothing else happens.
    void PassStillTime(double seconds);

    void AddFrameHook(FramePhase phase, std::function<void()> hook);

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);

    // Look-ups over the objects in creation order; only active ones unless asked.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : _objects) {
            if (object->_removed || (!includeInactive && !object->activeInHierarchy())) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : _objects) {
            if (object->_removed || (!includeInactive && !object->activeInHierarchy())) continue;
            for (T* match : object->GetComponents<T>()) found.push_back(match);
        }
        return found;
    }
    GameObject* Find(std::string_view name, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::size_t ObjectCount() const { return _objects.size(); }
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return _objects; }

    // Services: one instance per type, owned by the scene.
    template <typename T, typename... Args>
    T& AddService(Args&&... args) {
        auto service = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *service;
        _services.push_back({detail::TypeKey<T>(), service});
        return ref;
    }
    template <typename T>
    T* GetService() const {
        for (const auto& entry : _services) {
            if (entry.key == detail::TypeKey<T>()) return static_cast<T*>(entry.service.get());
        }
        return nullptr;
    }

private:
    GameObject& BuildInstance(const Template& objectTemplate, Transform* parent);
    GameObject& ActivateInstance(GameObject& root);

    friend class GameObject;
    friend class Component;

    struct ServiceEntry {
        const void* key;
        std::shared_ptr<void> service;
    };

    void Register(Component& component, unsigned hooks);
    void QueueStart(Component& component);
    void RunStarts();
    void RunHooks(FramePhase phase);
    template <typename Call>
    void ForEachLive(std::vector<Component*>& list, Call call);
    void RemoveDestroyed();
    void DestroyNow(GameObject& root);
    void DetachRemovedRoots();

    // First, so it goes last: every object and component of the scene lives in it.
    std::shared_ptr<ObjectPool> _pool = std::make_shared<ObjectPool>(ObjectPool::Source::SceneDefault);
    TimeState _time;
    RoutineRunner _routines{_time};
    DelayedCalls _delayedCalls{_time};
    FramePacing _pacing{_time};
    DecorClock _decor;
    std::vector<std::shared_ptr<GameObject>> _objects;
    std::uint64_t _objectsMade = 0;
    std::vector<Component*> _updaters;
    std::vector<Component*> _fixedUpdaters;
    std::vector<Component*> _lateUpdaters;
    std::vector<Component*> _startQueue;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Transform*> _detachQueue;  // destroyed roots still listed by their parents
    std::vector<std::pair<FramePhase, std::function<void()>>> _hooks;
    std::vector<ServiceEntry> _services;
    bool _started = false;
    bool _tearingDown = false;
    bool _listsDirty = false;
};
