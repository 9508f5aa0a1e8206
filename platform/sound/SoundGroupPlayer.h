#pragma once
// The named-sound-group player: plays a group of the bank by name on an output's voices.
//
//   gain   the request's volume x the group's volume (the master volume is the output's
//          master gain, so a change reaches clips already sounding)
//   pitch  the request's pitch override, or the group's own pitch
//   clip   one of the group's clips, chosen at random (its own generator: sound never changes
//          the game's random draws)
//   voice  a free voice; when the group already sounds on as many voices as it may, or every
//          voice is busy, the one that started longest ago is taken over, so a burst of cues
//          cannot pile up
//
// Without an output (no sound device) it plays nothing, silently, and still answers as a player
// does. A group it does not know is reported once and plays nothing.
//
// At rest the platform asks RestWhenSilent(): once every clip has played out and a moment more
// has passed with nothing asked for (so a quick run of taps does not stop and start the device
// between them), the output rests; the next cue wakes it.
#include "engine/audio/ISoundPlayer.h"
#include "engine/core/Random.h"
#include "platform/sound/ISoundOutput.h"
#include "platform/sound/SoundBank.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class SoundGroupPlayer final : public ISoundPlayer {
public:
    // How long the output keeps running after the last clip has played out.
    static constexpr double LINGER_SECONDS = 1.0;
    // How soon to ask again when a voice still sounds past its clip's length (the device's own
    // latency).
    static constexpr double RECHECK_SECONDS = 0.1;

    // `clock`: seconds on a steady clock (the process's steady clock unless a test gives one).
    SoundGroupPlayer(SoundBank bank, std::unique_ptr<ISoundOutput> output, std::function<double()> clock = {});

    void Play(std::string_view group, float volume, std::optional<float> pitch = std::nullopt) override;
    void SetMasterVolume(float volume) override;
    float GetMasterVolume() const override { return _masterVolume; }

    // Whether any voice still sounds.
    bool IsPlaying() const;
    // Lets the output rest when nothing has sounded for a moment: infinity then (or without an
    // output), else the seconds after which to ask again.
    double RestWhenSilent();
    bool resting() const { return _resting; }
    bool hasOutput() const { return _output != nullptr; }
    const SoundBank& bank() const { return _bank; }

private:
    struct Voice {
        int group = -1;
        std::uint64_t started = 0;  // order of starts; 0: never used
    };

    int FindGroup(std::string_view name) const;
    int PickVoice(int group) const;

    SoundBank _bank;
    std::unique_ptr<ISoundOutput> _output;
    std::vector<std::vector<int>> _loaded;            // per group, the output's numbers of its clips
    std::vector<std::vector<double>> _loadedSeconds;  // and their lengths
    std::vector<Voice> _voices;
    std::uint64_t _starts = 0;
    RandomGenerator _random;
    std::function<double()> _clock;
    double _quietFrom = 0.0;  // on _clock: when the last clip started has played out, and lingered
    bool _resting = false;
    float _masterVolume = 1.0f;
    std::set<std::string, std::less<>> _unknown;  // group names already reported
};
