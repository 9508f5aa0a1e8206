/*
 * Plays named groups on the voices of an output and decides when that output may rest. The
 * constructor loads every clip once and keeps the output's numbers; Play then finds the group,
 * draws a clip, picks a voice and records the start. Those records serve twice: their order tells
 * PickVoice which voice is oldest, and the latest expected end tells RestWhenSilent how long to
 * wait.
 */
#include "platform/sound/SoundGroupPlayer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace {
constexpr int CLIP_CHOICE_SEED = 0x50d;

double SteadySeconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
}  // namespace

SoundGroupPlayer::SoundGroupPlayer(SoundBank bank, std::unique_ptr<ISoundOutput> output, std::function<double()> clock)
    : _bank(std::move(bank)),
      _output(std::move(output)),
      _random(CLIP_CHOICE_SEED),
      _clock(clock ? std::move(clock) : std::function<double()>(SteadySeconds)) {
    // Both lists run parallel to the bank, and within a group to each other: a clip that fails to
    // load is missing from both, so one index serves for number and length.
    _loaded.resize(_bank.size());
    _loadedSeconds.resize(_bank.size());
    if (!_output) return;
    for (std::size_t g = 0; g < _bank.size(); ++g) {
        for (const SoundClip& clip : _bank[g].clips) {
            const int id = _output->Load(clip);
            if (id >= 0) {
                _loaded[g].push_back(id);
                _loadedSeconds[g].push_back(clip.seconds());
            } else {
                Logs::Warn("Sound: a clip of", _bank[g].name, "could not be loaded; the group plays its others");
            }
        }
    }
    _voices.resize(static_cast<std::size_t>(std::max(0, _output->voiceCount())));
    _output->SetMasterGain(_masterVolume);
}

int SoundGroupPlayer::FindGroup(std::string_view name) const {
    for (std::size_t g = 0; g < _bank.size(); ++g) {
        if (_bank[g].name == name) return static_cast<int>(g);
    }
    return -1;
}

void SoundGroupPlayer::Play(std::string_view name, float volume, std::optional<float> pitch) {
    if (!_output) return;  // silent: said once when the device was missing
    const int group = FindGroup(name);
    if (group < 0) {
        if (_unknown.insert(std::string(name)).second) Logs::Warn("Sound: no group named", name, "; it plays nothing");
        return;
    }
    const std::vector<int>& clips = _loaded[static_cast<std::size_t>(group)];
    // Past this point PickVoice has at least one voice to return.
    if (clips.empty() || _voices.empty()) return;

    const SoundGroup& settings = _bank[static_cast<std::size_t>(group)];
    const int choice = _random.Range(0, static_cast<int>(clips.size()));
    const int clip = clips[static_cast<std::size_t>(choice)];
    const int voice = PickVoice(group);
    const float playedPitch = pitch.value_or(settings.pitch);
    // Counting before use makes the first start 1, which leaves 0 to mean never used.
    _voices[static_cast<std::size_t>(voice)] = Voice{group, ++_starts};
    _output->Start(voice, clip, volume * settings.volume, playedPitch);
    _resting = false;
    // A clip at a lower pitch plays for longer.
    const double seconds = _loadedSeconds[static_cast<std::size_t>(group)][static_cast<std::size_t>(choice)] /
                           std::max(playedPitch, 0.01f);
    // A 0.5 s clip at pitch 0.5 lasts 1 s, so quiet is expected 2 s from now. The max keeps a
    // short clip from cutting off the wait for a longer one.
    _quietFrom = std::max(_quietFrom, _clock() + seconds + LINGER_SECONDS);
}

double SoundGroupPlayer::RestWhenSilent() {
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    if (!_output || _resting) return NEVER;
    const double left = _quietFrom - _clock();
    if (left > 0.0) return left;
    // The time is only an estimate, so the voices themselves are asked before the output is put to
    // rest.
    if (IsPlaying()) return RECHECK_SECONDS;
    _output->Rest();
    _resting = true;
    return NEVER;
}

// The group's limit is checked before free voices: with a limit of 2 and starts 3 and 7 sounding,
// the voice of start 3 is taken even if others are idle. A limit below 1 counts as 1, so a group
// at its limit has a voice to give up.
int SoundGroupPlayer::PickVoice(int group) const {
    const int maxOfGroup = std::max(1, _bank[static_cast<std::size_t>(group)].voices);
    const auto olderThan = [this](int v, int other) {
        return other < 0 || _voices[static_cast<std::size_t>(v)].started < _voices[static_cast<std::size_t>(other)].started;
    };
    int free = -1;
    int oldest = -1;
    int oldestOfGroup = -1;
    int ofGroup = 0;
    for (int v = 0; v < static_cast<int>(_voices.size()); ++v) {
        if (_voices[static_cast<std::size_t>(v)].started == 0 || !_output->IsPlaying(v)) {
            if (free < 0) free = v;
            continue;
        }
        if (olderThan(v, oldest)) oldest = v;
        if (_voices[static_cast<std::size_t>(v)].group != group) continue;
        ++ofGroup;
        if (olderThan(v, oldestOfGroup)) oldestOfGroup = v;
    }
    if (ofGroup >= maxOfGroup) return oldestOfGroup;
    return free >= 0 ? free : oldest;
}

void SoundGroupPlayer::SetMasterVolume(float volume) {
    // Kept without an output too, so GetMasterVolume still answers with what was set.
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_output) _output->SetMasterGain(_masterVolume);
}

bool SoundGroupPlayer::IsPlaying() const {
    if (!_output) return false;
    for (int v = 0; v < static_cast<int>(_voices.size()); ++v) {
        if (_output->IsPlaying(v)) return true;
    }
    return false;
}
