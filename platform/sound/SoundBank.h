#pragma once
// The sounds a group player knows: named groups of one or more clips. A group has its own
// volume and pitch, and a limit on how many of its clips may sound at once; each time the group
// plays, one of its clips is chosen at random.
#include <cstdint>
#include <string>
#include <vector>

// One mono clip of 16-bit samples.
struct SoundClip {
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;

    double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

struct SoundGroup {
    std::string name;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // the group's own pitch; 1 plays the clips as they are
    int voices = 4;       // clips of this group sounding at once, at most
    std::vector<SoundClip> clips;
};

using SoundBank = std::vector<SoundGroup>;
