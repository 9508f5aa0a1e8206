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
// it), whichever player plays the cues: until it is taken, and at most MAX_KEPT_REQUESTS cues.
#include "engine/audio/ISoundPlayer.h"
#include "engine/audio/SoundCue.h"
#include "engine/core/RecentRecord.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class SoundService : public ISoundPlayer {
public:
    static constexpr std::size_t MAX_KEPT_REQUESTS = 10000;

    explicit SoundService(std::unique_ptr<ISoundPlayer> player = nullptr) : _player(std::move(player)) {}

    void Play(std::string_view group, float volume, std::optional<float> pitch = std::nullopt) override;
    // Clamped to 0..1; a value that is not a number is refused with a warning.
    void SetMasterVolume(float volume) override;
    float GetMasterVolume() const override;

    // The platform's player, or null.
    ISoundPlayer* player() const { return _player.get(); }

    // Starts (or stops) recording every request that reaches the player, as it reaches it.
    void KeepRequests(bool keep);
    // Hands over the requests recorded so far (the latest MAX_KEPT_REQUESTS) and starts a new
    // record.
    std::vector<SoundCue> TakeRequests();
    std::size_t KeptRequests() const { return _requests.size(); }

private:
    std::unique_ptr<ISoundPlayer> _player;
    float _masterVolume = 1.0f;
    bool _keepRequests = false;
    RecentRecord<SoundCue> _requests{MAX_KEPT_REQUESTS, "Sound: cues asked for"};
};
