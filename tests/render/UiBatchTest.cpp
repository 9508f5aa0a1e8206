// Text and shapes of the UI: laid out where the widget's rect says, with the font's fallbacks.
#include "render/Font.h"
#include "render/ShippedFontAtlas.h"
#include "render/UiBatch.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Text tests share one freshly loaded font each. A failed ASSERT in SetUp makes gtest skip the
// test body, so no layout runs on a font without glyphs.
class UiText : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(font.Load(ShippedFontAtlas())); }
    Font font;
};

// Smallest box around all the glyph quads, as (min x, min y, max x, max y): z and w are the far
// corner, not a size. With no glyphs it returns the inverted start box (1e9 to -1e9), so callers
// need at least one glyph for a meaningful answer.
glm::vec4 Bounds(const std::vector<Font::PlacedGlyph>& glyphs) {
    glm::vec4 box(1e9f, 1e9f, -1e9f, -1e9f);
    for (const auto& g : glyphs)
        box = {std::min(box.x, g.min.x), std::min(box.y, g.min.y), std::max(box.z, g.max.x), std::max(box.w, g.max.y)};
    return box;
}

TEST_F(UiText, AlignsInsideItsRect) {
    const glm::vec2 rectMin(100, 200), rectSize(300, 80);
    struct Case {
        UiTextAlign align;
        float expectedLeft;  // of the ink, roughly
    };
    const float width = font.LineWidth("Moves 25", 40.0f);
    const Case cases[] = {{UiTextAlign::Left, 100.0f},
                          {UiTextAlign::Center, 100.0f + (300.0f - width) / 2},
                          {UiTextAlign::Right, 400.0f - width}};
    for (const Case& c : cases) {
        std::vector<Font::PlacedGlyph> glyphs;
        font.Layout("Moves 25", 40.0f, rectMin, rectSize, c.align, glyphs);
        ASSERT_EQ(glyphs.size(), 7u);  // the space has no ink
        const glm::vec4 box = Bounds(glyphs);
        EXPECT_NEAR(box.x, c.expectedLeft, 12.0f);  // glyph padding and bearing
        // Vertically centred: equal room above and below, give or take the descender.
        EXPECT_NEAR((box.y + box.w) / 2, rectMin.y + rectSize.y / 2, 10.0f);
    }
    // The cases above would also agree with a nonsense width, so it is bounded here; at 300 or
    // more the line would no longer fit the rect.
    EXPECT_GT(width, 120.0f);
    EXPECT_LT(width, 300.0f);
}

// y grows upwards here: the rect runs from 100 to 400, so Top puts the highest ink (w) near 400,
// Bottom the lowest (y) near 100, and Middle centres the box on 250. Two lines are used so that
// the block is placed as a whole and not line by line.
TEST_F(UiText, VerticalAlignmentKeepsTheLinesInTheRect) {
    const glm::vec2 rectMin(0, 100), rectSize(200, 300);
    std::vector<Font::PlacedGlyph> top, middle, bottom;
    font.Layout("Ag\nAg", 30.0f, rectMin, rectSize, UiTextAlign::Left, top, UiTextVerticalAlign::Top);
    font.Layout("Ag\nAg", 30.0f, rectMin, rectSize, UiTextAlign::Left, middle, UiTextVerticalAlign::Middle);
    font.Layout("Ag\nAg", 30.0f, rectMin, rectSize, UiTextAlign::Left, bottom, UiTextVerticalAlign::Bottom);
    const glm::vec4 t = Bounds(top), m = Bounds(middle), b = Bounds(bottom);
    EXPECT_NEAR(t.w, 400.0f, 8.0f);  // ink near the top edge (the padding of the glyphs aside)
    EXPECT_NEAR(b.y, 100.0f, 8.0f);  // and near the bottom edge
    EXPECT_NEAR((m.y + m.w) / 2, 250.0f, 8.0f);
}

TEST_F(UiText, UnknownAndBrokenCharactersShowAsQuestionMarks) {
    std::vector<Font::PlacedGlyph> question, unknown, broken, accented;
    font.Layout("?", 30.0f, {0, 0}, {100, 50}, UiTextAlign::Left, question);
    font.Layout("\xE4\xB8\xAD", 30.0f, {0, 0}, {100, 50}, UiTextAlign::Left, unknown);  // a CJK character
    font.Layout("\xC3", 30.0f, {0, 0}, {100, 50}, UiTextAlign::Left, broken);           // a cut-off sequence
    font.Layout("\xC3\xA9", 30.0f, {0, 0}, {100, 50}, UiTextAlign::Left, accented);     // e acute, in the atlas
    // Fatal checks, because the first glyph of each list is read below and an empty list would be
    // indexed out of range.
    ASSERT_EQ(question.size(), 1u);
    ASSERT_EQ(unknown.size(), 1u);
    ASSERT_EQ(broken.size(), 1u);
    // Equal uvMin means the same picture in the atlas, which is how the fallback is recognised.
    EXPECT_EQ(unknown[0].uvMin, question[0].uvMin);
    EXPECT_EQ(broken[0].uvMin, question[0].uvMin);
    ASSERT_EQ(accented.size(), 1u);
    // The lone byte above is the first half of this pair, so a decoder that gave up on every byte
    // of this kind would fail here.
    EXPECT_NE(accented[0].uvMin, question[0].uvMin);
}

TEST_F(UiText, LinesStackDownwards) {
    std::vector<Font::PlacedGlyph> glyphs;
    font.Layout("A\nB", 30.0f, {0, 0}, {100, 200}, UiTextAlign::Left, glyphs);
    ASSERT_EQ(glyphs.size(), 2u);
    // With y upwards, the lowest edge of the first line must lie above the highest edge of the
    // second, so the lines do not overlap either.
    EXPECT_GT(glyphs[0].min.y, glyphs[1].max.y);
}

TEST(UiFont, AtlasWithoutGlyphsOrPixelsLeavesItEmpty) {
    std::vector<std::string> warnings;
    // The sink writes to a local vector, so the previous one must be back before this test ends.
    // Until then only EXPECT checks are used: an ASSERT would return early and leave the sink
    // behind.
    const Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    FontAtlas noPixels = ShippedFontAtlas();
    // Everything but the pixel data stays as shipped, so this load can only be refused for having
    // too few pixels.
    noPixels.pixels.resize(noPixels.pixels.size() / 2);
    Font font;
    EXPECT_FALSE(font.Load(FontAtlas{}));
    EXPECT_FALSE(font.Load(noPixels));
    Log::SetSink(previous);
    EXPECT_FALSE(font.loaded());
    // One warning for each refused load.
    EXPECT_EQ(warnings.size(), 2u);
    std::vector<Font::PlacedGlyph> glyphs;
    font.Layout("text", 30.0f, {0, 0}, {100, 50}, UiTextAlign::Left, glyphs);
    EXPECT_TRUE(glyphs.empty());
}

// Four items go in and a single quad must come out: one item has no width, one has no alpha and
// the text has no font.
TEST(UiBatch, ShapesTakeAlphaPressedShadeAndSkipEmpties) {
    UiDrawItem button;
    button.position = {10, 20};
    button.size = {100, 40};
    button.color = {0.5f, 1.0f, 0.8f, 1.0f};
    button.alpha = 0.5f;
    button.pressed = true;
    UiDrawItem empty = button;
    empty.size = {0, 40};
    UiDrawItem invisible = button;
    invisible.alpha = 0.0f;
    UiDrawItem text = button;
    text.shape = UiShape::Text;
    text.text = "Play";
    const UiDrawItem items[] = {button, empty, invisible, text};

    UiBatch batch;
    batch.Build(items, nullptr);  // no font: the text is skipped
    ASSERT_EQ(batch.quadCount(), 1u);
    const UiVertex& corner = batch.vertices()[0];
    EXPECT_FLOAT_EQ(corner.color.a, 0.5f);
    // Green starts at 1.0, so after shading it equals the constant itself. It is not multiplied by
    // the alpha of 0.5, which stays in its own channel.
    EXPECT_FLOAT_EQ(corner.color.g, UiBatch::PRESSED_SHADE);
    // The quad reaches a pixel past the rect for the smooth edge.
    EXPECT_EQ(corner.position, glm::vec2(9, 19));
    // Vertex 2 is diagonally opposite vertex 0: the rect ends at (110, 60), and one pixel more
    // gives (111, 61).
    EXPECT_EQ(batch.vertices()[2].position, glm::vec2(111, 61));
    // One quad is two triangles of three indices.
    EXPECT_EQ(batch.indices().size(), 6u);
}
}  // namespace
