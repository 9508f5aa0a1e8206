/*
 * Works out whether an object is active in the hierarchy and runs its components' hooks when that
 * changes. SetActive, a change of parent and a parent's own refresh all lead to RefreshActive,
 * which compares the new state with the stored one and then descends to the children. Attach gives
 * a late component the same Awake, OnEnable and QueueStart sequence.
 */
#include "engine/GameObject.h"

#include "engine/Scene.h"

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), _scene(&scene), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ParentActive() const {
    if (_constructing) return false;
    const Transform* parent = _transform.parent();
    if (parent) return parent->gameObject()._activeInHierarchy;
    // A root has no parent to ask, so it stays inactive until the scene has started.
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
    // With the parent off, a child whose own flag is on gets false here but keeps that flag, so it
    // returns when the parent does.
    const bool now = _activeSelf && ParentActive() && !_destroyPending;
    if (now == _activeInHierarchy) {
        // Nothing changes here, but a template root that just finished building still has to
        // pass the news to its children.
        if (now) {
            for (Transform* child : std::vector<Transform*>(_transform.children())) child->gameObject().RefreshActive();
        }
        return;
    }
    // Stored before any hook or child runs, because children read it through ParentActive and
    // Attach tests it.
    _activeInHierarchy = now;
    if (now) {
        // Awake and OnEnable per component, in attachment order, then the children.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            // The index and the size are read afresh each round, as a hook may attach components.
            // Attach has already woken such a component, and its flags make this loop pass over
            // it.
            Component& component = *_components[i];
            if (!_activeInHierarchy) break;  // a hook deactivated us again
            if (!component._awoken) {
                component._awoken = true;
                component.Awake();
            }
            // Tested again because Awake may have switched off the object or the component.
            if (_activeInHierarchy && component._enabled && !component._enabledHooked) {
                component._enabledHooked = true;
                component.OnEnable();
                _scene->QueueStart(component);
            }
        }
    } else {
        for (const auto& component : _components) {
            // OnDisable goes only to components whose OnEnable ran, which keeps the two paired.
            if (component->_enabledHooked) {
                component->_enabledHooked = false;
                component->OnDisable();
            }
        }
    }
    // Iterates over a copy, since hooks may change the child list.
    for (Transform* child : std::vector<Transform*>(_transform.children())) child->gameObject().RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> component, unsigned hooks) {
    Component& added = *component;
    added._gameObject = this;
    added._hooks = hooks;
    _components.push_back(std::move(component));
    _scene->Register(added, hooks);
    // On an inactive object Awake waits for the first activation in RefreshActive.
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
