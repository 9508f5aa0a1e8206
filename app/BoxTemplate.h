#pragma once
// The box template: every box of a level is an instance of it.
//
// Root object, in this order: BoxItem, BoxMoveInput, BoxMoveValidator, BoxMovement, BoxFading,
// BoxRecycle, BoxPunch, BoxNeighbors, BoxSpecial, BoxSkin, BoxTrail, then the collider that
// picks the box under a finger and the tap recognizer that calls BoxMoveInput::OnTap. Children:
// the look "Normal", under which BoxSkin shows the chosen skin (a child named after it, with its
// BoxSkinInfo, made the first time the box wears it); "Gold" or "Bomb" is added by BoxSpecial
// when the box turns special, and shown in place of "Normal"; a trail (a particle emitter
// throwing pieces backwards) is added by BoxTrail the first time the box slides with it. So a
// level of thousands of boxes carries two looks per box. The model's arrow points along its own +z.
#include "engine/scene/Scene.h"

Template MakeBoxTemplate();
