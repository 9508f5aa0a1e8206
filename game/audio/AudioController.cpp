/*
 * Plays a sound group for each of six game events. Start subscribes to them with this as owner,
 * OnDestroy removes the same six, and PlaySound passes each cue to the scene's SoundService. An
 * event added to one list must be added to the other.
 */
#include "audio/AudioController.h"

#include "engine/audio/SoundService.h"
#include "engine/scene/Scene.h"
#include "progression/GameEvents.h"

void AudioController::Start() {
    GameEvents::OnTakedBox.Add([this] { PlaySound(TapSound); }, this);
    GameEvents::BoxCollide.Add([this] { PlaySound(TapSound, COLLIDE_PITCH); }, this);
    GameEvents::InvalidTapButMoveable.Add([this] { PlaySound(TapSound); }, this);
    GameEvents::Win.Add([this] { PlaySound(Complete); }, this);
    // Inside the lambda, Lose is this controller's group name, not the event.
    GameEvents::Lose.Add([this] { PlaySound(Lose); }, this);
    GameEvents::UIButtonPressed.Add([this] { PlaySound(ButtonSound); }, this);
}

// The bus outlives a scene (the runner's restart): a gone controller must not be called.
void AudioController::OnDestroy() {
    GameEvents::OnTakedBox.RemoveOwner(this);
    GameEvents::BoxCollide.RemoveOwner(this);
    GameEvents::InvalidTapButMoveable.RemoveOwner(this);
    GameEvents::Win.RemoveOwner(this);
    GameEvents::Lose.RemoveOwner(this);
    GameEvents::UIButtonPressed.RemoveOwner(this);
}

void AudioController::PlaySound(const std::string& group, std::optional<float> pitch) {
    // An empty pitch is handed on as it is; without a SoundService the cue is silent.
    if (SoundService* sound = scene().GetService<SoundService>()) sound->Play(group, 1.0f, pitch);
}
