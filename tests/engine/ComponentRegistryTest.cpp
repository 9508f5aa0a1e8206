// The registry of enabled components that the renderer draws from: whatever order components
// leave it in, each one shown again is listed again (a hidden and re-shown pillar draws every box).
#include "engine/ComponentRegistry.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace {
struct HideCase {
    const char* name;
    std::vector<int> order;   // which of four objects go inactive, in turn
};

void PrintTo(const HideCase& c, std::ostream* out) { *out << c.name; }

class RegistryListing : public ::testing::TestWithParam<HideCase> {};

TEST_P(RegistryListing, EveryComponentShownAgainIsListedAgain) {
    Scene scene;
    GameObject& parent = scene.CreateObject("Parent");
    std::vector<GameObject*> objects;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(&scene.CreateObject("Mesh", &parent.transform()));
        objects.back()->AddComponent<MeshRenderer>();
    }
    scene.Start();
    ASSERT_EQ(ComponentRegistry<MeshRenderer>::Items(scene).size(), 4u);

    for (const int index : GetParam().order) objects[static_cast<std::size_t>(index)]->SetActive(false);
    const std::size_t left = 4 - GetParam().order.size();
    EXPECT_EQ(ComponentRegistry<MeshRenderer>::Items(scene).size(), left);
    for (GameObject* object : objects) object->SetActive(true);

    const auto items = ComponentRegistry<MeshRenderer>::Items(scene);
    ASSERT_EQ(items.size(), 4u);
    for (GameObject* object : objects) {
        const MeshRenderer* renderer = object->GetComponent<MeshRenderer>();
        EXPECT_EQ(std::count(items.begin(), items.end(), renderer), 1);
    }
    // The parent hidden and shown: the whole subtree goes and comes back.
    parent.SetActive(false);
    EXPECT_TRUE(ComponentRegistry<MeshRenderer>::Items(scene).empty());
    parent.SetActive(true);
    EXPECT_EQ(ComponentRegistry<MeshRenderer>::Items(scene).size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Engine, RegistryListing,
                         ::testing::Values(HideCase{"LastFirst", {3, 2, 1, 0}}, HideCase{"FirstFirst", {0, 1, 2, 3}},
                                           HideCase{"OnlyTheLast", {3}}, HideCase{"Middle", {1, 2}}),
                         [](const auto& param) { return std::string(param.param.name); });
}  // namespace
