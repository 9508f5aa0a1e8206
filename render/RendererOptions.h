#pragma once
// How a renderer is set up. No graphics header here, so platform code may fill one in.
#include "render/ShippedFontAtlas.h"

struct RendererOptions {
    // The atlas text is drawn with, the game's own baked one unless told; with none (or one
    // without glyphs) text is skipped (and said so in the log) but all else draws.
    const FontAtlas* font = &ShippedFontAtlas();
};
