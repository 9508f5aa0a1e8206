// The scene drawn as its main camera sees it, with its widgets: nothing mirrored (+x shows on
// the right, +y at the top), and the camera's zoom and turn seen in the picture.
#include "render/GlContext.h"

#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
constexpr glm::ivec2 SCREEN{270, 480};
const Material RED{{0.9f, 0.1f, 0.1f, 1.0f}, 0.2f, 0.0f, glm::vec3(0.0f), false};
const Material BLUE{{0.1f, 0.2f, 0.9f, 1.0f}, 0.2f, 0.0f, glm::vec3(0.0f), false};

bool Reddish(glm::u8vec3 c) { return c.r > 120 && c.r > 2 * c.g && c.r > 2 * c.b; }
bool Bluish(glm::u8vec3 c) { return c.b > 120 && c.b > 2 * c.r && c.b > c.g + 40; }

// Where the pixels of a kind lie: their mean column and row (rows from the top), and how many.
struct Spot {
    glm::vec2 centre{0.0f};
    int count = 0;
};
template <typename Test>
Spot Find(const RgbImage& image, Test test) {
    Spot spot;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!test(image.At(x, y))) continue;
            spot.centre += glm::vec2(x, y);
            ++spot.count;
        }
    }
    if (spot.count > 0) spot.centre /= static_cast<float>(spot.count);
    return spot;
}

class GlSceneRenderer : public GlContext {
protected:
    void SetUp() override {
        GlContext::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        scene.AddService<Screen>().SetSize(SCREEN.x, SCREEN.y);
        GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.tag = Camera::MAIN_CAMERA_TAG;
        cameraObject.transform().SetPosition({0.0f, 0.0f, -20.0f});
        camera = cameraObject.AddComponent<Camera>();
        camera->fieldOfView = 40.0f;
        renderer = SceneRenderer::Create();
        ASSERT_TRUE(renderer);
        ASSERT_TRUE(renderer->DrawOffscreen(SCREEN));
    }
    void Box(const char* name, glm::vec3 position, const Material& look) {
        GameObject& box = scene.CreateObject(name);
        box.transform().SetPosition(position);
        box.AddComponent<MeshRenderer>(MeshKind::Cube, look);
    }
    RgbImage Shot() {
        if (!scene.started()) scene.Start();
        renderer->Draw(scene, SCREEN);
        return renderer->Capture();
    }

    Scene scene;
    Camera* camera = nullptr;
    std::unique_ptr<SceneRenderer> renderer;
};

TEST_F(GlSceneRenderer, PlusXShowsOnTheRightAndPlusYAtTheTop) {
    Box("Right", {4.0f, 0.0f, 0.0f}, RED);
    Box("Up", {0.0f, 5.0f, 0.0f}, BLUE);
    const RgbImage picture = Shot();
    const Spot right = Find(picture, Reddish);
    const Spot up = Find(picture, Bluish);
    ASSERT_GT(right.count, 100);
    ASSERT_GT(up.count, 100);
    EXPECT_GT(right.centre.x, SCREEN.x * 0.6f);
    EXPECT_NEAR(right.centre.y, SCREEN.y * 0.5f, 10.0f);
    EXPECT_LT(up.centre.y, SCREEN.y * 0.4f);
    EXPECT_NEAR(up.centre.x, SCREEN.x * 0.5f, 10.0f);
}

TEST_F(GlSceneRenderer, TheCameraTurnAndFieldOfViewShowInThePicture) {
    Box("Ahead", {0.0f, 0.0f, 0.0f}, RED);
    const int wide = Find(Shot(), Reddish).count;
    camera->fieldOfView = 20.0f;
    const int near = Find(Shot(), Reddish).count;
    EXPECT_GT(near, wide * 3);  // half the field of view: the box four times as large
    // Turned to its left (a negative turn about y), the camera sees the box on its right.
    camera->transform().SetEulerAngles({0.0f, -5.0f, 0.0f});
    EXPECT_GT(Find(Shot(), Reddish).centre.x, SCREEN.x * 0.55f);
}

TEST_F(GlSceneRenderer, WidgetsAreDrawnOverTheScene) {
    Box("Ahead", {0.0f, 0.0f, 0.0f}, RED);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = scene.CreateObject("Panel", &canvas.transform());
    RectTransform* rect = panel.AddComponent<RectTransform>();
    rect->sizeDelta = {12.0f, 12.0f};  // over the middle of the box
    panel.AddComponent<Image>()->color = {0.1f, 0.2f, 0.9f, 1.0f};
    const RgbImage picture = Shot();
    EXPECT_TRUE(Bluish(picture.At(SCREEN.x / 2, SCREEN.y / 2)));
    EXPECT_GT(Find(picture, Reddish).count, 100);  // the box around it
    EXPECT_EQ(renderer->framesDrawn(), 1);
}

// A phone's browser takes the context from a page in the background and gives it back empty:
// the renderer lets its GPU objects go, draws nothing meanwhile, and makes every one of them
// again (shaders, meshes, the font atlas's texture, its offscreen picture) for the same picture.
TEST_F(GlSceneRenderer, AfterALostContextEverythingIsMadeAgainForTheSamePicture) {
    Box("Ahead", {0.0f, 0.0f, 0.0f}, RED);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& label = scene.CreateObject("Label", &canvas.transform());
    label.AddComponent<RectTransform>()->sizeDelta = {240.0f, 60.0f};
    label.AddComponent<Text>()->text = "LEVEL 12";
    const RgbImage before = Shot();
    ASSERT_GT(Find(before, Reddish).count, 100);
    ASSERT_GT(Find(before, [](glm::u8vec3 c) { return c.r > 200 && c.g > 200 && c.b > 200; }).count, 50) << "the label's glyphs";

    renderer->LoseContext();
    EXPECT_TRUE(renderer->contextLost());
    renderer->Draw(scene, SCREEN);
    EXPECT_EQ(renderer->framesDrawn(), 1) << "nothing is drawn without a context";
    EXPECT_TRUE(renderer->Capture().rgb.empty());

    ASSERT_TRUE(renderer->RestoreContext());
    EXPECT_FALSE(renderer->contextLost());
    const RgbImage after = Shot();
    EXPECT_EQ(renderer->framesDrawn(), 2);
    ASSERT_EQ(after.width, before.width);
    ASSERT_EQ(after.height, before.height);
    EXPECT_TRUE(after.rgb == before.rgb) << "the picture after the context came back is the one before";
}
}  // namespace
