#pragma once
// The game's sound on OpenAL: the shipped groups on the default device. Without a device the
// player is silent and one warning says so; the game plays on.
#include "platform/sound/SoundGroupPlayer.h"

#include <memory>

std::shared_ptr<SoundGroupPlayer> OpenGameSound();
