/*
 * Every draw advances one 64-bit state by a fixed step and scrambles a copy of it. Below and Range
 * return early, without drawing, when their bounds leave no choice.
 */
#include "levels/LevelRandom.h"

std::uint64_t LevelRandom::Next() {
    _state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int LevelRandom::Below(int count) {
    if (count <= 0) return 0;
    return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

int LevelRandom::Range(int low, int high) {
    if (high <= low) return low;
    return low + Below(high - low + 1);
}

// The top 53 bits fit a double exactly, so dividing by 2^53 never reaches 1.
double LevelRandom::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

bool LevelRandom::Chance(double probability) { return Unit() < probability; }

std::uint64_t LevelRandom::Mix(std::uint64_t a, std::uint64_t b) {
    LevelRandom random(a ^ (b * 0xD1B54A32D192ED03ull));
    random.Next();
    return random.Next();
}
