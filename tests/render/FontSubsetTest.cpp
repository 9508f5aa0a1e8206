// The web build carries the game's font cut down to the atlas's characters: a character the atlas
// bakes from the whole font but the cut lacks would show as '?' in the browser only.
#include <gtest/gtest.h>

#include "render/Font.h"

#include <stb_truetype.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
std::vector<unsigned char> ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Open(std::vector<unsigned char>& bytes, stbtt_fontinfo& info) {
    return !bytes.empty() && stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)) != 0;
}
}  // namespace

TEST(FontSubset, HoldsEveryAtlasCharacterOfTheWholeFont) {
    std::vector<unsigned char> whole = ReadAll(PILLAR_WHOLE_FONT);
    std::vector<unsigned char> cut = ReadAll(PILLAR_CUT_FONT);
    stbtt_fontinfo wholeInfo{};
    stbtt_fontinfo cutInfo{};
    ASSERT_TRUE(Open(whole, wholeInfo)) << PILLAR_WHOLE_FONT;
    ASSERT_TRUE(Open(cut, cutInfo)) << PILLAR_CUT_FONT;
    EXPECT_LT(cut.size(), whole.size() / 10);

    std::string missing;
    for (const char32_t c : Font::AtlasCodepoints()) {
        const int code = static_cast<int>(c);
        if (stbtt_FindGlyphIndex(&wholeInfo, code) != 0 && stbtt_FindGlyphIndex(&cutInfo, code) == 0) {
            char name[16];
            std::snprintf(name, sizeof name, " U+%04X", static_cast<unsigned>(code));
            missing += name;
        }
    }
    EXPECT_EQ(missing, "") << "characters the atlas bakes but the cut font lacks";

    Font font;
    EXPECT_TRUE(font.Load(PILLAR_CUT_FONT));
    EXPECT_GT(font.LineWidth("LEVEL 1", 48.0f), 0.0f);
}
