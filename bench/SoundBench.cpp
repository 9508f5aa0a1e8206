// Sound figures: making the shipped clips from their description (once, when the sound starts)
// and one cue through the group player (every tap). Figures only; nothing here judges a time.
#include <benchmark/benchmark.h>

#include "platform/sound/ShippedSounds.h"
#include "platform/sound/SoundDescription.h"
#include "platform/sound/SoundGroupPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace {
void BM_MakeShippedClips(benchmark::State& state) {
    std::size_t samples = 0;
    for (auto _ : state) {
        std::vector<std::string> problems;
        const SoundBank bank = ReadSoundDescription(ShippedSounds::Text(), problems);
        samples = 0;
        for (const SoundGroup& group : bank) {
            for (const SoundClip& clip : group.clips) samples += clip.samples.size();
        }
        benchmark::DoNotOptimize(samples);
    }
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["text_bytes"] = static_cast<double>(ShippedSounds::Text().size());
}
BENCHMARK(BM_MakeShippedClips)->Unit(benchmark::kMillisecond);

// An output that takes every start and keeps half its voices busy.
class BusyOutput final : public ISoundOutput {
public:
    int Load(const SoundClip&) override { return _clips++; }
    int voiceCount() const override { return 12; }
    bool IsPlaying(int voice) const override { return voice % 2 == 0; }
    void Start(int voice, int clip, float gain, float pitch) override {
        benchmark::DoNotOptimize(voice + clip);
        benchmark::DoNotOptimize(gain * pitch);
    }
    void SetMasterGain(float) override {}
    void Rest() override {}

private:
    int _clips = 0;
};

void BM_PlayCue(benchmark::State& state) {
    SoundGroupPlayer player(ShippedSounds::Bank(), std::make_unique<BusyOutput>());
    for (auto _ : state) player.Play("TapSound", 1.0f, 0.3f);
}
BENCHMARK(BM_PlayCue);
}  // namespace
