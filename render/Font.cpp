/*
 * Turns UTF-8 text into positioned, textured glyph rectangles using a prebaked distance atlas.
 * Loading copies the glyphs, kerning and pixels, and sorts the two tables that the later binary
 * searches depend on. Layout splits text at newlines, measures each line to align it, then walks a
 * pen along the baseline with the same lookup and kerning steps as the measurement. Metrics stay
 * in bake pixels and are scaled by fontSize / _bakeSize on use, so one atlas serves different font
 * sizes.
 */
#include "render/Font.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <tuple>

// Clears the old glyphs before checking the new atlas, so a failed load leaves loaded() false
// rather than keeping the previous font.
bool Font::Load(const FontAtlas& atlas) {
    _glyphs.clear();
    _kerning.clear();
    _atlas.clear();
    _atlasSize = {0, 0};
    // Negative sizes become 0 before the cast, which would otherwise turn them into huge unsigned
    // values.
    const std::size_t pixels = static_cast<std::size_t>(std::max(atlas.width, 0)) *
                               static_cast<std::size_t>(std::max(atlas.height, 0));
    // The negated comparison also rejects a NaN bake size; the non-zero pixel count keeps the
    // division by the atlas size below valid.
    if (atlas.glyphs.empty() || pixels == 0 || atlas.pixels.size() != pixels || !(atlas.bakeSize > 0.0f)) {
        Log::Warn("font: the atlas holds no glyphs");
        return false;
    }
    _bakeSize = atlas.bakeSize;
    _ascent = atlas.ascent;
    _descent = atlas.descent;
    _lineGap = atlas.lineGap;
    _atlasSize = {atlas.width, atlas.height};
    _atlas = atlas.pixels;
    const glm::vec2 atlasScale = 1.0f / glm::vec2(_atlasSize);
    _glyphs.reserve(atlas.glyphs.size());
    for (const FontAtlasGlyph& baked : atlas.glyphs) {
        Glyph glyph;
        glyph.codepoint = baked.codepoint;
        glyph.advance = baked.advance;
        // A blank such as a space keeps size 0 but still has its advance, so Layout moves the pen
        // without placing a rectangle.
        if (baked.width > 0 && baked.height > 0) {
            glyph.offset = {baked.offsetX, baked.offsetY};
            glyph.size = {static_cast<float>(baked.width), static_cast<float>(baked.height)};
            glyph.uvMin = glm::vec2(static_cast<float>(baked.x), static_cast<float>(baked.y)) * atlasScale;
            glyph.uvMax = glm::vec2(static_cast<float>(baked.x + baked.width), static_cast<float>(baked.y + baked.height)) *
                          atlasScale;
        }
        _glyphs.push_back(glyph);
    }
    std::sort(_glyphs.begin(), _glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
    _kerning = atlas.kerning;
    std::sort(_kerning.begin(), _kerning.end(), [](const FontAtlasKerning& a, const FontAtlasKerning& b) {
        return std::tie(a.left, a.right) < std::tie(b.left, b.right);
    });
    return true;
}

bool Font::Has(char32_t codepoint) const {
    const auto it = std::lower_bound(_glyphs.begin(), _glyphs.end(), codepoint,
                                     [](const Glyph& glyph, char32_t c) { return glyph.codepoint < c; });
    return it != _glyphs.end() && it->codepoint == codepoint;
}

// Falls back to '?' for an absent character, and gives null only when '?' is absent too; callers
// then skip the character.
const Font::Glyph* Font::Find(char32_t codepoint) const {
    const auto byCodepoint = [](const Glyph& glyph, char32_t c) { return glyph.codepoint < c; };
    auto it = std::lower_bound(_glyphs.begin(), _glyphs.end(), codepoint, byCodepoint);
    if (it != _glyphs.end() && it->codepoint == codepoint) return &*it;
    it = std::lower_bound(_glyphs.begin(), _glyphs.end(), U'?', byCodepoint);
    return it != _glyphs.end() && it->codepoint == U'?' ? &*it : nullptr;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const auto it = std::lower_bound(_kerning.begin(), _kerning.end(), std::tie(left, right),
                                     [](const FontAtlasKerning& pair, const std::tuple<char32_t&, char32_t&>& key) {
                                         return std::tie(pair.left, pair.right) < key;
                                     });
    return it != _kerning.end() && it->left == left && it->right == right ? it->advance : 0.0f;
}

// The full 0 to 255 grey range spans 255 / PIXEL_SCALE, about 11.95 bake pixels; at half the bake
// size that is about 5.98 screen pixels.
float Font::DistanceScale(float fontSize) const { return 255.0f / FontAtlas::PIXEL_SCALE * (fontSize / _bakeSize); }

float Font::LineWidth(std::string_view line, float fontSize) const {
    if (!loaded()) return 0.0f;
    const float k = fontSize / _bakeSize;
    float width = 0.0f;
    char32_t previous = 0;
    for (const char32_t c : DecodeUtf8(line)) {
        const Glyph* glyph = Find(c);
        if (!glyph) continue;
        // Kerning uses the codepoint of the glyph found, so a replaced character kerns as '?'. A
        // previous of 0 means no glyph has come before on this line.
        if (previous) width += Kerning(previous, glyph->codepoint) * k;
        width += glyph->advance * k;
        previous = glyph->codepoint;
    }
    return width;
}

void Font::Layout(std::string_view text, float fontSize, glm::vec2 rectMin, glm::vec2 rectSize, UiTextAlign align,
                  std::vector<PlacedGlyph>& out, UiTextVerticalAlign verticalAlign) const {
    if (!loaded() || !(fontSize > 0.0f)) return;
    std::vector<std::string_view> lines;
    // Empty text or a trailing newline still yields an empty line, so there is at least one line
    // and lines.size() - 1 cannot wrap around.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const float k = fontSize / _bakeSize;
    const float lineHeight = (_ascent - _descent + _lineGap) * k;
    // The block of lines runs from the first line's ascent to the last line's descent.
    const float blockHeight = static_cast<float>(lines.size() - 1) * lineHeight + (_ascent - _descent) * k;
    float top = rectMin.y + rectSize.y;
    // With ascent 36, descent -12, no gap and k 0.5, two lines make a block of 48; in a rect from
    // y 0 to 100 the top is 74 and the baselines are 56 and 32.
    if (verticalAlign == UiTextVerticalAlign::Middle) top = rectMin.y + (rectSize.y + blockHeight) * 0.5f;
    if (verticalAlign == UiTextVerticalAlign::Bottom) top = rectMin.y + blockHeight;
    float baseline = top - _ascent * k;
    for (const std::string_view line : lines) {
        const float width = LineWidth(line, fontSize);
        float pen = rectMin.x;
        // A line wider than the rect gives a negative remainder and starts left of it; nothing
        // here wraps or clips.
        if (align == UiTextAlign::Center) pen = rectMin.x + (rectSize.x - width) * 0.5f;
        if (align == UiTextAlign::Right) pen = rectMin.x + rectSize.x - width;
        char32_t previous = 0;
        for (const char32_t c : DecodeUtf8(line)) {
            const Glyph* glyph = Find(c);
            if (!glyph) continue;
            if (previous) pen += Kerning(previous, glyph->codepoint) * k;
            if (glyph->size.x > 0.0f) {
                PlacedGlyph placed;
                // Glyph offsets run downwards while the screen's y runs up, hence the subtraction:
                // with baseline 56, k 0.5, offset y -30 and height 32, the rectangle runs from y
                // 55 to 71.
                placed.min = {pen + glyph->offset.x * k, baseline - (glyph->offset.y + glyph->size.y) * k};
                placed.max = {pen + (glyph->offset.x + glyph->size.x) * k, baseline - glyph->offset.y * k};
                placed.uvMin = glyph->uvMin;
                placed.uvMax = glyph->uvMax;
                out.push_back(placed);
            }
            pen += glyph->advance * k;
            previous = glyph->codepoint;
        }
        baseline -= lineHeight;
    }
}

std::u32string Font::DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
        // Checking the length against the remaining text first keeps the loop from reading past
        // the end of a truncated sequence.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int j = 1; valid && j < length; ++j) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(j)]);
            valid = (next & 0xC0u) == 0x80u;
            // Each continuation byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29
            // = 0xE9.
            c = (c << 6) | (next & 0x3Fu);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');  // a broken byte stands for one unknown character
            // Advancing by one byte, not the announced length, lets a valid character right after
            // the broken byte still be decoded.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}
