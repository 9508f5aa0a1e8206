#pragma once
// The headless sound player: plays nothing and records every cue, with the frame and real time
// it was asked for, so tests and the headless runner can check what would have sounded.
#include "engine/audio/ISoundPlayer.h"
#include "engine/audio/SoundCue.h"

#include <optional>
#include <string_view>
#include <vector>

struct TimeState;

class RecordingSoundPlayer : public ISoundPlayer {
public:
    // Without a clock every cue is recorded at frame 0, time 0.
    explicit RecordingSoundPlayer(const TimeState* clock = nullptr) : _clock(clock) {}

    void Play(std::string_view group, float volume, std::optional<float> pitch = std::nullopt) override;
    void SetMasterVolume(float volume) override { _masterVolume = volume; }
    float GetMasterVolume() const override { return _masterVolume; }

    const std::vector<SoundCue>& cues() const { return _cues; }
    // Hands over the cues recorded so far and starts a new record.
    std::vector<SoundCue> TakeCues();

private:
    const TimeState* _clock;
    float _masterVolume = 1.0f;
    std::vector<SoundCue> _cues;
};
