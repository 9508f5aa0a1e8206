/*
 * Stores each cue with the master volume of that moment, so later volume changes don't alter
 * earlier records.
 */
#include "engine/audio/RecordingSoundPlayer.h"

#include "engine/time/Time.h"

#include <utility>

void RecordingSoundPlayer::Play(std::string_view group, float volume, std::optional<float> pitch) {
    SoundCue cue{std::string(group), volume, pitch, _masterVolume, 0, 0.0};
    if (_clock) {
        cue.frame = _clock->frameCount;
        cue.time = _clock->unscaledTime;
    }
    _cues.push_back(std::move(cue));
}

std::vector<SoundCue> RecordingSoundPlayer::TakeCues() {
    std::vector<SoundCue> taken;
    // The swap leaves the member empty and moves the cues out without copying.
    taken.swap(_cues);
    return taken;
}
