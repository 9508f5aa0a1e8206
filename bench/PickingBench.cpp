// Picking figures: one ray cast among the 5,832 boxes of a full 18 x 18 x 18 pillar, through the
// middle of the screen (hits the front face) and past the pillar (tests every box, hits none).
// Figures only; nothing here judges a time.
#include <benchmark/benchmark.h>

#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Physics.h"
#include "engine/scene/Scene.h"

namespace {
constexpr int SIDE = 18;

// A turned pillar of boxes under one container, and a main camera 60 units in front of it.
class Pillar {
public:
    Pillar() {
        scene.AddService<Screen>();
        GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.tag = Camera::MAIN_CAMERA_TAG;
        cameraObject.transform().SetPosition({0, 0, -60});
        camera = cameraObject.AddComponent<Camera>();
        camera->fieldOfView = 30.0f;
        GameObject& container = scene.CreateObject("Boxes");
        container.transform().SetEulerAngles({-24, -48, 24});
        const float offset = (SIDE - 1) * 0.5f;
        for (int x = 0; x < SIDE; ++x) {
            for (int y = 0; y < SIDE; ++y) {
                for (int z = 0; z < SIDE; ++z) {
                    GameObject& box = scene.CreateObject("Box", &container.transform());
                    box.transform().SetLocalPosition(glm::vec3(x, y, z) - offset);
                    box.AddComponent<BoxCollider>();
                }
            }
        }
        scene.Start();
    }
    Scene scene;
    Camera* camera = nullptr;
};

void PickAt(benchmark::State& state, glm::vec2 viewportPoint) {
    Pillar pillar;
    const Ray ray = pillar.camera->ViewportPointToRay(viewportPoint);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::Raycast(pillar.scene, ray));
    }
    state.counters["colliders"] = SIDE * SIDE * SIDE;
}

void BM_PickThroughTheMiddle(benchmark::State& state) { PickAt(state, {0.5f, 0.5f}); }
void BM_PickPastThePillar(benchmark::State& state) { PickAt(state, {0.02f, 0.98f}); }
}  // namespace

BENCHMARK(BM_PickThroughTheMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickPastThePillar)->Unit(benchmark::kMicrosecond);
