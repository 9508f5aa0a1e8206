/*
 * Cues pass through checks, then an optional record, then the player if there is one, so record
 * and player get the same corrected values.
 */
#include "engine/audio/SoundService.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

void SoundService::Play(std::string_view group, float volume, std::optional<float> pitch) {
    if (group.empty()) {
        Logs::Warn("Sound: a cue without a group name was not played");
        return;
    }
    // Tested before the range check, because NaN fails both comparisons there and would reach the
    // player unclamped.
    if (std::isnan(volume)) {
        Logs::Warn("Sound:", group, "was not played: its volume is not a number");
        return;
    }
    if (volume < 0.0f || volume > 1.0f) {
        Logs::Warn("Sound:", group, "volume", volume, "clamped to 0..1");
        volume = std::clamp(volume, 0.0f, 1.0f);
    }
    if (pitch && !(std::isfinite(*pitch) && *pitch > 0.0f)) {
        Logs::Warn("Sound:", group, "pitch", *pitch, "ignored; the group's own pitch plays");
        pitch.reset();
    }
    // Frame and time stay 0 because the service holds no clock.
    if (_keepRequests) _requests.Add(SoundCue{std::string(group), volume, pitch, GetMasterVolume(), 0, 0.0});
    if (_player) _player->Play(group, volume, pitch);
}

void SoundService::KeepRequests(bool keep) {
    _keepRequests = keep;
    // Stopping discards cues not yet taken, so call TakeRequests first to keep them.
    if (!keep) _requests.Clear();
}

std::vector<SoundCue> SoundService::TakeRequests() { return _requests.Take(); }

void SoundService::SetMasterVolume(float volume) {
    if (std::isnan(volume)) {
        Logs::Warn("Sound: a master volume that is not a number was refused");
        return;
    }
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_player) _player->SetMasterVolume(_masterVolume);
}

// The player's own value wins; _masterVolume answers only without a player.
float SoundService::GetMasterVolume() const { return _player ? _player->GetMasterVolume() : _masterVolume; }
