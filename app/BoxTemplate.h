#pragma once
// The box template: every box of a level is an instance of it.
//
// Root object, in this order: BoxItem, BoxMoveInput, BoxMoveValidator, BoxMovement, BoxFading,
// BoxRecycle, BoxPunch, BoxNeighbors, BoxSpecial (the box's skins and trails join here), then the
// collider that picks the box under a finger and the tap recognizer that calls
// BoxMoveInput::OnTap. Children: the looks "Normal" (shown), "Gold" and "Bomb" (hidden), which
// BoxSpecial switches. The model's arrow points along its own +z.
#include "engine/Scene.h"

Template MakeBoxTemplate();
