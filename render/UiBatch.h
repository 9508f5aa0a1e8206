#pragma once
// The UI items of a frame turned into quads of the UI shader, in the items' order. Pure CPU work:
// the UI pass uploads the result and draws it at once.
#include "render/Font.h"
#include "render/UiDrawItem.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

// The vertex of the UI shader, in its attribute order.
struct UiVertex {
    glm::vec2 position{0.0f};  // screen pixels, origin bottom left
    glm::vec2 local{0.0f};     // pixels from the shape's centre
    glm::vec2 halfSize{0.0f};
    glm::vec4 params{0.0f};  // corner radius, outline width, kind, glyph distance scale
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

class UiBatch {
public:
    // A held button is drawn this much darker.
    static constexpr float PRESSED_SHADE = 0.78f;

    // Text items are skipped when there is no font.
    void Build(std::span<const UiDrawItem> items, const Font* font);

    const std::vector<UiVertex>& vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& indices() const { return _indices; }
    std::size_t quadCount() const { return _vertices.size() / 4; }

private:
    void AddShape(const UiDrawItem& item, const glm::vec4& color);
    void AddText(const UiDrawItem& item, const glm::vec4& color, const Font& font);
    void AddQuad(const UiVertex& bottomLeft, const UiVertex& topRight);

    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Font::PlacedGlyph> _glyphs;
};
