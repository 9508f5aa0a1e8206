#pragma once
// Makes a clip from a few tones, so the game's sounds ship as a small text instead of recordings.
//
// A tone starts `at` seconds into the clip and lasts `length` seconds. Its frequency glides from
// `hz` to `toHz` (the same for a steady tone) along an exponential curve, so a glide sounds even.
// Its loudness rises from 0 to `gain` over `attack` seconds, then falls by e every `decay`
// seconds (0: it holds), and fades out over its last few milliseconds so it never ends in a
// click. Noise ignores the frequency. Tones add up; a clip louder than full scale is scaled down.
#include "platform/sound/SoundBank.h"

#include <vector>

enum class Wave { Sine, Triangle, Noise };

struct Tone {
    float at = 0.0f;
    float length = 0.1f;
    float hz = 440.0f;
    float toHz = 440.0f;
    Wave wave = Wave::Sine;
    float gain = 0.5f;
    float attack = 0.002f;
    float decay = 0.0f;
};

class ClipSynth {
public:
    static constexpr int SAMPLE_RATE = 22050;

    static SoundClip Render(const std::vector<Tone>& tones, int sampleRate = SAMPLE_RATE);
};
