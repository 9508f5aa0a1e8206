#pragma once
// Which addresses the game hands to a platform's opener: https only, printable ASCII with no
// spaces or quotes, at most MAX_WEB_ADDRESS_LENGTH characters. Anything else (another scheme, a
// file path, an option-like word, control characters) is refused before it reaches a program.
#include <cstddef>
#include <string_view>

inline constexpr std::size_t MAX_WEB_ADDRESS_LENGTH = 2048;

bool IsOpenableWebAddress(std::string_view url);
