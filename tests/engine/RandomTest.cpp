/*
 * Pins the random generator to exact outputs, then to the bounds of its ranges. The shared Random
 * functions are checked against a separate generator with the same seed, drawing in step. The
 * range tests take thousands of samples from fixed seeds, so a run repeats exactly and a failure
 * can be reproduced.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

// These sequences are fixed: if one changes, every seeded level and test changes with it.
TEST(Random, FixedSeedGivesFixedSequence) {
    RandomGenerator bits(12345);
    const std::vector<std::uint32_t> expectedBits = {0x89f4befd, 0x94e95a78, 0x7a8293bc, 0xf0f3ccf8, 0x4b9122d4};
    for (const std::uint32_t expected : expectedBits) EXPECT_EQ(bits.NextBits(), expected);

    RandomGenerator negative(-7);
    EXPECT_EQ(negative.NextBits(), 0x64c99186u);
    EXPECT_EQ(negative.NextBits(), 0x5a734a69u);

    // Same seed as the raw bits above, and the values follow them: 0x89f4befd divided by 2^32 is
    // about 0.539, and so is 0x1.13e97ep-1. Hex literals make the comparison exact.
    RandomGenerator floats(12345);
    EXPECT_EQ(floats.value(), 0x1.13e97ep-1f);
    EXPECT_EQ(floats.value(), 0x1.29d2b6p-1f);
    EXPECT_EQ(floats.value(), 0x1.ea0a4ep-2f);

    RandomGenerator ranged(5);
    EXPECT_EQ(ranged.Range(-3.5f, 2.25f), 0x1.01f74ep+0f);
    EXPECT_EQ(ranged.Range(-3.5f, 2.25f), -0x1.67d662p+1f);
    EXPECT_EQ(ranged.Range(-3.5f, 2.25f), 0x1.4a9af4p-1f);

    RandomGenerator ints(2024);
    const std::vector<int> expectedInts = {12, 31, 78, 3, 73, 72, 83, 7};
    for (const int expected : expectedInts) EXPECT_EQ(ints.Range(0, 100), expected);
    // Continues the stream of the loop before it, so adding or removing a draw earlier changes
    // these numbers.
    for (const int expected : {3, 4, 3, 0}) EXPECT_EQ(ints.Range(-5, 5), expected);
    // With reversed bounds the first one is included and the second is not: 10 can be drawn, 0
    // cannot.
    for (const int expected : {3, 8, 2, 10}) EXPECT_EQ(ints.Range(10, 0), expected);
}

TEST(Random, SharedGeneratorRestartsWithItsSeed) {
    Random::InitState(2024);
    RandomGenerator own(2024);
    // Both sides must use up the same number of draws per call, or the comparisons after this loop
    // drift apart.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Random::Range(0, 100), own.Range(0, 100));
    EXPECT_EQ(Random::value(), own.value());
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), own.Range(-1.0f, 1.0f));

    Random::InitState(2024);
    // 12 is the first number of the 2024 sequence above, so the restart has dropped the earlier
    // draws.
    EXPECT_EQ(Random::Range(0, 100), 12);
}

TEST(Random, IntRangeStaysInBoundsAndReachesEveryValue) {
    struct Case {
        int min, max, low, high;  // expected results in [low, high]
    };
    // The upper bound is excluded, except when both bounds are equal: {7, 7} gives 7. The rows
    // from INT_MIN to INT_MAX span more values than an int can count.
    const Case cases[] = {
        {0, 3, 0, 2},
        {-2, 2, -2, 1},
        {5, 6, 5, 5},
        {7, 7, 7, 7},
        {3, 0, 1, 3},  // reversed bounds: (max, min]
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
        {INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX},
    };
    RandomGenerator generator(99);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int drawn = generator.Range(c.min, c.max);
            ASSERT_GE(drawn, c.low) << c.min << ".." << c.max;
            ASSERT_LE(drawn, c.high) << c.min << ".." << c.max;
            seen.insert(drawn);
        }
        // Widened before subtracting, since the largest span is 4294967295. Full coverage is asked
        // only of spans up to 5, where 2000 draws are plenty.
        const long long width = static_cast<long long>(c.high) - c.low + 1;
        if (width <= 5) {
            EXPECT_EQ(static_cast<long long>(seen.size()), width) << c.min << ".." << c.max;
        }
    }
}

TEST(Random, FloatRangeStaysInBoundsBothEndsIncluded) {
    struct Case {
        float min, max;
    };
    // In the last row max - min is about 6.8e38, beyond the float limit, so a plain subtraction
    // would give infinity and leave the bounds.
    const Case cases[] = {{0.0f, 1.0f}, {-3.5f, 2.25f}, {2.0f, 2.0f}, {10.0f, -10.0f}, {-3.4e38f, 3.4e38f}};
    RandomGenerator generator(7);
    for (const Case& c : cases) {
        const float low = c.min < c.max ? c.min : c.max;
        const float high = c.min < c.max ? c.max : c.min;
        for (int i = 0; i < 2000; ++i) {
            const float drawn = generator.Range(c.min, c.max);
            ASSERT_GE(drawn, low) << c.min << ".." << c.max;
            ASSERT_LE(drawn, high) << c.min << ".." << c.max;
        }
    }
    EXPECT_EQ(generator.Range(2.0f, 2.0f), 2.0f);

    // Each starts at the opposite end, so the draws pull them apart.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float drawn = generator.value();
        ASSERT_GE(drawn, 0.0f);
        ASSERT_LE(drawn, 1.0f);
        lowest = drawn < lowest ? drawn : lowest;
        highest = drawn > highest ? drawn : highest;
    }
    // Of 20000 even draws about 200 fall into each outer hundredth, so missing one would mean a
    // skewed spread.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}
