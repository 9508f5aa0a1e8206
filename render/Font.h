#pragma once
// A TrueType font turned into a signed-distance atlas at start-up (printable ASCII, Latin-1 and
// a few punctuation marks), and the layout of text with it. Text in UTF-8; characters the atlas
// lacks show as '?'. A font that cannot be loaded leaves the Font empty: text is then skipped.
#include "render/UiDrawItem.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Font {
public:
    // A glyph placed on screen: pixel corners (y up) and atlas coordinates (v down the rows).
    struct PlacedGlyph {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 uvMin{0.0f};   // at (min.x, max.y), the top left
        glm::vec2 uvMax{0.0f};   // at (max.x, min.y), the bottom right
    };

    Font();
    Font(Font&&) noexcept;
    Font& operator=(Font&&) noexcept;
    ~Font();

    // Reads and bakes a font file; on failure logs why and returns false.
    bool Load(const std::string& path, float bakePixelHeight = 48.0f);
    bool loaded() const { return _impl != nullptr; }

    // Places the glyphs of `text` in the rect (pixels, origin bottom left), appending to `out`.
    void Layout(std::string_view text, float fontSize, glm::vec2 rectMin, glm::vec2 rectSize, UiTextAlign align,
                std::vector<PlacedGlyph>& out, UiTextVerticalAlign verticalAlign = UiTextVerticalAlign::Middle) const;
    float LineWidth(std::string_view line, float fontSize) const;
    // Screen pixels per unit of the atlas's distance values at this font size.
    float DistanceScale(float fontSize) const;

    const std::vector<std::uint8_t>& atlas() const { return _atlas; }
    glm::ivec2 atlasSize() const { return _atlasSize; }

    static std::u32string DecodeUtf8(std::string_view text);
    // The characters the atlas holds, in the order they are baked.
    static std::vector<char32_t> AtlasCodepoints();

private:
    struct Glyph {
        char32_t codepoint = 0;
        glm::vec2 offset{0.0f};   // bitmap top left from the pen on the baseline, bake pixels, y down
        glm::vec2 size{0.0f};     // bitmap size, bake pixels (0 for blanks)
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        float advance = 0.0f;
    };
    struct Impl;

    const Glyph* Find(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;
    void Bake();

    std::unique_ptr<Impl> _impl;
    std::vector<Glyph> _glyphs;   // sorted by codepoint
    std::vector<std::uint8_t> _atlas;
    glm::ivec2 _atlasSize{0};
    float _bakeSize = 48.0f;
    float _ascent = 0.0f;         // bake pixels above the baseline
    float _descent = 0.0f;        // bake pixels below (negative)
    float _lineGap = 0.0f;
};
