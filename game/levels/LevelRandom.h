#pragma once
// A small deterministic generator (SplitMix64) for the level tools: the same seed gives the same
// numbers on every platform and compiler, which std:: distributions do not promise.
#include <cstdint>

class LevelRandom {
public:
    explicit LevelRandom(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    // A number in [0, count); 0 when count is not positive.
    int Below(int count);
    // A number in [low, high], both included; low when high < low.
    int Range(int low, int high);
    // True with the given chance in [0, 1].
    bool Chance(double probability);
    // A value in [0, 1).
    double Unit();

    // Mixes a few numbers into one seed, so that each level and each try has its own stream.
    static std::uint64_t Mix(std::uint64_t a, std::uint64_t b);

private:
    std::uint64_t _state;
};
