/*
 * Checks that the registry's list of mesh renderers follows them as they are hidden, disabled,
 * shown again and destroyed. Pile builds a started scene with one parent and a number of children,
 * each with a renderer, and keeps the pointers in creation order. The tests change the pile and
 * then ask Lists() whether the renderers that should be left, and no others, are in the registry.
 */
#include <gtest/gtest.h>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <vector>

namespace {
// A parent with a few children, each drawing one mesh, as the boxes container holds its boxes.
struct Pile {
    Scene scene;
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<MeshRenderer*> meshes;

    explicit Pile(int count) {
        scene.Start();
        parent = &scene.CreateObject("parent");
        for (int i = 0; i < count; ++i) {
            GameObject& child = scene.CreateObject("child", &parent->transform());
            children.push_back(&child);
            meshes.push_back(child.AddComponent<MeshRenderer>());
        }
    }

    // True when the registry lists exactly the meshes given, each once.
    bool Lists(std::vector<MeshRenderer*> expected) const {
        // Both sides are sorted by address, so the registry's own order does not matter, while a
        // missing or doubled renderer still makes the vectors differ.
        const auto items = ComponentRegistry<MeshRenderer>::Items(scene);
        std::vector<MeshRenderer*> listed(items.begin(), items.end());
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        return listed == expected;
    }
};
}  // namespace

TEST(ComponentRegistry, HidingAndShowingTheParentListsEveryChildAgain) {
    Pile pile(6);
    ASSERT_TRUE(pile.Lists(pile.meshes));
    // Several rounds, so that whatever one hide and show leaves behind is met by the next.
    for (int round = 0; round < 3; ++round) {
        pile.parent->SetActive(false);
        EXPECT_TRUE(pile.Lists({})) << "round " << round;
        pile.parent->SetActive(true);
        EXPECT_TRUE(pile.Lists(pile.meshes)) << "round " << round;
    }
}

TEST(ComponentRegistry, AnEntryLeavingAndComingBackIsListedOnceWhereverItStood) {
    // The last entry is the case that swaps an entry onto itself.
    for (const std::size_t which : {std::size_t{0}, std::size_t{2}, std::size_t{4}}) {
        // Both ways of leaving share one pile, so the second pass also runs on a registry whose
        // order the first may have changed.
        Pile pile(5);
        for (const bool byObject : {false, true}) {
            if (byObject) {
                pile.children[which]->SetActive(false);
            } else {
                pile.meshes[which]->SetEnabled(false);
            }
            std::vector<MeshRenderer*> others = pile.meshes;
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(which));
            EXPECT_TRUE(pile.Lists(others)) << "entry " << which << (byObject ? " hidden" : " disabled");
            if (byObject) {
                pile.children[which]->SetActive(true);
            } else {
                pile.meshes[which]->SetEnabled(true);
            }
            EXPECT_TRUE(pile.Lists(pile.meshes)) << "entry " << which << (byObject ? " shown" : " enabled");
        }
    }
}

TEST(ComponentRegistry, DestroyedEntriesLeaveTheList) {
    Pile pile(4);
    pile.scene.Destroy(*pile.children[3]);
    pile.scene.Destroy(*pile.children[0]);
    // The list is read only after a frame has run, so the test does not rely on Destroy() taking
    // effect at once.
    pile.scene.Frame(1.0f / 60.0f);
    EXPECT_TRUE(pile.Lists({pile.meshes[1], pile.meshes[2]}));
    // Hiding and showing the parent must not bring back children 0 and 3.
    pile.parent->SetActive(false);
    pile.parent->SetActive(true);
    EXPECT_TRUE(pile.Lists({pile.meshes[1], pile.meshes[2]}));
}
