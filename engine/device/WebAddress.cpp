/*
 * Accepts an address only if its length, its exact lowercase prefix and then each character pass;
 * the prefix alone, with nothing after it, is refused.
 */
#include "engine/device/WebAddress.h"

#include <algorithm>

bool IsOpenableWebAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.size() > MAX_WEB_ADDRESS_LENGTH) return false;
    if (url.substr(0, scheme.size()) != scheme) return false;
    return std::all_of(url.begin(), url.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code > 0x20 && code < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '`';
    });
}
