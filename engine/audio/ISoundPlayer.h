#pragma once
// A player of named sound groups: each group is a configured set of clips, played by name.
//   volume        fraction of the group's own volume, 0..1
//   pitch         a pitch override (1 is normal, 0.3 lower and slower); none: the group's own
//   master volume 0..1 scales everything played; at 0 cues are still requested, and play silently
#include <optional>
#include <string_view>

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play(std::string_view group, float volume, std::optional<float> pitch = std::nullopt) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual float GetMasterVolume() const = 0;
};
