#pragma once
// A scene object: a name, a tag, an active flag, a transform and its components, which it owns,
// in the order they were attached.
#include "engine/core/ObjectPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class Scene;

// Components live in their scene's pool; destroying one hands its block back there.
struct PooledComponentDelete {
    void operator()(Component* component) const noexcept;
};
using ComponentPtr = std::unique_ptr<Component, PooledComponentDelete>;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    std::string name;
    std::string tag = "Untagged";

    GameObject(Scene& scene, std::string objectName);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return *_scene; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool isDestroying() const { return _destroyPending; }
    // Marked to outlive Scene::LoadScene (a root object).
    bool keptOnLoad() const { return _keptOnLoad; }
    // Rises with every object its scene makes: the order of the scene's list of objects, known
    // without searching it.
    std::uint64_t creationOrder() const { return _creationOrder; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        static_assert(alignof(T) <= ObjectPool::GRAIN, "pool blocks are aligned to ObjectPool::GRAIN");
        T* raw = ::new (_pool->Allocate(sizeof(T))) T(std::forward<Args>(args)...);
        raw->_blockSize = static_cast<std::uint32_t>(sizeof(T));
        raw->_typeKey = detail::TypeKey<T>();
        Attach(ComponentPtr(raw), detail::HooksOf<T>());
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = As<T>(component.get())) return found;
        }
        return nullptr;
    }

    // Every component of type T (or implementing interface T), in attachment order.
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (T* match = As<T>(component.get())) found.push_back(match);
        }
        return found;
    }

    // Searches this object, then its descendants depth first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const Transform* child : _transform.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const PoolVector<ComponentPtr>& components() const { return _components; }
    // Room for this many components, for templates that know what they attach: an object of a
    // dozen components then grows its list once instead of five times.
    void ReserveComponents(std::size_t count) { _components.reserve(count); }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend struct PooledComponentDelete;

    // `component` as a T, or null. A component made as exactly T is one pointer comparison; a
    // final class has no other kind, so for one the RTTI walk (which compares type names) is
    // skipped entirely. Bases and interfaces still go through dynamic_cast.
    template <typename T>
    static T* As(Component* component) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (component->_typeKey == detail::TypeKey<T>()) return static_cast<T*>(component);
            if constexpr (std::is_final_v<T>) {
                return nullptr;
            } else {
                return dynamic_cast<T*>(component);
            }
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (const Transform* child : _transform.children()) child->gameObject().CollectInChildren(found, includeInactive);
    }

    void Attach(ComponentPtr component, unsigned hooks);
    void OnParentChanged();
    // Recomputes activeInHierarchy for this subtree and runs the activation hooks that change.
    void RefreshActive();
    void RefreshChildren();
    bool ParentActive() const;

    Scene* _scene;
    ObjectPool* _pool;  // the scene's; the object's control block keeps it alive
    std::uint64_t _creationOrder = 0;
    Transform _transform;
    PoolVector<ComponentPtr> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _constructing = false;  // being built by a template; no hooks until Instantiate finishes
    bool _destroyPending = false;
    bool _removed = false;
    bool _keptOnLoad = false;
};

// A handle to a scene object or one of its components that tells when the object is gone.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _object = ObjectOf(*target).weak_from_this();
    }
    bool alive() const { return _target && !_object.expired(); }
    explicit operator bool() const { return alive(); }
    T* get() const { return alive() ? _target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // The raw address, valid or not, for identity comparisons only.
    const T* address() const { return _target; }
    friend bool operator==(const Ref& a, const Ref& b) { return a._target == b._target; }

private:
    static GameObject& ObjectOf(T& target) {
        if constexpr (std::is_base_of_v<GameObject, T>) {
            return target;
        } else if constexpr (std::is_same_v<T, Transform>) {
            return target.gameObject();
        } else {
            return target.gameObject();
        }
    }
    T* _target = nullptr;
    std::weak_ptr<GameObject> _object;
};
