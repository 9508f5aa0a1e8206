#pragma once
// The game's font atlas, baked from the game's font when the game was built.
#include "render/FontAtlas.h"

const FontAtlas& ShippedFontAtlas();
