#include "render/Font.h"

#include "engine/Log.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace {
// Distance field settings: PADDING atlas pixels of distance around each glyph, the edge at 128.
constexpr int SDF_PADDING = 6;
constexpr unsigned char SDF_ON_EDGE = 128;
constexpr float SDF_PIXEL_SCALE = 128.0f / static_cast<float>(SDF_PADDING);
constexpr int ATLAS_WIDTH = 1024;
constexpr std::size_t MAX_FONT_FILE_BYTES = 64u << 20;
}  // namespace

// The web build carries the font cut to these characters (cmake/FontSubset.cmake): keep the two
// lists in step.
std::vector<char32_t> Font::AtlasCodepoints() {
    std::vector<char32_t> codepoints;
    for (char32_t c = 32; c < 127; ++c) codepoints.push_back(c);
    for (char32_t c = 160; c < 256; ++c) codepoints.push_back(c);
    for (const char32_t c : {U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2026',
                             U'\u20AC', U'\u2190', U'\u2192', U'\u2605'}) {
        codepoints.push_back(c);
    }
    return codepoints;
}

struct Font::Impl {
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
    float scale = 1.0f;   // font units to bake pixels
};

Font::Font() = default;
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;
Font::~Font() = default;

bool Font::Load(const std::string& path, float bakePixelHeight) {
    _impl.reset();
    _glyphs.clear();
    _atlas.clear();
    _atlasSize = {0, 0};

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warn("font: cannot open " + path);
        return false;
    }
    auto impl = std::make_unique<Impl>();
    impl->file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (impl->file.empty() || impl->file.size() > MAX_FONT_FILE_BYTES) {
        Log::Warn("font: " + path + " is empty or too large");
        return false;
    }
    const int offset = stbtt_GetFontOffsetForIndex(impl->file.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->file.data(), offset)) {
        Log::Warn("font: " + path + " is not a TrueType font");
        return false;
    }
    _bakeSize = std::clamp(bakePixelHeight, 8.0f, 128.0f);
    impl->scale = stbtt_ScaleForMappingEmToPixels(&impl->info, _bakeSize);
    _impl = std::move(impl);
    Bake();
    return true;
}

void Font::Bake() {
    const stbtt_fontinfo& info = _impl->info;
    const float scale = _impl->scale;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    _ascent = static_cast<float>(ascent) * scale;
    _descent = static_cast<float>(descent) * scale;
    _lineGap = static_cast<float>(lineGap) * scale;

    struct Bitmap {
        unsigned char* pixels;
        int width, height, x, y;
    };
    std::vector<Bitmap> bitmaps;
    // Shelf packing: glyphs left to right in rows as tall as their tallest glyph.
    int x = 1, y = 1, shelf = 0;
    for (const char32_t codepoint : AtlasCodepoints()) {
        const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
        if (index == 0 && codepoint != U' ') continue;   // the font lacks it
        Glyph glyph;
        glyph.codepoint = codepoint;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        glyph.advance = static_cast<float>(advance) * scale;
        int width = 0, height = 0, xoff = 0, yoff = 0;
        unsigned char* pixels = stbtt_GetGlyphSDF(&info, scale, index, SDF_PADDING, SDF_ON_EDGE, SDF_PIXEL_SCALE,
                                                  &width, &height, &xoff, &yoff);
        if (pixels) {
            if (x + width + 1 > ATLAS_WIDTH) {
                x = 1;
                y += shelf + 1;
                shelf = 0;
            }
            bitmaps.push_back({pixels, width, height, x, y});
            glyph.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
            glyph.size = {static_cast<float>(width), static_cast<float>(height)};
            glyph.uvMin = {static_cast<float>(x), static_cast<float>(y)};
            glyph.uvMax = {static_cast<float>(x + width), static_cast<float>(y + height)};
            x += width + 1;
            shelf = std::max(shelf, height);
        }
        _glyphs.push_back(glyph);
    }
    _atlasSize = {ATLAS_WIDTH, y + shelf + 1};
    _atlas.assign(static_cast<std::size_t>(_atlasSize.x) * static_cast<std::size_t>(_atlasSize.y), 0);
    for (const Bitmap& bitmap : bitmaps) {
        for (int row = 0; row < bitmap.height; ++row) {
            std::copy_n(bitmap.pixels + row * bitmap.width, bitmap.width,
                        _atlas.begin() + (bitmap.y + row) * _atlasSize.x + bitmap.x);
        }
        stbtt_FreeSDF(bitmap.pixels, nullptr);
    }
    const glm::vec2 atlasScale = 1.0f / glm::vec2(_atlasSize);
    for (Glyph& glyph : _glyphs) {
        glyph.uvMin *= atlasScale;
        glyph.uvMax *= atlasScale;
    }
    std::sort(_glyphs.begin(), _glyphs.end(), [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
}

const Font::Glyph* Font::Find(char32_t codepoint) const {
    const auto byCodepoint = [](const Glyph& glyph, char32_t c) { return glyph.codepoint < c; };
    auto it = std::lower_bound(_glyphs.begin(), _glyphs.end(), codepoint, byCodepoint);
    if (it != _glyphs.end() && it->codepoint == codepoint) return &*it;
    it = std::lower_bound(_glyphs.begin(), _glyphs.end(), U'?', byCodepoint);
    return it != _glyphs.end() && it->codepoint == U'?' ? &*it : nullptr;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&_impl->info, static_cast<int>(left), static_cast<int>(right))) *
           _impl->scale;
}

float Font::DistanceScale(float fontSize) const { return 255.0f / SDF_PIXEL_SCALE * (fontSize / _bakeSize); }

float Font::LineWidth(std::string_view line, float fontSize) const {
    if (!loaded()) return 0.0f;
    const float k = fontSize / _bakeSize;
    float width = 0.0f;
    char32_t previous = 0;
    for (const char32_t c : DecodeUtf8(line)) {
        const Glyph* glyph = Find(c);
        if (!glyph) continue;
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
    if (verticalAlign == UiTextVerticalAlign::Middle) top = rectMin.y + (rectSize.y + blockHeight) * 0.5f;
    if (verticalAlign == UiTextVerticalAlign::Bottom) top = rectMin.y + blockHeight;
    float baseline = top - _ascent * k;
    for (const std::string_view line : lines) {
        const float width = LineWidth(line, fontSize);
        float pen = rectMin.x;
        if (align == UiTextAlign::Center) pen = rectMin.x + (rectSize.x - width) * 0.5f;
        if (align == UiTextAlign::Right) pen = rectMin.x + rectSize.x - width;
        char32_t previous = 0;
        for (const char32_t c : DecodeUtf8(line)) {
            const Glyph* glyph = Find(c);
            if (!glyph) continue;
            if (previous) pen += Kerning(previous, glyph->codepoint) * k;
            if (glyph->size.x > 0.0f) {
                PlacedGlyph placed;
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
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int j = 1; valid && j < length; ++j) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(j)]);
            valid = (next & 0xC0u) == 0x80u;
            c = (c << 6) | (next & 0x3Fu);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');   // a broken byte stands for one unknown character
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}
