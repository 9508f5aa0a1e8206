#pragma once
// The layout of text with a font's signed-distance atlas (render/FontAtlas.h; the game's own is
// baked when the game is built). Text in UTF-8; characters the atlas lacks show as '?'. An empty
// Font (none loaded, or an atlas without glyphs) lays out nothing: text is then skipped.
#include "render/FontAtlas.h"
#include "render/UiDrawItem.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Font {
public:
    // A glyph placed on screen: pixel corners (y up) and atlas coordinates (v down the rows).
    struct PlacedGlyph {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 uvMin{0.0f};  // at (min.x, max.y), the top left
        glm::vec2 uvMax{0.0f};  // at (max.x, min.y), the bottom right
    };

    // Takes the atlas's glyphs, kerning and pixels; false (and empty) when it holds no glyph.
    bool Load(const FontAtlas& atlas);
    bool loaded() const { return !_glyphs.empty(); }

    // Places the glyphs of `text` in the rect (pixels, origin bottom left), appending to `out`.
    void Layout(std::string_view text, float fontSize, glm::vec2 rectMin, glm::vec2 rectSize, UiTextAlign align,
                std::vector<PlacedGlyph>& out, UiTextVerticalAlign verticalAlign = UiTextVerticalAlign::Middle) const;
    float LineWidth(std::string_view line, float fontSize) const;
    // Screen pixels per unit of the atlas's distance values at this font size.
    float DistanceScale(float fontSize) const;

    const std::vector<std::uint8_t>& atlas() const { return _atlas; }
    glm::ivec2 atlasSize() const { return _atlasSize; }

    static std::u32string DecodeUtf8(std::string_view text);
    // Whether the atlas holds this character (else it shows as '?').
    bool Has(char32_t codepoint) const;

private:
    struct Glyph {
        char32_t codepoint = 0;
        glm::vec2 offset{0.0f};  // bitmap top left from the pen on the baseline, bake pixels, y down
        glm::vec2 size{0.0f};    // bitmap size, bake pixels (0 for blanks)
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        float advance = 0.0f;
    };
    const Glyph* Find(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;

    std::vector<Glyph> _glyphs;              // sorted by codepoint
    std::vector<FontAtlasKerning> _kerning;  // sorted by (left, right)
    std::vector<std::uint8_t> _atlas;
    glm::ivec2 _atlasSize{0};
    float _bakeSize = 48.0f;
    float _ascent = 0.0f;   // bake pixels above the baseline
    float _descent = 0.0f;  // bake pixels below (negative)
    float _lineGap = 0.0f;
};
