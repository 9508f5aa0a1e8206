// The font atlas the game is built with: each glyph exactly as stb_truetype draws it from the
// whole font (the atlas is baked from a cut of it, so a character the cut lost shows here), and
// every character of the game's texts among them. And the baker's refusals.
#include <gtest/gtest.h>

#include "app/RunnerSession.h"
#include "engine/ui/Text.h"
#include "render/Font.h"
#include "render/ShippedFontAtlas.h"
#include "tools/fontbake/FontBaker.h"

#include <stb_truetype.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
// Checks the built-in atlas against a second, independent drawing: WholeFont loads the uncut font
// and renders each character with the atlas's own settings, and metrics, pixels and kerning must
// then match exactly. The next test plays the game far enough to build its labels and looks up
// their characters through Font. The last one feeds FontBaker bad fonts and character lists.
// Failures are gathered as code points in one string, which Name formats, so a single run lists
// the glyphs at fault.
std::string Name(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

// A glyph drawn as a distance field, with its offset from the glyph's origin. The zeros matter:
// for a glyph without an outline, such as the space, stb_truetype returns null and leaves the
// sizes unwritten.
struct GlyphSdf {
    std::vector<unsigned char> pixels;
    int width = 0, height = 0, xoff = 0, yoff = 0;
};

// The font info keeps a pointer into _bytes, so the bytes must stay in place for as long as the
// other methods are used. Load has to succeed before any of them is called.
class WholeFont {
public:
    bool Load() {
        std::ifstream in(PILLAR_WHOLE_FONT, std::ios::binary);
        _bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The emptiness test comes first because stb_truetype takes no length and would read the
        // header straight from the pointer.
        return !_bytes.empty() && stbtt_InitFont(&_info, _bytes.data(), stbtt_GetFontOffsetForIndex(_bytes.data(), 0)) != 0;
    }
    // Returns 0, the font's missing-glyph entry, for a character the font doesn't have.
    int Index(char32_t c) const { return stbtt_FindGlyphIndex(&_info, static_cast<int>(c)); }
    // Maps the em square to the given pixels, not the ascent-to-descent height that stb_truetype's
    // other scale function uses.
    float Scale(float pixels) const { return stbtt_ScaleForMappingEmToPixels(&_info, pixels); }
    GlyphSdf Sdf(int index, float scale) const {
        GlyphSdf sdf;
        // Padding, edge value and distance scale come from FontAtlas; with other values the bytes
        // couldn't be compared one to one.
        unsigned char* pixels = stbtt_GetGlyphSDF(&_info, scale, index, FontAtlas::PADDING, FontAtlas::ON_EDGE,
                                                  FontAtlas::PIXEL_SCALE, &sdf.width, &sdf.height, &sdf.xoff, &sdf.yoff);
        // The buffer belongs to stb_truetype, so it is copied and then freed; both steps cope with
        // null.
        if (pixels) sdf.pixels.assign(pixels, pixels + sdf.width * sdf.height);
        stbtt_FreeSDF(pixels, nullptr);
        return sdf;
    }
    float Advance(int index, float scale) const {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&_info, index, &advance, &bearing);
        return static_cast<float>(advance) * scale;
    }
    float Kerning(int left, int right, float scale) const {
        return static_cast<float>(stbtt_GetGlyphKernAdvance(&_info, left, right)) * scale;
    }
    glm::vec3 VMetrics(float scale) const {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&_info, &ascent, &descent, &gap);
        return glm::vec3(static_cast<float>(ascent), static_cast<float>(descent), static_cast<float>(gap)) * scale;
    }

private:
    std::vector<unsigned char> _bytes;
    stbtt_fontinfo _info{};
};

// A list that can't be parsed is recorded as a failure and returned as empty, so the caller goes
// on without dereferencing nothing.
std::vector<char32_t> GameCharacters() {
    std::string error;
    const auto codepoints = FontBaker::ParseUnicodes(PILLAR_FONT_UNICODES, error);
    EXPECT_TRUE(codepoints) << error;
    return codepoints.value_or(std::vector<char32_t>{});
}
}  // namespace

TEST(ShippedFontAtlas, EveryGlyphIsTheWholeFontsOwnDrawing) {
    WholeFont font;
    ASSERT_TRUE(font.Load()) << PILLAR_WHOLE_FONT;
    const FontAtlas& atlas = ShippedFontAtlas();
    const float scale = font.Scale(atlas.bakeSize);
    // Floats are compared exactly here and below: both sides should come from the same font units
    // and the same scale, so there is no rounding to allow for.
    EXPECT_EQ(glm::vec3(atlas.ascent, atlas.descent, atlas.lineGap), font.VMetrics(scale));
    // One byte a pixel; this size is what keeps the indexing further down within the vector.
    ASSERT_EQ(atlas.pixels.size(), static_cast<std::size_t>(atlas.width * atlas.height));

    std::map<char32_t, const FontAtlasGlyph*> baked;
    for (const FontAtlasGlyph& glyph : atlas.glyphs) baked[glyph.codepoint] = &glyph;
    std::vector<std::pair<char32_t, int>> drawn;  // the characters the whole font has, with its glyph
    std::string missing, wrong;
    for (const char32_t c : GameCharacters()) {
        const int index = font.Index(c);
        // Characters the whole font lacks can't be expected of the atlas. The space is kept
        // whatever its index.
        if (index == 0 && c != U' ') continue;
        drawn.emplace_back(c, index);
        const auto it = baked.find(c);
        if (it == baked.end()) {
            missing += " " + Name(c);
            continue;
        }
        const FontAtlasGlyph& glyph = *it->second;
        const GlyphSdf sdf = font.Sdf(index, scale);
        // The rectangle's bounds are part of this check, and the pixel loops run only while it
        // holds, so a glyph placed outside the atlas is reported without being read.
        bool same = glyph.advance == font.Advance(index, scale) && glyph.width == sdf.width && glyph.height == sdf.height &&
                    glyph.offsetX == static_cast<float>(sdf.xoff) && glyph.offsetY == static_cast<float>(sdf.yoff) &&
                    glyph.x >= 0 && glyph.y >= 0 && glyph.x + glyph.width <= atlas.width && glyph.y + glyph.height <= atlas.height;
        for (int y = 0; same && y < sdf.height; ++y) {
            for (int x = 0; same && x < sdf.width; ++x) {
                // Both images are stored row by row: the atlas steps by its full width from the
                // glyph's corner, the drawing by its own.
                same = atlas.pixels[static_cast<std::size_t>((glyph.y + y) * atlas.width + glyph.x + x)] ==
                       sdf.pixels[static_cast<std::size_t>(y * sdf.width + x)];
            }
        }
        if (!same) wrong += " " + Name(c);
    }
    EXPECT_EQ(missing, "") << "characters the font has but the atlas lacks";
    EXPECT_EQ(wrong, "") << "glyphs whose metrics or pixels differ from the font's drawing";
    // With none missing, equal counts mean the atlas has no extra or repeated glyph.
    EXPECT_EQ(atlas.glyphs.size(), drawn.size()) << "the atlas holds glyphs of other characters";
    // Keeps an empty or badly shortened character list from passing unnoticed.
    EXPECT_GT(drawn.size(), 190u);

    std::map<std::pair<char32_t, char32_t>, float> pairs;
    for (const FontAtlasKerning& k : atlas.kerning) pairs[{k.left, k.right}] = k.advance;
    int kerned = 0;
    std::string badPairs;
    for (const auto& [left, leftIndex] : drawn) {
        for (const auto& [right, rightIndex] : drawn) {
            const float expected = font.Kerning(leftIndex, rightIndex, scale);
            const auto it = pairs.find({left, right});
            // The atlas stores only pairs that kern, so an absent pair stands for zero.
            const float got = it == pairs.end() ? 0.0f : it->second;
            // The text stops growing at about 200 characters, since more than 190 glyphs make over
            // 36,000 pairs.
            if (got != expected && badPairs.size() < 200) badPairs += " " + Name(left) + "," + Name(right);
            kerned += expected != 0.0f;
        }
    }
    EXPECT_EQ(badPairs, "") << "kerning pairs that differ from the font's";
    // A stored pair with zero kerning would pass the comparison above but shows here as one entry
    // too many.
    EXPECT_EQ(atlas.kerning.size(), static_cast<std::size_t>(kerned));
    EXPECT_GT(kerned, 100);  // the font kerns: "AV", "LT", ...
}

// Every label the game builds (every screen, popup and level display, shown or not) draws only
// characters the atlas holds: anything else would show as '?'.
TEST(ShippedFontAtlas, HoldsEveryCharacterOfTheGamesTexts) {
    Font font;
    ASSERT_TRUE(font.Load(ShippedFontAtlas()));
    RunnerSession session;
    std::set<std::string> texts;
    const auto collect = [&] {
        for (const Text* text : session.scene().FindObjectsOfType<Text>(true)) texts.insert(text->text);
    };
    session.Must("wait 1");
    collect();
    // A level's display, the level selection's items (built with the first level) and a later
    // band's hints.
    session.Must("play 12");
    session.Must("wait 3");
    collect();
    // Guards the check below against passing because hardly any labels were found.
    ASSERT_GT(texts.size(), 40u);

    std::set<char32_t> used;
    for (const std::string& text : texts) {
        for (const char32_t c : Font::DecodeUtf8(text)) {
            if (c != U'\n') used.insert(c);
        }
    }
    std::string missing;
    for (const char32_t c : used) {
        if (!font.Has(c)) missing += " " + Name(c);
    }
    EXPECT_EQ(missing, "") << "characters of the game's texts the atlas lacks";
    EXPECT_TRUE(used.count(U'\u2605') && used.count(U'\u2190')) << "the star and the arrows are among the texts";
}

TEST(FontBaker, RefusesWhatIsNotAFontOrACharacterList) {
    std::string error;
    const std::vector<char32_t> letters{U'A', U'B'};
    EXPECT_FALSE(FontBaker::Bake({}, 48.0f, letters, error));
    const std::string text = "plain text, not a font";
    EXPECT_FALSE(FontBaker::Bake({text.begin(), text.end()}, 48.0f, letters, error));
    EXPECT_EQ(error, "not a TrueType font");

    struct Case {
        const char* list;
        std::vector<char32_t> expected;  // empty: refused
    };
    // Accepted lists come back sorted and without repeats: the space moves ahead of A, and the
    // doubled A appears once. Refused are an empty list, a reversed range, a missing "U+", bad hex
    // digits, a trailing comma and a value just past the last code point, U+10FFFF.
    const Case cases[] = {
        {"U+0041-0043,U+0020", {U' ', U'A', U'B', U'C'}},
        {"U+0041,U+0041-0042", {U'A', U'B'}},
        {"U+2605", {U'\u2605'}},
        {"", {}},
        {"U+0043-0041", {}},
        {"0041", {}},
        {"U+00ZZ", {}},
        {"U+0041,", {}},
        {"U+110000", {}},
    };
    for (const Case& c : cases) {
        const auto parsed = FontBaker::ParseUnicodes(c.list, error);
        // value_or turns a refusal into the empty list those cases expect.
        EXPECT_EQ(parsed.value_or(std::vector<char32_t>{}), c.expected) << c.list;
    }
}
