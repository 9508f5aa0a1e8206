#pragma once
// The box template: every box of a level is an instance of it.
//
// Root object, in this order: BoxItem, BoxMoveInput, BoxMoveValidator, BoxMovement, BoxFading,
// BoxRecycle, BoxPunch, BoxNeighbors, BoxSpecial (the box's skins and trails join here), then the
// collider that picks the box under a finger and the tap recognizer that calls
// BoxMoveInput::OnTap. Children: the look "Normal"; "Gold" or "Bomb" is added by
// BoxSpecial when the box turns special, and shown in place of "Normal". The model's arrow points along its own +z.
#include "engine/Scene.h"

Template MakeBoxTemplate();
