/*
 * Casts rays at box colliders placed in a scene and checks which box is hit, how far away and in
 * what order. Most tests share a fixture that owns a started scene and adds boxes by name, so that
 * a result can be compared as text. The shape tests build a scene per case, and the last test
 * takes its rays from a camera, tying screen points to the same raycast. Unless a case sets a
 * size, the boxes are one unit wide and reach 0.5 from their centre.
 */
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Physics.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace {
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { scene.Start(); }

    // The position is local, so with a parent it is relative to that parent. The reference
    // returned belongs to the scene's object and must not be used after that object is destroyed.
    BoxCollider& AddBox(const std::string& name, const glm::vec3& position, Transform* parent = nullptr) {
        GameObject& object = scene.CreateObject(name, parent);
        object.transform().SetLocalPosition(position);
        return *object.AddComponent<BoxCollider>();
    }
    // Turns a miss into the word nothing, so one comparison covers hit and miss and a failure
    // prints readable names.
    static std::string NameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->collider->gameObject().name : "nothing"; }

    Scene scene;
};
}  // namespace

TEST_F(PhysicsTest, ARayThroughAStackHitsTheFrontBoxFirst) {
    // Created back to front, so the nearest is not simply the first or last in the list.
    AddBox("back", {0, 0, 2});
    AddBox("middle", {0, 0, 1});
    AddBox("front", {0, 0, 0});
    AddBox("aside", {3, 0, 0});
    const Ray ray({0, 0, -10}, {0, 0, 1});

    const std::optional<RaycastHit> hit = Physics::Raycast(scene, ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit), "front");
    // The ray starts at z = -10 and the front box's near face is at z = -0.5, which makes 9.5. The
    // distance is to the surface, not to the centre.
    EXPECT_FLOAT_EQ(hit->distance, 9.5f);
    EXPECT_FLOAT_EQ(hit->point.z, -0.5f);

    std::vector<std::string> order;
    for (const RaycastHit& each : Physics::RaycastAll(scene, ray)) order.push_back(each.collider->gameObject().name);
    EXPECT_EQ(order, (std::vector<std::string>{"front", "middle", "back"}));

    // The nearest face is 9.5 away, beyond the limit of 9.
    EXPECT_EQ(NameOf(Physics::Raycast(scene, ray, 9.0f)), "nothing");
    // The near faces lie at 9.5, 10.5 and 11.5, so a limit of 10.6 lets in the front and middle
    // boxes only.
    EXPECT_EQ(Physics::RaycastAll(scene, ray, 10.6f).size(), 2u);
}

TEST_F(PhysicsTest, OnlyEnabledCollidersOnActiveObjectsAreHit) {
    BoxCollider& front = AddBox("front", {0, 0, 0});
    BoxCollider& back = AddBox("back", {0, 0, 2});
    GameObject& parent = scene.CreateObject("parent");
    AddBox("under parent", {0, 0, 4}, &parent.transform());
    const Ray ray({0, 0, -10}, {0, 0, 1});

    // The boxes stand in one line, so each one switched off uncovers the next: first by its
    // object, then by its collider, then by its parent object.
    front.gameObject().SetActive(false);
    EXPECT_EQ(NameOf(Physics::Raycast(scene, ray)), "back");
    back.SetEnabled(false);
    EXPECT_EQ(NameOf(Physics::Raycast(scene, ray)), "under parent");
    parent.SetActive(false);
    EXPECT_EQ(NameOf(Physics::Raycast(scene, ray)), "nothing");

    // Switching the object back on makes its collider hittable again with no other call.
    front.gameObject().SetActive(true);
    EXPECT_EQ(NameOf(Physics::Raycast(scene, ray)), "front");
}

// Removing one collider moves another in the scene's list: every one left must still be found.
TEST_F(PhysicsTest, DestroyedCollidersLeaveTheOthersHittable) {
    std::vector<BoxCollider*> row;
    // Boxes stand 2 apart and are 1 wide, so the ray aimed at one cannot touch its neighbour.
    for (int x = 0; x < 5; ++x) row.push_back(&AddBox("box" + std::to_string(x), {static_cast<float>(x * 2), 0, 0}));
    scene.Destroy(row[0]->gameObject());
    scene.Destroy(row[2]->gameObject());
    // A frame of zero length runs before the rays, so the list is checked after the scene has had
    // a frame to deal with the destroyed objects.
    scene.Frame(0.0f);
    for (int x = 0; x < 5; ++x) {
        const Ray ray({static_cast<float>(x * 2), 0, -10}, {0, 0, 1});
        const std::string expected = (x == 0 || x == 2) ? "nothing" : "box" + std::to_string(x);
        EXPECT_EQ(NameOf(Physics::Raycast(scene, ray)), expected) << x;
    }
}

TEST_F(PhysicsTest, CollidersTurnAndScaleWithTheirTransform) {
    struct Case {
        const char* name;
        glm::vec3 euler;
        glm::vec3 scale;
        glm::vec3 center;
        glm::vec3 size;
        glm::vec3 rayOrigin;
        bool hit;
        // Zero on a case that hits means the distance is not checked, as for the box turned 45
        // degrees.
        float distance;
    };
    // A ray along +z at height y; the box is 4 long on x and thin elsewhere until turned.
    const Case cases[] = {
        {"long side across the ray", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {4, 0.2f, 0.2f}, {1.5f, 0, -10}, true, 9.9f},
        {"turned to lie along the ray", {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, {4, 0.2f, 0.2f}, {1.5f, 0, -10}, false, 0},
        {"turned, hit end on", {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, {4, 0.2f, 0.2f}, {0, 0, -10}, true, 8.0f},
        {"turned 45 degrees", {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, {4, 0.2f, 0.2f}, {1.0f, 0, -10}, true, 0},
        {"scaled up", {0, 0, 0}, {3, 1, 1}, {0, 0, 0}, {1, 1, 1}, {1.4f, 0, -10}, true, 9.5f},
        {"offset centre", {0, 0, 0}, {1, 1, 1}, {0, 2, 0}, {1, 1, 1}, {0, 2, -10}, true, 9.5f},
        {"offset centre, missed", {0, 0, 0}, {1, 1, 1}, {0, 2, 0}, {1, 1, 1}, {0, 0, -10}, false, 0},
        {"squashed flat", {0, 0, 0}, {1, 0, 1}, {0, 0, 0}, {1, 1, 1}, {0, 0, -10}, false, 0},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps the boxes of earlier cases out of the ray's way.
        Scene local;
        local.Start();
        GameObject& object = local.CreateObject(c.name);
        object.transform().SetEulerAngles(c.euler);
        object.transform().SetLocalScale(c.scale);
        BoxCollider* collider = object.AddComponent<BoxCollider>();
        // Centre and size are in the object's own space, before its transform. A size of 1 scaled
        // by 3 reaches 1.5 on x, so the ray at 1.4 hits; a length of 4 turned 90 degrees reaches 2
        // towards the ray, so the distance is 10 - 2 = 8.
        collider->center = c.center;
        collider->size = c.size;
        const std::optional<RaycastHit> hit = Physics::Raycast(local, Ray(c.rayOrigin, {0, 0, 1}));
        EXPECT_EQ(hit.has_value(), c.hit) << c.name;
        if (hit && c.distance > 0) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.name;
        }
    }
}

TEST_F(PhysicsTest, RaysThatCannotHitFindNothing) {
    AddBox("box", {0, 0, 0});
    // A ray starting inside a box does not report that box, not even its far side.
    EXPECT_FALSE(Physics::Raycast(scene, Ray({0, 0, 0}, {0, 0, 1})));     // starts inside
    EXPECT_FALSE(Physics::Raycast(scene, Ray({0, 0, -10}, {0, 0, -1})));  // points away
    // A zero direction cannot be normalised, so it must come out as a miss and not as NaN
    // distances.
    EXPECT_FALSE(Physics::Raycast(scene, Ray({0, 0, -10}, {0, 0, 0})));   // no direction
    EXPECT_FALSE(Physics::Raycast(scene, Ray({0, 0, -10}, {0, 0, 1}), -1.0f));
}

TEST_F(PhysicsTest, TheScreenCentreRayHitsTheBoxInFront) {
    scene.AddService<Screen>();
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    // Camera::main finds the camera by this tag; its result is dereferenced below without a check.
    cameraObject.tag = Camera::MAIN_CAMERA_TAG;
    cameraObject.transform().SetPosition({0, 0, -30});
    Camera* camera = cameraObject.AddComponent<Camera>();
    AddBox("in front", {0, 0, 0});
    AddBox("off to the side", {4, 0, -5});

    // The camera is not turned and looks along +z from z = -30, so the middle of the screen gives
    // a ray straight through the origin. The side box spans x from 3.5 to 4.5 and is not on it.
    const Ray ray = Camera::main(scene)->ScreenPointToRay(glm::vec2(Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT) * 0.5f);
    EXPECT_EQ(NameOf(Physics::Raycast(scene, ray)), "in front");
    // And the side box is hit exactly where the camera draws it.
    const glm::vec3 side = camera->WorldToScreenPoint({4, 0, -5});
    // A round trip: the box's centre is projected to the screen and the ray through that point
    // must come back to the same box. Only x and y of the projected point are passed on.
    EXPECT_EQ(NameOf(Physics::Raycast(scene, camera->ScreenPointToRay(glm::vec2(side)))), "off to the side");
}
