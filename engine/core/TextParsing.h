#pragma once
// Reading numbers and fields out of text without exceptions and without the locale: level lines,
// saved levels, runner commands and tool options all go through these.
#include <charconv>
#include <string_view>
#include <type_traits>
#include <vector>

// The whole text as a decimal integer; false when it is empty, holds anything else or overflows.
template <typename Integer>
bool ParseInteger(std::string_view text, Integer& value) {
    static_assert(std::is_integral_v<Integer>);
    if (text.empty()) return false;
    const char* const end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && next == end;
}

// The whole text as a finite decimal number (digits, one point, an exponent, a sign).
bool ParseFloat(std::string_view text, float& value);

// The pieces between separators; "a||b" gives three pieces, "" gives one empty piece.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

// The words between runs of white space; none for a blank text.
std::vector<std::string_view> SplitWords(std::string_view text);
