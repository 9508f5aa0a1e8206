#pragma once
// The box template: every box of a level is an instance of it.
//
// Root object, in this order: BoxItem, BoxMoveInput, BoxMoveValidator, BoxMovement, BoxFading,
// BoxRecycle, BoxPunch, BoxNeighbors, BoxSpecial, BoxSkin, BoxTrail, then the collider that
// picks the box under a finger and the tap recognizer that calls BoxMoveInput::OnTap. Children:
// the looks "Normal" (shown; under it one hidden child per skin, named after it, with its
// BoxSkinInfo, of which BoxSkin shows one), "Gold" and "Bomb" (hidden), which BoxSpecial
// switches, then one hidden child per trail (a particle emitter throwing pieces backwards),
// which BoxTrail shows while the box slides. The model's arrow points along its own +z.
#include "engine/Scene.h"

Template MakeBoxTemplate();
