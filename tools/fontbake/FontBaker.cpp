#include "tools/fontbake/FontBaker.h"

#include <stb_truetype.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>

namespace {
constexpr int ATLAS_WIDTH = 1024;
constexpr char32_t LAST_CODEPOINT = 0x10FFFF;

bool ParseCodepoint(std::string_view text, char32_t& out) {
    if (text.size() < 3 || (text[0] != 'U' && text[0] != 'u') || text[1] != '+') return false;
    text.remove_prefix(2);
    unsigned value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (status != std::errc() || end != text.data() + text.size() || value > LAST_CODEPOINT) return false;
    out = static_cast<char32_t>(value);
    return true;
}

std::string Hex(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "0x%04X", static_cast<unsigned>(c));
    return name;
}

// A float as a hexadecimal literal: the value the baker computed, to the last bit.
std::string Exact(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%af", static_cast<double>(value));
    return text;
}

struct FreeSdf {
    void operator()(unsigned char* pixels) const { stbtt_FreeSDF(pixels, nullptr); }
};
}  // namespace

namespace FontBaker {
std::optional<std::vector<char32_t>> ParseUnicodes(std::string_view list, std::string& error) {
    std::vector<char32_t> codepoints;
    for (std::size_t start = 0; !list.empty();) {
        const std::size_t comma = list.find(',', start);
        const std::string_view item = list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const std::size_t dash = item.find('-');
        char32_t first = 0;
        char32_t last = 0;
        const bool parsed = dash == std::string_view::npos ? ParseCodepoint(item, first) && ParseCodepoint(item, last)
                                                           : ParseCodepoint(item.substr(0, dash), first) &&
                                                                 ParseCodepoint("U+" + std::string(item.substr(dash + 1)), last);
        if (!parsed || last < first) {
            error = "not a character or range of characters: '" + std::string(item) + "'";
            return std::nullopt;
        }
        for (char32_t c = first; c <= last; ++c) codepoints.push_back(c);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (codepoints.empty()) {
        error = "no characters listed";
        return std::nullopt;
    }
    std::sort(codepoints.begin(), codepoints.end());
    codepoints.erase(std::unique(codepoints.begin(), codepoints.end()), codepoints.end());
    return codepoints;
}

std::optional<FontAtlas> Bake(const std::vector<unsigned char>& font, float bakeSize, const std::vector<char32_t>& codepoints,
                              std::string& error) {
    stbtt_fontinfo info{};
    const int offset = font.empty() ? -1 : stbtt_GetFontOffsetForIndex(font.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, font.data(), offset)) {
        error = "not a TrueType font";
        return std::nullopt;
    }
    if (!(bakeSize >= 8.0f && bakeSize <= 128.0f)) {
        error = "the bake size must be from 8 to 128 pixels";
        return std::nullopt;
    }
    FontAtlas atlas;
    atlas.bakeSize = bakeSize;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, bakeSize);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    atlas.ascent = static_cast<float>(ascent) * scale;
    atlas.descent = static_cast<float>(descent) * scale;
    atlas.lineGap = static_cast<float>(lineGap) * scale;

    std::vector<std::unique_ptr<unsigned char, FreeSdf>> bitmaps;
    std::vector<int> glyphIndices;
    // Shelf packing: glyphs left to right in rows as tall as their tallest glyph.
    int x = 1, y = 1, shelf = 0;
    for (const char32_t codepoint : codepoints) {
        const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
        if (index == 0 && codepoint != U' ') continue;  // the font lacks it
        FontAtlasGlyph glyph;
        glyph.codepoint = codepoint;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        glyph.advance = static_cast<float>(advance) * scale;
        int width = 0, height = 0, xoff = 0, yoff = 0;
        std::unique_ptr<unsigned char, FreeSdf> pixels(stbtt_GetGlyphSDF(&info, scale, index, FontAtlas::PADDING, FontAtlas::ON_EDGE,
                                                                         FontAtlas::PIXEL_SCALE, &width, &height, &xoff, &yoff));
        if (pixels) {
            if (x + width + 1 > ATLAS_WIDTH) {
                x = 1;
                y += shelf + 1;
                shelf = 0;
            }
            glyph.offsetX = static_cast<float>(xoff);
            glyph.offsetY = static_cast<float>(yoff);
            glyph.width = width;
            glyph.height = height;
            glyph.x = x;
            glyph.y = y;
            x += width + 1;
            shelf = std::max(shelf, height);
        }
        bitmaps.push_back(std::move(pixels));
        glyphIndices.push_back(index);
        atlas.glyphs.push_back(glyph);
    }
    atlas.width = ATLAS_WIDTH;
    atlas.height = y + shelf + 1;
    atlas.pixels.assign(static_cast<std::size_t>(atlas.width) * static_cast<std::size_t>(atlas.height), 0);
    for (std::size_t i = 0; i < atlas.glyphs.size(); ++i) {
        const FontAtlasGlyph& glyph = atlas.glyphs[i];
        if (!bitmaps[i]) continue;
        for (int row = 0; row < glyph.height; ++row) {
            std::copy_n(bitmaps[i].get() + row * glyph.width, glyph.width,
                        atlas.pixels.begin() + (glyph.y + row) * atlas.width + glyph.x);
        }
    }
    for (std::size_t left = 0; left < atlas.glyphs.size(); ++left) {
        for (std::size_t right = 0; right < atlas.glyphs.size(); ++right) {
            const int kern = stbtt_GetGlyphKernAdvance(&info, glyphIndices[left], glyphIndices[right]);
            if (kern != 0) {
                atlas.kerning.push_back(
                    {atlas.glyphs[left].codepoint, atlas.glyphs[right].codepoint, static_cast<float>(kern) * scale});
            }
        }
    }
    // The codepoints came sorted, so glyphs and pairs are too.
    return atlas;
}

void WriteSource(const FontAtlas& atlas, std::string_view madeFrom, std::ostream& out) {
    out << "// Generated by pillar-font-bake from " << madeFrom << " at " << atlas.bakeSize
        << " pixels per em; do not edit.\n"
           "#include \"render/ShippedFontAtlas.h\"\n\n"
           "#include <cstddef>\n"
           "#include <iterator>\n\n"
           "namespace {\n"
           "constexpr FontAtlasGlyph GLYPHS[] = {\n";
    for (const FontAtlasGlyph& g : atlas.glyphs) {
        out << "    {" << Hex(g.codepoint) << ", " << Exact(g.offsetX) << ", " << Exact(g.offsetY) << ", " << g.width << ", "
            << g.height << ", " << g.x << ", " << g.y << ", " << Exact(g.advance) << "},\n";
    }
    out << "};\n"
           "constexpr FontAtlasKerning KERNING[] = {\n";
    for (const FontAtlasKerning& k : atlas.kerning) {
        out << "    {" << Hex(k.left) << ", " << Hex(k.right) << ", " << Exact(k.advance) << "},\n";
    }
    if (atlas.kerning.empty()) out << "    {0, 0, 0.0f},\n";  // an array cannot be empty
    // Each pixel less the one above it (modulo 256): a distance field changes little from row to
    // row, so the game's download packs about a third smaller.
    out << "};\n"
           "constexpr unsigned char ROW_DIFFERENCES[] = {";
    const std::size_t width = static_cast<std::size_t>(atlas.width);
    for (std::size_t i = 0; i < atlas.pixels.size(); ++i) {
        if (i % 40 == 0) out << "\n    ";
        const unsigned above = i >= width ? atlas.pixels[i - width] : 0u;
        out << ((atlas.pixels[i] - above) & 0xFFu) << ',';
    }
    out << "\n};\n"
           "}  // namespace\n\n"
           "const FontAtlas& ShippedFontAtlas() {\n"
           "    static const FontAtlas atlas = [] {\n"
           "        FontAtlas baked{"
        << Exact(atlas.bakeSize) << ", " << Exact(atlas.ascent) << ", " << Exact(atlas.descent) << ", " << Exact(atlas.lineGap)
        << ", " << atlas.width << ", " << atlas.height
        << ",\n"
           "                        {std::begin(GLYPHS), std::end(GLYPHS)},\n"
           "                        {std::begin(KERNING), std::begin(KERNING) + "
        << atlas.kerning.size()
        << "},\n"
           "                        {std::begin(ROW_DIFFERENCES), std::end(ROW_DIFFERENCES)}};\n"
           "        for (std::size_t i = "
        << width
        << "; i < baked.pixels.size(); ++i) {\n"
           "            baked.pixels[i] = static_cast<unsigned char>(baked.pixels[i] + baked.pixels[i - "
        << width
        << "]);\n"
           "        }\n"
           "        return baked;\n"
           "    }();\n"
           "    return atlas;\n"
           "}\n";
}
}  // namespace FontBaker
