/*
 * Renders tones into a clip of 16-bit samples. Render sizes one float buffer to the end of the
 * latest tone, and AddTone adds each tone into it sample by sample, as a wave value times an
 * envelope. Only when every tone is in does Render measure the peak, scale the sum and round it to
 * integers. Nothing is kept between calls.
 */
#include "platform/sound/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {
constexpr float END_FADE_SECONDS = 0.004f;
constexpr float FULL_SCALE = 32767.0f;
constexpr float HEADROOM = 0.95f;  // a clip louder than this share of full scale is scaled to it

// A small deterministic noise source (xorshift32), the same on every platform.
class Noise {
public:
    // A zero state would stay zero through every shift and xor, so seed 0 becomes 1.
    explicit Noise(std::uint32_t seed) : _state(seed ? seed : 1u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state;
};

float WaveAt(Wave wave, double phase, Noise& noise) {
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives 1.
        case Wave::Triangle: return static_cast<float>(4.0 * std::abs(phase - std::floor(phase + 0.5)) - 1.0);
        case Wave::Noise: return noise.Next();
    }
    return 0.0f;
}

float Envelope(const Tone& tone, float t) {
    float level = tone.attack > 0.0f ? std::min(1.0f, t / tone.attack) : 1.0f;
    if (tone.decay > 0.0f && t > tone.attack) level *= std::exp(-(t - tone.attack) / tone.decay);
    // A tone under 8 ms fades over its second half instead: one of 2 ms fades for 1 ms.
    const float fade = std::min(END_FADE_SECONDS, tone.length * 0.5f);
    const float left = tone.length - t;
    if (fade > 0.0f && left < fade) level *= std::max(0.0f, left / fade);
    return level * tone.gain;
}

void AddTone(const Tone& tone, int sampleRate, std::uint32_t seed, std::vector<float>& mix) {
    const std::size_t first = static_cast<std::size_t>(std::lround(tone.at * static_cast<float>(sampleRate)));
    const std::size_t count = static_cast<std::size_t>(std::lround(tone.length * static_cast<float>(sampleRate)));
    const double ratio = tone.hz > 0.0f && tone.toHz > 0.0f ? static_cast<double>(tone.toHz) / tone.hz : 1.0;
    Noise noise(seed);
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        mix[first + i] += WaveAt(tone.wave, phase, noise) * Envelope(tone, t);
        // Halfway through a glide from 760 to 520 this is about 629 Hz. The phase is summed step
        // by step, so the wave stays continuous while the frequency changes.
        const double hz = tone.hz * std::pow(ratio, static_cast<double>(t) / tone.length);
        phase += hz / sampleRate;
        phase -= std::floor(phase);
    }
}
}  // namespace

SoundClip ClipSynth::Render(const std::vector<Tone>& tones, int sampleRate) {
    SoundClip clip;
    clip.sampleRate = sampleRate;
    float seconds = 0.0f;
    for (const Tone& tone : tones) seconds = std::max(seconds, tone.at + tone.length);
    std::vector<float> mix(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sampleRate))), 0.0f);
    // Each tone takes the next seed, so two noise tones in a clip differ, yet every render repeats
    // them exactly.
    std::uint32_t seed = 0x9e3779b9u;
    for (const Tone& tone : tones) AddTone(tone, sampleRate, seed++, mix);

    float peak = 0.0f;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    // A peak of 1.9 halves the whole clip; one of 0.5 is left as it is.
    const float scale = peak > HEADROOM ? HEADROOM / peak : 1.0f;
    clip.samples.reserve(mix.size());
    for (const float sample : mix) {
        clip.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample * scale, -1.0f, 1.0f) * FULL_SCALE)));
    }
    return clip;
}
