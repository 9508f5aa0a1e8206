/*
 * Checks how a camera turns world points into viewport points, pixels and rays, and back again,
 * against values worked out by hand from the field of view and the screen shape. The fixture
 * builds a scene with a 1000 x 2000 screen and one tagged camera; a test poses that camera with
 * Place and compares results through ExpectNear. Further tests hold the projection matrices to the
 * same answers as the conversions, feed in unusable lens settings, and follow which camera the
 * scene reports as its main one.
 */
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>

namespace {
constexpr float EPS = 1e-4f;

// Compares each component with an absolute tolerance, so one wrong axis fails by itself; `what`
// names the table case in the message, since the line number is the same for every case.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what, float eps = EPS) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

class CameraTest : public ::testing::Test {
protected:
    // The screen is half as wide as it is high, so a mix-up of width and height shows up as a
    // factor of two or four in the expected values.
    CameraTest() {
        scene.AddService<Screen>().SetSize(1000, 2000);
        GameObject& object = scene.CreateObject("Main Camera");
        object.tag = Camera::MAIN_CAMERA_TAG;
        camera = object.AddComponent<Camera>();
        scene.Start();
    }
    void Place(const glm::vec3& position, const glm::vec3& euler) {
        camera->transform().SetPosition(position);
        camera->transform().SetEulerAngles(euler);
    }
    Scene scene;
    // Owned by the scene, so it must not be used once the scene has destroyed its object.
    Camera* camera = nullptr;
};

// tan(30 deg): at distance d a 60 degree camera sees d * tan30 up and d * tan30 * aspect across.
const float TAN30 = std::tan(glm::radians(30.0f));
}  // namespace

TEST_F(CameraTest, WorldPointsLandWhereThePerspectiveSeesThem) {
    struct Case {
        const char* name;
        glm::vec3 cameraPosition;
        glm::vec3 cameraEuler;
        glm::vec3 world;
        glm::vec3 viewport;
    };
    // Half the visible width at distance 10: 10 * 0.577 * 0.5, about 2.89, against a half height
    // of about 5.77.
    const float across = 10.0f * TAN30 * 0.5f;  // aspect 1000 / 2000
    // A viewport point runs from (0, 0) at the lower left to (1, 1) at the upper right, and its z
    // is the distance along the view direction. So "behind" expects -5: the point at z = -15 lies
    // 5 units behind a camera at z = -10.
    const Case cases[] = {
        {"straight ahead", {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 10}},
        {"top edge", {0, 0, -10}, {0, 0, 0}, {0, 10 * TAN30, 0}, {0.5f, 1.0f, 10}},
        {"lower-left corner", {0, 0, -10}, {0, 0, 0}, {-across, -10 * TAN30, 0}, {0, 0, 10}},
        {"right half way", {0, 0, -10}, {0, 0, 0}, {across / 2, 0, 0}, {0.75f, 0.5f, 10}},
        {"behind", {0, 0, -10}, {0, 0, 0}, {0, 0, -15}, {0.5f, 0.5f, -5}},
        // Turned 90 degrees about y the camera looks along +x, with -z on its right.
        {"turned to +x", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {0.5f, 0.5f, 10}},
        {"turned, right side", {0, 0, 0}, {0, 90, 0}, {10, 0, -across}, {1.0f, 0.5f, 10}},
        // Tilted down 90 degrees about x it looks along -y, with +z at the top of the screen.
        {"looking down", {0, 5, 0}, {90, 0, 0}, {0, -5, 10 * TAN30}, {0.5f, 1.0f, 10}},
    };
    for (const Case& c : cases) {
        Place(c.cameraPosition, c.cameraEuler);
        const glm::vec3 viewport = camera->WorldToViewportPoint(c.world);
        ExpectNear(viewport, c.viewport, c.name);
        // The way back is checked only for points in front of the camera; the "behind" case tests
        // the forward conversion alone.
        if (c.viewport.z > 0.0f) ExpectNear(camera->ViewportToWorldPoint(viewport), c.world, c.name);
    }
}

TEST_F(CameraTest, OrthographicViewIgnoresDistance) {
    camera->orthographic = true;
    // The size is half the visible height, so the view reaches 4 units up and, at aspect 0.5, 2
    // units across. That puts (-2, -4) in the lower-left corner, and (0, 4) on the top edge at
    // depth 10 and at depth 30 alike.
    camera->orthographicSize = 4.0f;
    Place({0, 0, -10}, {0, 0, 0});
    const struct {
        glm::vec3 world;
        glm::vec3 viewport;
    } cases[] = {
        {{0, 4, 0}, {0.5f, 1.0f, 10}},
        {{0, 4, 20}, {0.5f, 1.0f, 30}},
        {{-2, -4, 0}, {0, 0, 10}},
    };
    for (const auto& c : cases) {
        ExpectNear(camera->WorldToViewportPoint(c.world), c.viewport, "orthographic");
        ExpectNear(camera->ViewportToWorldPoint(c.viewport), c.world, "orthographic back");
    }
}

// The renderer draws with the matrices and picking uses the conversions: they must agree, or a
// tap lands on a different box than the one drawn under the finger.
TEST_F(CameraTest, ClipSpaceAgreesWithViewportAndSpansDepthMinusOneToOne) {
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        camera->nearClipPlane = 0.5f;
        camera->farClipPlane = 100.0f;
        // A position and turn with no zero component, so a swapped axis or a wrong rotation order
        // can't cancel out.
        Place({1, 2, -10}, {10, 30, 5});
        const glm::mat4 viewProjection = camera->viewProjectionMatrix();
        const glm::vec3 forward = camera->transform().forward();
        const glm::vec3 eye = camera->transform().position();
        const glm::vec3 points[] = {eye + forward * 7.0f + glm::vec3(0.3f, -0.4f, 0.1f),
                                    eye + forward * 20.0f + camera->transform().right()};
        for (const glm::vec3& point : points) {
            const glm::vec4 clip = viewProjection * glm::vec4(point, 1.0f);
            // Dividing by w gives the perspective its foreshortening. The result runs from -1 to
            // 1, hence the (n + 1) / 2 below to reach the viewport's 0 to 1.
            const glm::vec3 ndc = glm::vec3(clip) / clip.w;
            const glm::vec3 viewport = camera->WorldToViewportPoint(point);
            EXPECT_NEAR((ndc.x + 1) / 2, viewport.x, EPS);
            EXPECT_NEAR((ndc.y + 1) / 2, viewport.y, EPS);
        }
        // Depth after the divide for a point straight ahead: -1 on the near plane and 1 on the far
        // plane. In between only the order is checked, because perspective depth does not grow
        // evenly with distance.
        auto depth = [&](float distance) {
            const glm::vec4 clip = viewProjection * glm::vec4(eye + forward * distance, 1.0f);
            return clip.z / clip.w;
        };
        EXPECT_NEAR(depth(0.5f), -1.0f, 1e-3f);
        EXPECT_NEAR(depth(100.0f), 1.0f, 1e-3f);
        EXPECT_LT(depth(10.0f), depth(20.0f));
    }
}

TEST_F(CameraTest, ScreenPointsArePixelsFromTheLowerLeft) {
    Place({0, 0, -10}, {0, 0, 0});
    const float across = 10.0f * TAN30 * 0.5f;
    // Floats near 2000 are about 0.00012 apart, so the usual EPS would be tighter than a single
    // rounding step; a hundredth of a pixel is asked for instead.
    ExpectNear(camera->WorldToScreenPoint({across, 10 * TAN30, 0}), {1000, 2000, 10}, "upper right", 1e-2f);
    // The z passed in is a distance from the camera, not a world coordinate: 4 units ahead of z =
    // -10 is z = -6.
    ExpectNear(camera->ScreenToWorldPoint({500, 1000, 4}), {0, 0, -6}, "centre at 4");
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {-across, -10 * TAN30, 0}, "lower-left corner");
    const Ray ray = camera->ScreenPointToRay({500, 1000});
    ExpectNear(ray.direction, {0, 0, 1}, "centre ray");
    ExpectNear(ray.origin, {0, 0, -10 + camera->nearClipPlane}, "starts on the near plane");
}

TEST_F(CameraTest, BadSettingsStillGiveFiniteResults) {
    // Each value would break a plain projection formula: a zero angle has a zero tangent to divide
    // by, and both clip planes lie behind the camera with far nearer than near.
    camera->fieldOfView = 0.0f;
    camera->nearClipPlane = -1.0f;
    camera->farClipPlane = -5.0f;
    const glm::mat4 projection = camera->projectionMatrix();
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) EXPECT_TRUE(std::isfinite(projection[column][row]));
    }
    // This point is beside the camera at depth 0, where the perspective divide would be a division
    // by zero.
    const glm::vec3 inCameraPlane = camera->WorldToViewportPoint(camera->transform().position() + glm::vec3(1, 0, 0));
    EXPECT_TRUE(std::isfinite(inCameraPlane.x));
}

TEST_F(CameraTest, MainIsTheActiveEnabledTaggedCamera) {
    GameObject& other = scene.CreateObject("Other");
    // This camera stays active and enabled throughout, so each null result below also shows that
    // an untagged camera is not taken as a substitute.
    Camera* untagged = other.AddComponent<Camera>();
    EXPECT_NE(untagged, nullptr);
    EXPECT_EQ(Camera::main(scene), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(scene), nullptr);
    camera->SetEnabled(true);
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(scene), nullptr);
    camera->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(scene), camera);
    scene.Destroy(camera->gameObject());
    // A frame is run before asking again, so the check does not depend on the object going at the
    // very moment of the Destroy call.
    scene.Frame(0.0f);
    EXPECT_EQ(Camera::main(scene), nullptr);
}

// With no Screen service in the scene the aspect falls back to 1080 / 1920, that is 0.5625.
TEST(CameraWithoutScreen, UsesTheDefaultScreenShape) {
    Scene scene;
    Camera* camera = scene.CreateObject("Camera").AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
}
