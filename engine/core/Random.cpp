#include "engine/core/Random.h"

namespace {
std::uint64_t SplitMix64(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t RotateLeft(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// 2^24 - 1: the draw for value() keeps 24 bits, exactly what a float holds.
constexpr float VALUE_DIVISOR = 16777215.0f;

RandomGenerator& Shared() {
    static RandomGenerator generator(0);
    return generator;
}
}  // namespace

RandomGenerator::RandomGenerator(int seed) { InitState(seed); }

void RandomGenerator::InitState(int seed) {
    std::uint64_t mix = static_cast<std::uint32_t>(seed);
    const std::uint64_t low = SplitMix64(mix);
    const std::uint64_t high = SplitMix64(mix);
    _state[0] = static_cast<std::uint32_t>(low);
    _state[1] = static_cast<std::uint32_t>(low >> 32);
    _state[2] = static_cast<std::uint32_t>(high);
    _state[3] = static_cast<std::uint32_t>(high >> 32);
    // An all-zero state would stay zero forever.
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0) _state[0] = 1;
}

void RandomGenerator::SetState(const std::array<std::uint32_t, 4>& state) {
    if ((state[0] | state[1] | state[2] | state[3]) == 0) {
        InitState(0);
        return;
    }
    for (std::size_t i = 0; i < 4; ++i) _state[i] = state[i];
}

std::uint32_t RandomGenerator::NextBits() {
    const std::uint32_t result = RotateLeft(_state[1] * 5u, 7) * 9u;
    const std::uint32_t shifted = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= shifted;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

float RandomGenerator::value() {
    // Both the conversion of a 24-bit integer and the division are exact or exactly rounded.
    return static_cast<float>(NextBits() >> 8) / VALUE_DIVISOR;
}

float RandomGenerator::Range(float min, float max) {
    const float t = value();
    const float u = 1.0f - t;
    // (1 - t) * min + t * max rather than min + (max - min) * t: the span can overflow, this
    // cannot. Each product of two floats is exact in double, so whether or not a compiler fuses
    // the sum into a multiply-add, the one rounding to double and the one to float are the same.
    const double blended = static_cast<double>(u) * static_cast<double>(min) + static_cast<double>(t) * static_cast<double>(max);
    const float result = static_cast<float>(blended);
    const float low = max < min ? max : min;
    const float high = max < min ? min : max;
    if (result < low) return low;
    if (result > high) return high;
    return result;
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) return min;
    const std::int64_t wide = static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min);
    const std::uint32_t span = static_cast<std::uint32_t>(wide < 0 ? -wide : wide);
    // Lemire's multiply-and-reject: an offset in [0, span), every one equally likely.
    std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) product = static_cast<std::uint64_t>(NextBits()) * span;
    }
    const std::int64_t offset = static_cast<std::int64_t>(product >> 32);
    return static_cast<int>(wide > 0 ? min + offset : min - offset);
}

void Random::InitState(int seed) { Shared().InitState(seed); }
std::array<std::uint32_t, 4> Random::State() { return Shared().state(); }
void Random::SetState(const std::array<std::uint32_t, 4>& state) { Shared().SetState(state); }
float Random::value() { return Shared().value(); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
int Random::Range(int min, int max) { return Shared().Range(min, max); }
