// The cost of one frame of the engine's loop over a busy scene: 6,000 objects, each with one
// component that updates every frame and, with tweens=1, one endless yo-yo tween of its position.
// The difference between the two runs is the tween step's share.
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int OBJECT_COUNT = 6000;
constexpr float FRAME = 1.0f / 60.0f;

class Bobber : public Component {
public:
    void Update() override { _phase += time().deltaTime; }
    float phase() const { return _phase; }

private:
    float _phase = 0.0f;
};

void BuildScene(Scene& scene, bool withTweens) {
    InstallTweens(scene);
    std::vector<Transform*> transforms;
    transforms.reserve(OBJECT_COUNT);
    for (int i = 0; i < OBJECT_COUNT; ++i) {
        GameObject& object = scene.CreateObject("box");
        object.AddComponent<Bobber>();
        object.transform().SetLocalPosition(
            glm::vec3(static_cast<float>(i % 20), static_cast<float>(i / 400), static_cast<float>((i / 20) % 20)));
        transforms.push_back(&object.transform());
    }
    scene.Start();
    if (withTweens) {
        for (int i = 0; i < OBJECT_COUNT; ++i) {
            Transform& t = *transforms[static_cast<std::size_t>(i)];
            const float duration = 0.5f + 0.05f * static_cast<float>(i % 10);
            Tweens(scene).LocalMove(t, t.localPosition() + glm::vec3(0.0f, 0.25f, 0.0f), duration).SetLoops(-1, LoopType::Yoyo);
        }
    }
    scene.Frame(FRAME);  // runs every Start and takes every tween's start value
}

void BM_EngineFrame(benchmark::State& state) {
    Scene scene;
    BuildScene(scene, state.range(0) != 0);
    for (auto _ : state) {
        scene.Frame(FRAME);
    }
    state.counters["objects"] = OBJECT_COUNT;
    state.counters["tweens"] = static_cast<double>(Tweens(scene).ActiveCount());
}
BENCHMARK(BM_EngineFrame)->ArgName("tweens")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
