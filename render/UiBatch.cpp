/*
 * Converts UI items into one vertex list and one index list, four vertices and six indices per
 * quad. Build filters the items and settles their colour, then AddShape or AddText works out two
 * opposite corners, and AddQuad fills in the rest. Quads are appended in item order, so later
 * items lie over earlier ones when drawn.
 */
#include "render/UiBatch.h"

#include <algorithm>

namespace {
// Written as floats because they travel in the third component of the vertex's params.
constexpr float KIND_ROUNDED_RECT = 0.0f;
constexpr float KIND_ELLIPSE = 1.0f;
constexpr float KIND_GLYPH = 2.0f;
constexpr float KIND_STAR = 3.0f;
// Shapes get a pixel of room on every side for their anti-aliased edge.
constexpr float EDGE_ROOM = 1.0f;
}  // namespace

void UiBatch::Build(std::span<const UiDrawItem> items, const Font* font) {
    _vertices.clear();
    _indices.clear();
    for (const UiDrawItem& item : items) {
        glm::vec4 color = item.color;
        // The item's alpha scales that of its colour: 0.8 with an item alpha of 0.5 gives 0.4.
        // Pressing darkens red, green and blue but leaves this alpha alone.
        color.a *= std::clamp(item.alpha, 0.0f, 1.0f);
        if (item.pressed) color = glm::vec4(glm::vec3(color) * PRESSED_SHADE, color.a);
        // Writing the size tests as negated comparisons also rejects NaN, which `<= 0` would let
        // through.
        if (color.a <= 0.0f || !(item.size.x > 0.0f) || !(item.size.y > 0.0f)) continue;
        if (item.shape == UiShape::Text) {
            if (font && font->loaded() && !item.text.empty()) AddText(item, color, *font);
        } else {
            AddShape(item, color);
        }
    }
}

// The two missing corners take x from one given corner and y from the other; colour, half size and
// params are expected to be equal in both.
void UiBatch::AddQuad(const UiVertex& bottomLeft, const UiVertex& topRight) {
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    UiVertex bottomRight = bottomLeft;
    bottomRight.position.x = topRight.position.x;
    bottomRight.local.x = topRight.local.x;
    bottomRight.uv.x = topRight.uv.x;
    UiVertex topLeft = topRight;
    topLeft.position.x = bottomLeft.position.x;
    topLeft.local.x = bottomLeft.local.x;
    topLeft.uv.x = bottomLeft.uv.x;
    _vertices.insert(_vertices.end(), {bottomLeft, bottomRight, topRight, topLeft});
    // Two triangles share the diagonal from bottom left to top right. The second quad has base 4
    // and adds 4, 5, 6 and 4, 6, 7.
    _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiBatch::AddShape(const UiDrawItem& item, const glm::vec4& color) {
    const glm::vec2 half = item.size * 0.5f;
    const glm::vec2 centre = item.position + half;
    const float kind = item.shape == UiShape::Ellipse ? KIND_ELLIPSE
                       : item.shape == UiShape::Star  ? KIND_STAR
                                                      : KIND_ROUNDED_RECT;
    UiVertex corner;
    corner.halfSize = half;
    corner.params = {std::max(item.cornerRadius, 0.0f), std::max(item.outlineWidth, 0.0f), kind, 0.0f};
    corner.color = color;
    UiVertex bottomLeft = corner;
    // The quad grows by the edge room while halfSize keeps the true size. An item at (10, 10) of
    // size 20 by 10 has its centre at (20, 15), local corners at (-11, -6) and (11, 6), and covers
    // (9, 9) to (31, 21).
    bottomLeft.local = -half - EDGE_ROOM;
    bottomLeft.position = centre + bottomLeft.local;
    UiVertex topRight = corner;
    topRight.local = half + EDGE_ROOM;
    topRight.position = centre + topRight.local;
    AddQuad(bottomLeft, topRight);
}

void UiBatch::AddText(const UiDrawItem& item, const glm::vec4& color, const Font& font) {
    // Scratch storage kept between calls, so it must be emptied or the previous item's glyphs
    // would be added again.
    _glyphs.clear();
    font.Layout(item.text, item.fontSize, item.position, item.size, item.align, _glyphs, item.verticalAlign);
    UiVertex corner;
    corner.params = {0.0f, 0.0f, KIND_GLYPH, font.DistanceScale(item.fontSize)};
    corner.color = color;
    for (const Font::PlacedGlyph& glyph : _glyphs) {
        UiVertex bottomLeft = corner;
        bottomLeft.position = glyph.min;
        // The bottom corner takes the larger v and the top corner the smaller, since screen y
        // grows upwards while the glyph's v runs the other way.
        bottomLeft.uv = {glyph.uvMin.x, glyph.uvMax.y};
        UiVertex topRight = corner;
        topRight.position = glyph.max;
        topRight.uv = {glyph.uvMax.x, glyph.uvMin.y};
        AddQuad(bottomLeft, topRight);
    }
}
