// The small components that make screens and the scene lively: a button's image fading in,
// an object bobbing, a texture sliding, and the one object that outlives a new load of the scene.
#include "engine/EngineServices.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "ui/FadeInColor.h"
#include "ui/ObjectDontDestroy.h"
#include "ui/PingPongHeight.h"
#include "ui/ScrollTexture.h"

#include <gtest/gtest.h>

namespace {
constexpr float FRAME = 1.0f / 60.0f;

class Decor : public ::testing::Test {
protected:
    Decor() { InstallEngineServices(scene, EngineSetup{}); }
    // Rounds to the nearest number of frames, so 0.95 seconds is 57 frames. Counting frames keeps
    // rounding errors from adding one or dropping one, which matters for checks close to a delay.
    void Wait(float seconds) {
        const int frames = static_cast<int>(seconds / FRAME + 0.5f);
        for (int i = 0; i < frames; ++i) scene.Frame(FRAME);
    }
    Scene scene;
};

TEST_F(Decor, AFadingButtonTakesNoPressBeforeItsDelay) {
    GameObject& object = scene.CreateObject("Next");
    object.AddComponent<RectTransform>();
    Image& image = *object.AddComponent<Image>();
    Button& button = *object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    FadeInColor& fade = *object.AddComponent<FadeInColor>();
    fade.image = &image;
    fade.delay = 1.0f;
    fade.duration = 0.5f;
    scene.Start();

    // Clear from the start, before any frame has run, so the button does not flash up once at full
    // colour.
    EXPECT_EQ(image.color.a, 0.0f);
    // 57 frames, just short of the delay: the button is still locked and the fade has not begun.
    Wait(0.95f);
    EXPECT_EQ(UIEventSystem::Click(object), UIClickResult::NotInteractable);
    EXPECT_EQ(image.color.a, 0.0f);
    Wait(0.1f);
    // After 63 frames, 1.05 seconds, the button already takes a press: it unlocks when the delay
    // ends, not when the fade does.
    EXPECT_EQ(UIEventSystem::Click(object), UIClickResult::Clicked);
    EXPECT_EQ(clicks, 1);
    Wait(0.3f);
    // 1.35 seconds in, so 0.35 into a fade of 0.5. The limits are wide and only ask for a value
    // between clear and full.
    EXPECT_GT(image.color.a, 0.3f);
    EXPECT_LT(image.color.a, 1.0f);
    // Hidden mid-fade it stops where it stands; shown again it starts from clear and locked.
    object.SetActive(false);
    const float stopped = image.color.a;
    Wait(0.5f);
    EXPECT_EQ(image.color.a, stopped);
    object.SetActive(true);
    EXPECT_EQ(image.color.a, 0.0f);
    EXPECT_EQ(UIEventSystem::Click(object), UIClickResult::NotInteractable);
    // Longer than delay and duration together (1.5), since showing the object began both again.
    Wait(1.6f);
    EXPECT_FLOAT_EQ(image.color.a, 1.0f);
}

TEST_F(Decor, ABobbingObjectGoesUpAndBackFromWhereItWasEnabled) {
    GameObject& widget = scene.CreateObject("Emblem");
    RectTransform& rect = *widget.AddComponent<RectTransform>();
    // x is not zero, so the later check proves that bobbing leaves it alone and does not reset it.
    rect.anchoredPosition = {7.0f, 100.0f};
    PingPongHeight& bob = *widget.AddComponent<PingPongHeight>();
    bob.height = 20.0f;
    bob.duration = 1.0f;
    // The cube has no RectTransform, so here the component has to move the local position of the
    // transform instead of an anchored one.
    GameObject& cube = scene.CreateObject("Cube");
    cube.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    PingPongHeight& float3d = *cube.AddComponent<PingPongHeight>();
    float3d.height = 0.5f;
    float3d.duration = 1.0f;
    scene.Start();

    // One frame over a second to reach the top; the next wait is a frame shorter, so the two come
    // to 120 frames, exactly two seconds.
    Wait(1.0f + FRAME);
    EXPECT_NEAR(rect.anchoredPosition.y, 120.0f, 0.05f);
    EXPECT_EQ(rect.anchoredPosition.x, 7.0f);
    EXPECT_NEAR(cube.transform().localPosition().y, 2.5f, 0.01f);
    EXPECT_EQ(cube.transform().localPosition().x, 1.0f);
    Wait(1.0f - FRAME);  // two seconds in: back where it began
    EXPECT_NEAR(rect.anchoredPosition.y, 100.0f, 0.05f);
    Wait(0.5f);
    widget.SetActive(false);
    // Half a second into the next rise, so somewhere between the two ends.
    const float stopped = rect.anchoredPosition.y;
    Wait(0.5f);
    EXPECT_EQ(rect.anchoredPosition.y, stopped);
    widget.SetActive(true);  // from here now
    Wait(1.0f + FRAME);
    // Enabling takes the current height as the new base: stopped at 110, it would now rise to 130
    // and not to 120.
    EXPECT_NEAR(rect.anchoredPosition.y, stopped + 20.0f, 0.05f);
}

TEST_F(Decor, AScrollingTextureSlidesBySpeedAndWraps) {
    GameObject& backdrop = scene.CreateObject("Backdrop");
    Material dots;
    dots.mainTexture = MaterialTexture::Dots;
    MeshRenderer& renderer = *backdrop.AddComponent<MeshRenderer>(MeshKind::Quad, dots);
    backdrop.AddComponent<ScrollTexture>()->speed = {0.25f, -0.1f};
    scene.Start();
    Wait(2.0f);
    // Read from the renderer's material, the one that is drawn, and not from the local one it was
    // made with.
    EXPECT_NEAR(renderer.material.mainTextureOffset.x, 0.5f, 0.01f);
    EXPECT_NEAR(renderer.material.mainTextureOffset.y, 0.8f, 0.01f);  // -0.2, one unit round
    Wait(4.0f);
    EXPECT_NEAR(renderer.material.mainTextureOffset.x, 0.5f, 0.01f);  // 1.5 wraps to 0.5
}

TEST_F(Decor, LoadingTheSceneAgainLeavesExactlyOneKeptObject) {
    // One builder serves the first scene and every load, so each load makes another Backdrop
    // beside the one that was kept.
    const auto build = [](Scene& into) {
        GameObject& kept = into.CreateObject("Backdrop");
        kept.AddComponent<ObjectDontDestroy>();
        into.CreateObject("Level");
    };
    build(scene);
    scene.Start();
    // Remembered by address, so the end of the loop can tell the original from a copy of the same
    // name.
    const GameObject* first = scene.Find("Backdrop");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->keptOnLoad());
    // Loaded twice, to see that the kept object survives a load after it has already outlived one.
    for (int load = 0; load < 2; ++load) {
        scene.LoadScene(build);
        scene.Frame(FRAME);  // the copy made by the load destroys itself
        int kept = 0;
        int levels = 0;
        for (const auto& object : scene.objects()) {
            // An object being destroyed may still be in the list and must not count as a second
            // one.
            if (object->isDestroying()) continue;
            if (object->GetComponent<ObjectDontDestroy>()) ++kept;
            if (object->name == "Level") ++levels;
        }
        EXPECT_EQ(kept, 1) << "load " << load;
        // Level is not kept: the old one goes with the load and the builder makes a new one, so
        // the count stays at one.
        EXPECT_EQ(levels, 1) << "load " << load;
        EXPECT_EQ(scene.Find("Backdrop"), first) << "the first one stays";
    }
}
}  // namespace
