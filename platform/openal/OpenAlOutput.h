#pragma once
// The sound output on OpenAL (OpenAL Soft on the desktop, Emscripten's OpenAL over Web Audio in
// the browser): the default device, one source per voice, one buffer per clip, the listener's
// gain as the master gain. Sources play flat (no position), so a clip sounds as it was made.
// While the game is silent the device is paused (ALC_SOFT_pause_device, where the library has
// it: OpenAL Soft stops its mixer thread, Emscripten's suspends the audio context and its timer)
// and the next clip started resumes it.
#include "platform/sound/ISoundOutput.h"

#include <memory>
#include <string>

class OpenAlOutput final : public ISoundOutput {
public:
    // Opens the default device with up to `voices` voices; null, with the reason in `why`, when
    // there is no device (no sound card, a browser that refuses audio) or it cannot play.
    static std::unique_ptr<OpenAlOutput> Open(int voices, std::string& why);
    ~OpenAlOutput() override;
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    int Load(const SoundClip& clip) override;
    int voiceCount() const override;
    bool IsPlaying(int voice) const override;
    void Start(int voice, int clip, float gain, float pitch) override;
    void SetMasterGain(float gain) override;
    void Rest() override;

private:
    struct Device;
    explicit OpenAlOutput(std::unique_ptr<Device> device);
    std::unique_ptr<Device> _device;
};
