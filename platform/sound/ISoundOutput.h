#pragma once
// Where a group player's clips sound: a fixed number of voices, each playing one clip at a time
// with its own gain and pitch, all under one master gain. OpenAL fills it on the desktop and in
// the browser.
#include "platform/sound/SoundBank.h"

class ISoundOutput {
public:
    virtual ~ISoundOutput() = default;

    // Makes a clip ready to play: its number for Start, or -1 when it could not be loaded.
    virtual int Load(const SoundClip& clip) = 0;
    virtual int voiceCount() const = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Stops whatever the voice plays and starts the clip on it from its beginning.
    virtual void Start(int voice, int clip, float gain, float pitch) = 0;
    virtual void SetMasterGain(float gain) = 0;
    // Nothing sounds: the output may stop mixing silence (a device's mixer keeps a thread, or the
    // browser's audio and its timer, busy) until the next Start, which wakes it first.
    virtual void Rest() = 0;
};
