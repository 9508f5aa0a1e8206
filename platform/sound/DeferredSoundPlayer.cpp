/*
 * Stands in for a sound player until Open hands one over, then forwards to it; cues asked for
 * earlier are kept by value, as the caller's name may be gone by then.
 */
#include "platform/sound/DeferredSoundPlayer.h"

#include <utility>

void DeferredSoundPlayer::Play(std::string_view group, float volume, std::optional<float> pitch) {
    if (_player) {
        _player->Play(group, volume, pitch);
    } else if (_masterVolume > 0.0f && _waiting.size() < MAX_WAITING) {
        _waiting.push_back({std::string(group), volume, pitch});
    }
}

void DeferredSoundPlayer::SetMasterVolume(float volume) {
    _masterVolume = volume;
    if (_player) _player->SetMasterVolume(volume);
}

float DeferredSoundPlayer::GetMasterVolume() const { return _player ? _player->GetMasterVolume() : _masterVolume; }

void DeferredSoundPlayer::Open(std::shared_ptr<ISoundPlayer> player) {
    // The first player stays; a null one leaves the cues waiting.
    if (!player || _player) return;
    _player = std::move(player);
    // The volume goes first, so the waiting cues start under it.
    _player->SetMasterVolume(_masterVolume);
    for (const Cue& cue : _waiting) _player->Play(cue.group, cue.volume, cue.pitch);
    _waiting.clear();
    _waiting.shrink_to_fit();
}
