#pragma once
// Bakes a TrueType font into a signed-distance atlas (stb_truetype) and writes it as C++ source,
// for the build to compile into the game. Runs on the build machine (pillar-font-bake).
#include "render/FontAtlas.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace FontBaker {
// Reads a list of characters as the font cutter takes it: "U+0020-007E,U+00A0,..." (ranges
// inclusive). Returns them sorted, each once; nullopt (and why) for anything else.
std::optional<std::vector<char32_t>> ParseUnicodes(std::string_view list, std::string& error);

// The atlas of those characters the font has, at `bakeSize` pixels per em; nullopt (and why)
// when the bytes are not a font. A character the font lacks is left out (but for the space).
std::optional<FontAtlas> Bake(const std::vector<unsigned char>& font, float bakeSize, const std::vector<char32_t>& codepoints,
                              std::string& error);

// C++ source defining ShippedFontAtlas() (render/ShippedFontAtlas.h) as this atlas, exactly.
void WriteSource(const FontAtlas& atlas, std::string_view madeFrom, std::ostream& out);
}  // namespace FontBaker
