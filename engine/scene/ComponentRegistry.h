#pragma once
// The enabled components of one type in a scene, kept up to date by the components themselves,
// so a system that needs all of them (the renderer's meshes, the UI's canvases) reads a short
// list instead of walking every component of every object each frame.
//
//   class MeshRenderer final : public RegisteredComponent<MeshRenderer> { ... };
//   for (MeshRenderer* mesh : ComponentRegistry<MeshRenderer>::Items(scene)) ...
//
// Removal swaps the last entry into the gap, so the order of the list is not meaningful.
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <cstddef>
#include <span>
#include <vector>

template <typename T>
class RegisteredComponent;

template <typename T>
class ComponentRegistry {
public:
    static std::span<T* const> Items(const Scene& scene) {
        const ComponentRegistry* registry = scene.GetService<ComponentRegistry>();
        if (!registry) return {};
        return {registry->_items.data(), registry->_items.size()};
    }

private:
    friend class RegisteredComponent<T>;
    static constexpr std::size_t NO_SLOT = static_cast<std::size_t>(-1);

    static void Add(Scene& scene, T& item) {
        ComponentRegistry* registry = scene.GetService<ComponentRegistry>();
        if (!registry) registry = &scene.AddService<ComponentRegistry>();
        if (item._registrySlot != NO_SLOT) return;
        item._registrySlot = registry->_items.size();
        registry->_items.push_back(&item);
    }
    static void Remove(Scene& scene, T& item) {
        ComponentRegistry* registry = scene.GetService<ComponentRegistry>();
        const std::size_t slot = item._registrySlot;
        if (!registry || slot >= registry->_items.size() || registry->_items[slot] != &item) {
            item._registrySlot = NO_SLOT;
            return;
        }
        T* last = registry->_items.back();
        registry->_items[slot] = last;
        last->_registrySlot = slot;
        registry->_items.pop_back();
        // Last, as the item may have been the last entry: it moved onto itself above.
        item._registrySlot = NO_SLOT;
    }

    std::vector<T*> _items;
};

// A component that is listed in its scene's ComponentRegistry<T> while it is active and enabled.
// A class that overrides OnEnable or OnDisable calls these first.
template <typename T>
class RegisteredComponent : public Component {
public:
    void OnEnable() override { ComponentRegistry<T>::Add(scene(), static_cast<T&>(*this)); }
    void OnDisable() override { ComponentRegistry<T>::Remove(scene(), static_cast<T&>(*this)); }

private:
    friend class ComponentRegistry<T>;
    std::size_t _registrySlot = ComponentRegistry<T>::NO_SLOT;
};
