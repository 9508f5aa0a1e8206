#pragma once
// The kinds of special box. Both react to a tap alike.
#include <cstdint>

enum class TypeBox : std::uint8_t { Gold = 0, Bomb = 1 };
