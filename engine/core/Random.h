#pragma once
// Seeded random numbers that come out the same on every platform and compiler.
//
// The generator (xoshiro128**, its state filled by splitmix64 from the seed) and the range
// functions are our own and use integer arithmetic only; a float is made from integer bits with
// one exactly rounded division, so a level that depends on a seed plays the same everywhere.
// (The standard library's distributions are not used: they differ between libraries.) This holds
// for IEEE arithmetic with or without fused multiply-add, not under -ffast-math.
#include <array>
#include <cstdint>

// One stream of random numbers, for code that wants its own (the level generator, tests).
class RandomGenerator {
public:
    explicit RandomGenerator(int seed = 0);

    // Restarts the stream: the same seed always gives the same draws.
    void InitState(int seed);

    // 32 uniformly distributed bits; every other draw is made from these.
    std::uint32_t NextBits();

    // A float in [0, 1], both ends included.
    float value();

    // A float between min and max, both included; the bounds may come in either order.
    float Range(float min, float max);

    // An int in [min, max): min included, max excluded, every value equally likely.
    // min == max gives min; max < min gives a value in (max, min].
    int Range(int min, int max);

    // The whole state of the stream, to carry on from the same point later (a recorded level).
    std::array<std::uint32_t, 4> state() const { return {_state[0], _state[1], _state[2], _state[3]}; }
    // An all-zero state, which would stay zero forever, becomes the state of seed 0.
    void SetState(const std::array<std::uint32_t, 4>& state);

private:
    std::uint32_t _state[4] = {};
};

// The engine's shared generator, one for the whole process. Until InitState is called it runs
// from seed 0, so even an unseeded run repeats itself.
class Random {
public:
    static void InitState(int seed);
    static float value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    static std::array<std::uint32_t, 4> State();
    static void SetState(const std::array<std::uint32_t, 4>& state);
};
