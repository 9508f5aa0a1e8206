#pragma once
// The sound cues: turns game events into plays of named sound groups. It owns no sounds; the
// group names are set with the scene, and muting is the settings screen's (the master volume).
//
//   OnTakedBox             TapSound     the group's own pitch
//   BoxCollide             TapSound     pitch 0.3: the same tap, lower and slower
//   InvalidTapButMoveable  TapSound     the group's own pitch
//   Win                    Complete
//   Lose                   Lose
//   UIButtonPressed        ButtonSound
//
// Every cue plays at once at the group's full volume. Nothing is done per frame.
#include "engine/scene/Component.h"

#include <optional>
#include <string>

class AudioController final : public Component {
public:
    static constexpr float COLLIDE_PITCH = 0.3f;

    std::string TapSound;
    std::string ButtonSound;
    std::string Lose;
    std::string Complete;

    void Start() override;
    void OnDestroy() override;

private:
    void PlaySound(const std::string& group, std::optional<float> pitch = std::nullopt);
};
