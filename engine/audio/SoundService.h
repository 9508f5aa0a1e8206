#pragma once
// The scene's sound player, where game code finds it:
//   scene.AddService<SoundService>(std::make_unique<RecordingSoundPlayer>(&scene.time()));
//   scene.GetService<SoundService>()->Play("Tap", 1.0f);
// It checks what game code asks for before the platform's player sees it: an empty group name
// or a volume that is not a number is refused, a volume outside 0..1 is clamped, and a pitch that
// is not a positive number is dropped (the group's own pitch plays), each with a warning. Without
// a player it plays nothing but still keeps the master volume.
//
// On request it also keeps a record of what was asked for (the headless runner's `state` lists
// it), whichever player plays the cues.
#include "engine/audio/ISoundPlayer.h"
#include "engine/audio/SoundCue.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class SoundService : public ISoundPlayer {
public:
    explicit SoundService(std::unique_ptr<ISoundPlayer> player = nullptr) : _player(std::move(player)) {}

    void Play(std::string_view group, float volume, std::optional<float> pitch = std::nullopt) override;
    // Clamped to 0..1; a value that is not a number is refused with a warning.
    void SetMasterVolume(float volume) override;
    float GetMasterVolume() const override;

    // The platform's player, or null.
    ISoundPlayer* player() const { return _player.get(); }

    // Starts (or stops) recording every request that reaches the player, as it reaches it.
    void KeepRequests(bool keep);
    // Hands over the requests recorded so far and starts a new record.
    std::vector<SoundCue> TakeRequests();

private:
    std::unique_ptr<ISoundPlayer> _player;
    float _masterVolume = 1.0f;
    bool _keepRequests = false;
    std::vector<SoundCue> _requests;
};
