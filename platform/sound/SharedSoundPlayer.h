#pragma once
// One run's hold on the process's sound player. The device and the clips stay with the process;
// a relaunch inside it (the runner's restart) starts at full master volume, as a new process does.
#include "engine/audio/ISoundPlayer.h"

#include <memory>
#include <utility>

class SharedSoundPlayer final : public ISoundPlayer {
public:
    explicit SharedSoundPlayer(std::shared_ptr<ISoundPlayer> player) : _player(std::move(player)) {
        _player->SetMasterVolume(1.0f);
    }

    void Play(std::string_view group, float volume, std::optional<float> pitch = std::nullopt) override {
        _player->Play(group, volume, pitch);
    }
    void SetMasterVolume(float volume) override { _player->SetMasterVolume(volume); }
    float GetMasterVolume() const override { return _player->GetMasterVolume(); }

private:
    std::shared_ptr<ISoundPlayer> _player;
};
