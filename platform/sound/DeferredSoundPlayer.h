#pragma once
// The process's sound player until its device is open. Opening the device and making the clips is
// the longest step of a start after the window's own (about a tenth of a second in a browser),
// and a start's first frame sounds nothing, so the platforms open it once that frame is on the
// screen. Until then the master volume is kept for the player to come, and the cues asked for
// wait, in order, to play when it comes (a cue asked while muted would have sounded silent, and
// is not kept).
#include "engine/audio/ISoundPlayer.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DeferredSoundPlayer final : public ISoundPlayer {
public:
    // At most this many cues wait; later ones are dropped as a busy player drops them.
    static constexpr std::size_t MAX_WAITING = 16;

    void Play(std::string_view group, float volume, std::optional<float> pitch = std::nullopt) override;
    void SetMasterVolume(float volume) override;
    float GetMasterVolume() const override;

    // Hands over the open player: the master volume set so far reaches it, then the waiting cues.
    void Open(std::shared_ptr<ISoundPlayer> player);
    bool isOpen() const { return _player != nullptr; }

private:
    struct Cue {
        std::string group;
        float volume = 1.0f;
        std::optional<float> pitch;
    };

    std::shared_ptr<ISoundPlayer> _player;
    std::vector<Cue> _waiting;
    float _masterVolume = 1.0f;
};
