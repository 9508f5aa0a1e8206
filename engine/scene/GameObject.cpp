#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)),
      _scene(&scene),
      _pool(scene._pool.get()),
      _transform(*this, _pool),
      _components(PoolListAllocator<ComponentPtr>(_pool)) {}

void PooledComponentDelete::operator()(Component* component) const noexcept {
    if (!component) return;
    ObjectPool* pool = component->_gameObject->_pool;
    const std::size_t size = component->_blockSize;
    component->~Component();
    pool->Release(component, size);
}

GameObject::~GameObject() = default;

bool GameObject::ParentActive() const {
    if (_constructing) return false;
    const Transform* parent = _transform.parent();
    if (parent) return parent->gameObject()._activeInHierarchy;
    return _scene->started();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

void GameObject::OnParentChanged() { RefreshActive(); }

void GameObject::RefreshActive() {
    if (_removed) return;
    const bool now = _activeSelf && ParentActive() && !_destroyPending;
    if (now == _activeInHierarchy) {
        // Nothing changes here, but a template root that just finished building still has to
        // pass the news to its children.
        if (now) {
            RefreshChildren();
        }
        return;
    }
    _activeInHierarchy = now;
    if (now) {
        // Awake and OnEnable per component, in attachment order, then the children.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            Component& component = *_components[i];
            if (!_activeInHierarchy) break;  // a hook deactivated us again
            if (!component._awoken) {
                component._awoken = true;
                component.Awake();
            }
            if (_activeInHierarchy && component._enabled && !component._enabledHooked) {
                component._enabledHooked = true;
                component.OnEnable();
                _scene->QueueStart(component);
            }
        }
    } else {
        for (const auto& component : _components) {
            if (component->_enabledHooked) {
                component->_enabledHooked = false;
                component->OnDisable();
            }
        }
    }
    RefreshChildren();
}

void GameObject::RefreshChildren() {
    // Walks the live list rather than a copy (no allocation per object when a pillar of thousands
    // of boxes is shown or hidden). A hook may reparent children meanwhile: when the child just
    // refreshed is no longer at its place, the one that took the place is refreshed next.
    const PoolVector<Transform*>& children = _transform.children();
    std::size_t i = 0;
    while (i < children.size()) {
        Transform* child = children[i];
        child->gameObject().RefreshActive();
        if (i < children.size() && children[i] == child) ++i;
    }
}

void GameObject::Attach(ComponentPtr component, unsigned hooks) {
    Component& added = *component;
    added._gameObject = this;
    added._hooks = hooks;
    _components.push_back(std::move(component));
    _scene->Register(added, hooks);
    if (_activeInHierarchy) {
        added._awoken = true;
        added.Awake();
        if (_activeInHierarchy && added._enabled) {
            added._enabledHooked = true;
            added.OnEnable();
            _scene->QueueStart(added);
        }
    }
}
