// pillar-font-bake FONT PIXELS CHARACTERS OUTPUT: bakes the characters (as "U+0020-007E,...") of
// the font at PIXELS per em into a distance-field atlas and writes it to OUTPUT as C++ source.
// The build runs it on the build machine, so the game starts with its atlas ready.
#include "tools/fontbake/FontBaker.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace {
constexpr std::uintmax_t MAX_FONT_BYTES = 64u << 20;

int Fail(const std::string& why) {
    std::fprintf(stderr, "pillar-font-bake: %s\n", why.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return Fail("usage: pillar-font-bake FONT PIXELS CHARACTERS OUTPUT");
    const std::string fontPath = argv[1];
    const std::string output = argv[4];

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(fontPath, error);
    if (error || size == 0 || size > MAX_FONT_BYTES) return Fail("cannot read the font " + fontPath);
    std::ifstream in(fontPath, std::ios::binary);
    const std::vector<unsigned char> font{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (font.size() != size) return Fail("cannot read the font " + fontPath);

    const std::string_view pixelsText = argv[2];
    float pixels = 0.0f;
    const auto [end, status] = std::from_chars(pixelsText.data(), pixelsText.data() + pixelsText.size(), pixels);
    if (status != std::errc() || end != pixelsText.data() + pixelsText.size()) return Fail("PIXELS is not a number");

    std::string why;
    const auto codepoints = FontBaker::ParseUnicodes(argv[3], why);
    if (!codepoints) return Fail(why);
    const auto atlas = FontBaker::Bake(font, pixels, *codepoints, why);
    if (!atlas) return Fail(fontPath + ": " + why);

    // Written beside the output and renamed over it, so a failed run leaves no half a file.
    const std::string partial = output + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        FontBaker::WriteSource(*atlas, std::filesystem::path(fontPath).filename().string(), out);
        out.flush();
        if (!out) return Fail("cannot write " + partial);
    }
    std::filesystem::rename(partial, output, error);
    if (error) return Fail("cannot write " + output + ": " + error.message());
    std::fprintf(stderr, "pillar-font-bake: %zu glyphs, %zu kerning pairs, %dx%d atlas\n", atlas->glyphs.size(),
                 atlas->kerning.size(), atlas->width, atlas->height);
    return 0;
}
