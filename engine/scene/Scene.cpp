/*
 * Keeps a tree of game objects alive and drives it frame by frame. Objects enter through
 * CreateObject, and their components register in per-hook lists of raw pointers that Frame walks
 * in a fixed order. Destroy only queues an object. RemoveDestroyed later runs the callbacks,
 * unlinks the removed roots from their parents, purges the pointer lists and frees the memory
 * last, so pointers held during a frame stay valid until its end. Callbacks may create or destroy
 * objects at nearly any point, which is why the loops here work on copies, swapped queues or
 * indices.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

Scene::Scene() = default;

Scene::~Scene() {
    _tearingDown = true;
    for (const auto& object : _objects) {
        // Destroying the roots is enough, since DestroyNow takes the whole subtree. The call only
        // queues, so _objects does not change under this loop.
        if (!object->_removed && !object->transform().parent()) Destroy(*object);
    }
    // OnDisable and OnDestroy run here, while routines and services still exist for them to use.
    RemoveDestroyed();
    _routines.StopAll();
    _services.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    _objects.push_back(std::allocate_shared<GameObject>(PoolAllocator<GameObject>(_pool), *this, std::move(name)));
    GameObject& object = *_objects.back();
    object._creationOrder = _objectsMade++;
    // SetParent ends by telling the object that its parent changed; an object left at the root
    // gets no such call and is refreshed directly.
    if (parent) {
        object.transform().SetParent(parent, false);
    } else {
        object.RefreshActive();
    }
    return object;
}

void Scene::Start() {
    if (_started) return;
    // Set before the walk, so a Start() called from a callback returns at once.
    _started = true;
    // Snapshot: objects created by Awake or OnEnable are activated by their own creation.
    const std::vector<std::shared_ptr<GameObject>> roots = _objects;
    for (const auto& object : roots) {
        if (!object->_removed && !object->transform().parent()) object->RefreshActive();
    }
}

GameObject& Scene::Instantiate(const Template& objectTemplate, Transform* parent) {
    return ActivateInstance(BuildInstance(objectTemplate, parent));
}

GameObject& Scene::BuildInstance(const Template& objectTemplate, Transform* parent) {
    GameObject& root = CreateObject(objectTemplate.name);
    root._constructing = true;
    // CreateObject has already refreshed the root, so its state is worked out again with the flag
    // set, before build adds anything to it.
    root.RefreshActive();
    if (objectTemplate.build) objectTemplate.build(root);
    // Linked only once the tree is built. Passing false keeps the local pose that build gave the
    // root, now read relative to the new parent.
    root.transform().SetParent(parent, false);
    return root;
}

GameObject& Scene::ActivateInstance(GameObject& root) {
    root._constructing = false;
    root.RefreshActive();
    return root;
}

void Scene::LoadScene(const std::function<void(Scene&)>& build) {
    for (const auto& object : _objects) {
        if (!object->_removed && !object->transform().parent() && !object->_keptOnLoad) Destroy(*object);
    }
    // The old objects are gone before build runs, so its look-ups cannot find them.
    RemoveDestroyed();
    if (build) build(*this);
}

void Scene::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (const Transform* parent = root->transform().parent()) root = &parent->gameObject();
    // LoadScene tests the flag on roots only. A kept root that is later put under an unkept one is
    // destroyed along with it.
    root->_keptOnLoad = true;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
    // A delayed request does not set _destroyPending, so Destroy(object, 2) followed by
    // Destroy(object) still removes the object at the next removal.
    if (object._destroyPending || object._removed) return;
    if (delaySeconds > 0.0f) {
        // The call is dropped if the object goes first; two pointers keep it off the heap.
        GameObject* target = &object;
        _delayedCalls.After(delaySeconds, [this, target] { Destroy(*target); }, {false, nullptr, object.weak_from_this()});
        return;
    }
    object._destroyPending = true;
    _destroyQueue.push_back(&object);
}

// A component may sit in several lists, and its place in each follows the order of registration.
// The lists do not own it; RemoveDestroyed takes it out before it is freed.
void Scene::Register(Component& component, unsigned hooks) {
    if (hooks & detail::HOOK_UPDATE) _updaters.push_back(&component);
    if (hooks & detail::HOOK_FIXED_UPDATE) _fixedUpdaters.push_back(&component);
    if (hooks & detail::HOOK_LATE_UPDATE) _lateUpdaters.push_back(&component);
}

void Scene::QueueStart(Component& component) {
    if (component._started) return;
    // Nothing to start and nothing to run each frame: started at once, so a scene of thousands
    // of such components does not walk them all in its next frame.
    if (component._hooks == 0) {
        component._started = true;
        return;
    }
    // Queuing a component twice is allowed: RunStarts skips the second entry because _started is
    // set by then.
    _startQueue.push_back(&component);
}

void Scene::RunStarts() {
    std::vector<Component*> queue;
    // Components queued by a Start() land in the emptied member queue and wait for the next frame,
    // while this loop walks a vector that nobody else changes.
    queue.swap(_startQueue);
    for (Component* component : queue) {
        if (component->_destroyed || component->_started) continue;
        if (!component->isActiveAndEnabled()) continue;  // queued again when it is enabled
        component->_started = true;
        component->Start();
    }
}

template <typename Call>
void Scene::ForEachLive(std::vector<Component*>& list, Call call) {
    const std::size_t count = list.size();  // components added meanwhile wait for the next frame
    // Walks by index because a callback may register components and so reallocate the list.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        // Fixed steps come before RunStarts in a frame, so a new component gets its Start and
        // first Update before any FixedUpdate.
        if (!component || component->_destroyed || !component->_started) continue;
        if (!component->isActiveAndEnabled()) continue;
        call(*component);
    }
}

void Scene::RunHooks(FramePhase phase) {
    // The size is read anew on each turn, so a hook added to the running phase by another hook
    // still runs in this pass.
    for (std::size_t i = 0; i < _hooks.size(); ++i) {
        if (_hooks[i].first == phase) {
            // Called through a copy, since a hook that adds hooks may reallocate _hooks and move
            // the stored function while it runs.
            auto hook = _hooks[i].second;
            hook();
        }
    }
}

void Scene::AddFrameHook(FramePhase phase, std::function<void()> hook) { _hooks.emplace_back(phase, std::move(hook)); }

void Scene::Frame(float dt, float realDt) {
    ++_time.frameCount;
    _time.unscaledDeltaTime = std::max(realDt, 0.0f);
    _time.unscaledTime += static_cast<double>(_time.unscaledDeltaTime);
    // The cap applies before the scale: with a maximum of 0.1 and a timeScale of 2, a dt of 0.5
    // gives 0.2. The real clock above is neither capped nor scaled.
    _time.deltaTime = std::min(std::max(dt, 0.0f), _time.maximumDeltaTime) * _time.timeScale;
    _time.time += static_cast<double>(_time.deltaTime);
    _decor.Step(_time.unscaledTime);

    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::Gestures);

    // Fixed steps catch the fixed clock up with the game clock.
    const float frameDelta = _time.deltaTime;
    _time.inFixedStep = true;
    // FixedUpdate reads the fixed step as deltaTime; the frame's own value is put back before
    // Start and Update.
    _time.deltaTime = _time.fixedDeltaTime;
    // Only whole steps run and the rest carries over: with steps of 0.02, a fixed clock at 0 and a
    // game clock at 0.05, two steps run and 0.01 waits. The epsilon keeps rounding from putting
    // off a step that is just due. The step must be above zero, or the loop would not end.
    while (_time.fixedTime + static_cast<double>(_time.fixedDeltaTime) <= _time.time + CLOCK_EPSILON) {
        _time.fixedTime += static_cast<double>(_time.fixedDeltaTime);
        ForEachLive(_fixedUpdaters, [](Component& c) { c.FixedUpdate(); });
    }
    _time.inFixedStep = false;
    _time.deltaTime = frameDelta;

    // Comes before Update so that anything queued by the hooks or fixed steps above is started
    // before its first Update.
    RunStarts();
    ForEachLive(_updaters, [](Component& c) { c.Update(); });

    // A timer that went off did something: the frames after it may show what.
    const std::uint64_t happened = _routines.resumed() + _delayedCalls.callsRun();
    _routines.StepFrame();
    _delayedCalls.Step();
    if (_routines.resumed() + _delayedCalls.callsRun() != happened) _pacing.KeepAwake();
    RunHooks(FramePhase::Tweens);

    ForEachLive(_lateUpdaters, [](Component& c) { c.LateUpdate(); });

    RunHooks(FramePhase::Render);
    _routines.StepEndOfFrame();
    // Last, so late updates, render hooks and end-of-frame routines can still reach objects
    // destroyed in this frame.
    RemoveDestroyed();
}

double Scene::SecondsToNextFrame() const {
    NextWake timers = _routines.Wake();
    timers.Merge(_delayedCalls.Wake());
    // The decor clock runs on real time, so it can only bring the real-time deadline forward, not
    // the game-time one.
    timers.realTime = std::min(timers.realTime, _decor.NextStep(_time.unscaledTime));
    return _pacing.SecondsToNextFrame(timers);
}

void Scene::PassStillTime(double seconds) {
    // Written this way round so that NaN is turned away along with zero and negative values.
    if (!(seconds > 0.0)) return;
    const double game = seconds * static_cast<double>(_time.timeScale);
    _time.unscaledTime += seconds;
    _time.time += game;
    // For 10 seconds at a timeScale of 0.5 the game and fixed clocks both gain 5; left behind, the
    // fixed clock would owe 250 steps of 0.02.
    _time.fixedTime += game;  // no burst of fixed steps for time in which nothing moved
}

void Scene::SendApplicationFocus(bool hasFocus) {
    // The copy keeps the loop valid and the objects alive if a callback creates or removes some.
    // Objects created meanwhile are not told.
    for (const auto& object : std::vector<std::shared_ptr<GameObject>>(_objects)) {
        if (object->_removed || !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (component->isActiveAndEnabled()) component->OnApplicationFocus(hasFocus);
        }
    }
}

void Scene::SendApplicationPause(bool paused) {
    for (const auto& object : std::vector<std::shared_ptr<GameObject>>(_objects)) {
        if (object->_removed || !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            if (component->isActiveAndEnabled()) component->OnApplicationPause(paused);
        }
    }
}

// The oldest match wins. An object waiting in the destroy queue is still found until it is
// removed.
GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
    for (const auto& object : _objects) {
        if (object->_removed || (!includeInactive && !object->activeInHierarchy())) continue;
        if (object->name == name) return object.get();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : _objects) {
        if (!object->_removed && object->activeInHierarchy() && object->tag == tag) return object.get();
    }
    return nullptr;
}

namespace {
// Lists each parent before its children, giving DestroyNow a list that callbacks cannot disturb by
// changing the hierarchy.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}
}  // namespace

// Works in passes over the whole subtree: every OnDisable runs before the first OnDestroy, and
// _removed is set only after all callbacks. Nothing is freed here.
void Scene::DestroyNow(GameObject& root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* object : subtree) {
        // Marks descendants too, so a Destroy on one of them from a callback is ignored.
        object->_destroyPending = true;
        for (const auto& component : object->components()) {
            if (component->_enabledHooked) {
                component->_enabledHooked = false;
                component->OnDisable();
            }
        }
    }
    for (GameObject* object : subtree) {
        for (const auto& component : object->components()) {
            // A child destroyed earlier in the same batch is still listed by its parent until
            // DetachRemovedRoots, so it can turn up here again.
            if (component->_destroyed) continue;
            component->_destroyed = true;
            if (component->_awoken) component->OnDestroy();
            // Comes after OnDestroy, so routines and delayed calls started in that callback are
            // stopped as well.
            _routines.StopOwner(component.get());
            _delayedCalls.CancelInvokes(*component);
        }
    }
    for (GameObject* object : subtree) object->_removed = true;
    if (root.transform().parent()) _detachQueue.push_back(&root.transform());
    _listsDirty = true;
}

void Scene::DetachRemovedRoots() {
    if (_detachQueue.empty()) return;
    // One pass over each parent's children, however many of them went: a level of thousands of
    // boxes under one container is removed in linear time.
    std::vector<Transform*> parents;
    for (Transform* root : _detachQueue) {
        Transform* parent = root->_parent;
        if (parent && std::find(parents.begin(), parents.end(), parent) == parents.end()) parents.push_back(parent);
    }
    for (Transform* parent : parents) {
        std::erase_if(parent->_children, [](const Transform* child) { return child->gameObject()._removed; });
    }
    // Cleared only now, because the first loop needs these links to find the parents.
    for (Transform* root : _detachQueue) root->_parent = nullptr;
    _detachQueue.clear();
}

void Scene::RemoveDestroyed() {
    // Callbacks may destroy further objects, so batches are taken until none are queued.
    while (!_destroyQueue.empty()) {
        std::vector<GameObject*> queue;
        queue.swap(_destroyQueue);
        for (GameObject* object : queue) {
            if (!object->_removed) DestroyNow(*object);
        }
        DetachRemovedRoots();
    }
    if (!_listsDirty) return;
    _listsDirty = false;
    auto gone = [](Component* c) { return c == nullptr || c->_destroyed; };
    // The test reads the component itself, so all four lists must be purged before the objects are
    // freed below.
    std::erase_if(_updaters, gone);
    std::erase_if(_fixedUpdaters, gone);
    std::erase_if(_lateUpdaters, gone);
    std::erase_if(_startQueue, gone);
    // Freeing the objects expires every handle to them.
    std::erase_if(_objects, [](const std::shared_ptr<GameObject>& object) { return object->_removed; });
}
