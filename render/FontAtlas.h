#pragma once
// A font baked into a signed-distance atlas: one grey image holding every glyph, each glyph's
// place and metrics, and the kerning between glyphs. The game's own atlas is baked when the game
// is built (tools/fontbake) and compiled in, so starting the game rasterises no font.
// Plain data, no graphics or font library: the renderer's Font lays text out with it.
#include <cstdint>
#include <vector>

struct FontAtlasGlyph {
    char32_t codepoint = 0;
    float offsetX = 0.0f;  // bitmap top left from the pen on the baseline, bake pixels, y down
    float offsetY = 0.0f;
    int width = 0;  // bitmap size in atlas pixels (0 for blanks)
    int height = 0;
    int x = 0;  // bitmap top left in the atlas
    int y = 0;
    float advance = 0.0f;  // bake pixels
};

struct FontAtlasKerning {
    char32_t left = 0;
    char32_t right = 0;
    float advance = 0.0f;  // bake pixels added between the two
};

struct FontAtlas {
    // Distance field: `padding` pixels of distance around each glyph, the outline at `onEdge`,
    // `pixelScale` grey levels per pixel of distance.
    static constexpr int PADDING = 6;
    static constexpr unsigned char ON_EDGE = 128;
    static constexpr float PIXEL_SCALE = 128.0f / static_cast<float>(PADDING);

    float bakeSize = 0.0f;  // pixels per em
    float ascent = 0.0f;    // bake pixels above the baseline
    float descent = 0.0f;   // bake pixels below (negative)
    float lineGap = 0.0f;
    int width = 0;
    int height = 0;
    std::vector<FontAtlasGlyph> glyphs;     // sorted by codepoint
    std::vector<FontAtlasKerning> kerning;  // the pairs that kern, sorted by (left, right)
    std::vector<std::uint8_t> pixels;       // width x height, rows top down
};
