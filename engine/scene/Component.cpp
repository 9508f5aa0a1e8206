/*
 * Passes a component's requests on to its game object and scene, naming the component as owner of
 * its coroutines and delayed calls. SetEnabled uses _enabledHooked to pair each OnDisable it runs
 * with an earlier enable.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

Transform& Component::transform() const { return _gameObject->transform(); }
Scene& Component::scene() const { return _gameObject->scene(); }
const TimeState& Component::time() const { return scene().time(); }

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive object only the flag changes; no hook runs here.
    if (!_gameObject->activeInHierarchy()) return;
    if (enabled && !_enabledHooked) {
        // Set before the hook, so an OnEnable that disables the component again still gets its
        // OnDisable.
        _enabledHooked = true;
        OnEnable();
        scene().QueueStart(*this);
    } else if (!enabled && _enabledHooked) {
        _enabledHooked = false;
        OnDisable();
    }
}

RoutineId Component::StartCoroutine(Routine routine) { return scene().routines().Start(std::move(routine), this); }
void Component::StopCoroutine(RoutineId id) { scene().routines().Stop(id); }
void Component::StopAllCoroutines() { scene().routines().StopOwner(this); }

void Component::Invoke(std::string_view name, float seconds, std::function<void()> call) {
    scene().delayedCalls().Invoke(*this, name, seconds, std::move(call));
}
void Component::CancelInvoke(std::string_view name) { scene().delayedCalls().CancelInvoke(*this, name); }
void Component::CancelInvoke() { scene().delayedCalls().CancelInvokes(*this); }
bool Component::IsInvoking(std::string_view name) const { return scene().delayedCalls().IsInvoking(*this, name); }
