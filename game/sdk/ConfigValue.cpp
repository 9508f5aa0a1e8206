/*
 * Reads a value's text as a boolean or a number each time it is asked, giving nothing when the
 * value is not remote or the text does not fit.
 */
#include "sdk/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <locale>
#include <sstream>

std::optional<bool> ConfigValue::BooleanValue() const {
    if (Source != ConfigValueSource::RemoteValue) return std::nullopt;
    std::string lower = Text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") return true;
    if (lower == "false" || lower == "0" || lower == "no" || lower == "off") return false;
    return std::nullopt;
}

std::optional<double> ConfigValue::DoubleValue() const {
    if (Source != ConfigValueSource::RemoteValue || Text.empty()) return std::nullopt;
    // from_chars for doubles is not in every standard library the game builds with.
    std::istringstream in(Text);
    // The classic locale keeps the decimal separator a dot, whatever global locale is set.
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    // The peek requires the whole text to be used up: "1.5" reads as 1.5, while "1.5x" and "1.5 "
    // give nothing.
    if (!in || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) return std::nullopt;
    return value;
}
