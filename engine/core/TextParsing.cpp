/*
 * Turns text into floats and into pieces, reporting a bad number by return value. The splitters
 * return views into the caller's text, so that text must outlive them.
 */
#include "engine/core/TextParsing.h"

#include <cctype>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

bool ParseFloat(std::string_view text, float& value) {
    if (text.empty()) return false;
    // Floating-point from_chars is missing from some standard libraries the game builds with.
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    float parsed = 0.0f;
    in >> parsed;
    // Reading stops after the number, so the trailing space of "1.5 " is still there for peek and
    // the text is refused; value changes only on success.
    if (!in || in.peek() != std::char_traits<char>::eof() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        // A separator at the very end leaves start equal to the size, so "a|" gives "a" and an
        // empty piece.
        start = at + 1;
    }
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // After trailing white space i equals start, and no empty word is added.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}
