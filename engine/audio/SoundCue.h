#pragma once
// One sound request as the recording player keeps it.
#include <optional>
#include <string>

struct SoundCue {
    std::string group;
    float volume = 1.0f;
    std::optional<float> pitch;
    float masterVolume = 1.0f;  // the master volume when it was played
    long frame = 0;             // frames begun since start-up
    double time = 0.0;          // real clock, seconds
};
