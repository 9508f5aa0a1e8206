/*
 * Plays sound clips through OpenAL with a fixed set of sources as voices and one buffer per loaded
 * clip. Open acquires the device, context and voices; Load turns a clip into an index that Start
 * accepts together with a voice index. Rest pauses the device where that is supported, and the
 * next valid Start resumes it. All handles live in one Device, whose destructor releases whatever
 * had been acquired.
 */
#include "platform/openal/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <string_view>
#include <vector>

namespace {
// The pause extension's calls, as alext.h declares them (Emscripten ships no alext.h).
using DeviceCall = void (*)(ALCdevice*);
}  // namespace

struct OpenAlOutput::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    DeviceCall pause = nullptr;  // both null when the library cannot pause a device
    DeviceCall resume = nullptr;
    bool paused = false;
    std::vector<ALuint> sources;
    std::vector<ALuint> buffers;

    // The order matters: OpenAL refuses to delete a buffer still attached to a source, so sources
    // go first. Both need the current context, which is released before it is destroyed, and the
    // device closes last.
    ~Device() {
        for (const ALuint source : sources) alSourceStop(source);
        if (!sources.empty()) alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
        if (!buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open(int voices, std::string& why) {
    // Owned from the start, so each early return below releases what has been opened so far.
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (!device->device) {
        why = "no sound device";
        return nullptr;
    }
    device->context = alcCreateContext(device->device, nullptr);
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        why = "the sound device cannot play";
        return nullptr;
    }
    // OpenAL Soft's wave writer (a file that records the mix, for tests) loses its file's header
    // when paused: it records the whole run instead.
    const ALCchar* name = alcGetString(device->device, ALC_DEVICE_SPECIFIER);
    const bool recorder = name && std::string_view(name) == "Wave File Writer";
    if (!recorder && alcIsExtensionPresent(device->device, "ALC_SOFT_pause_device")) {
        device->pause = reinterpret_cast<DeviceCall>(alcGetProcAddress(device->device, "alcDevicePauseSOFT"));
        device->resume = reinterpret_cast<DeviceCall>(alcGetProcAddress(device->device, "alcDeviceResumeSOFT"));
        // Both calls or neither: a device that could be paused but not resumed would stay silent.
        // Rest therefore needs to test pause alone.
        if (!device->pause || !device->resume) device->pause = device->resume = nullptr;
    }
    // Clears any earlier error, so the check in the loop judges its own alGenSources call.
    alGetError();
    for (int i = 0; i < voices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;  // fewer voices than asked for: play with those
        // Relative to the listener at zero offset, a voice is neither panned nor weakened by
        // distance.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        device->sources.push_back(source);
    }
    if (device->sources.empty()) {
        why = "the sound device gives no voices";
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(device)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {}

OpenAlOutput::~OpenAlOutput() = default;

// Returns the clip's index, or -1 on failure. Buffers are appended and kept until the destructor,
// so an index stays valid for the life of the output.
int OpenAlOutput::Load(const SoundClip& clip) {
    if (clip.samples.empty() || clip.sampleRate <= 0) return -1;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return -1;
    // The size is in bytes, not samples. OpenAL copies the data, so the clip need not outlive this
    // call.
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(clip.samples[0])), clip.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        // Not yet in the list, so the destructor would not delete this buffer.
        alDeleteBuffers(1, &buffer);
        return -1;
    }
    _device->buffers.push_back(buffer);
    return static_cast<int>(_device->buffers.size()) - 1;
}

int OpenAlOutput::voiceCount() const { return static_cast<int>(_device->sources.size()); }

bool OpenAlOutput::IsPlaying(int voice) const {
    if (voice < 0 || voice >= voiceCount()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(_device->sources[static_cast<std::size_t>(voice)], AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlOutput::Start(int voice, int clip, float gain, float pitch) {
    if (voice < 0 || voice >= voiceCount() || clip < 0 || clip >= static_cast<int>(_device->buffers.size())) return;
    // Comes after the range check, so a refused request does not wake the device. Being paused
    // implies that resume was found, as the two are kept as a pair.
    if (_device->paused) {
        _device->resume(_device->device);
        _device->paused = false;
    }
    const ALuint source = _device->sources[static_cast<std::size_t>(voice)];
    // A source's buffer cannot be changed while it plays, so a busy voice is cut off and reused.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(_device->buffers[static_cast<std::size_t>(clip)]));
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcePlay(source);
}

// The listener's gain scales every voice on top of the gain given to Start.
void OpenAlOutput::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

void OpenAlOutput::Rest() {
    // Does nothing without pause support; the paused flag then stays false, and Start skips the
    // resume.
    if (_device->paused || !_device->pause) return;
    _device->pause(_device->device);
    _device->paused = true;
}
