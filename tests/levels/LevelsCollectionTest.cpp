/*
 * Checks a line store whose storage is static: how it grows, what lookups give inside and outside
 * the stored range, and what clearing leaves behind. Lines enter through AddLevels and come back
 * by index through GetLevel or the brackets, where a miss gives an empty string and a log line.
 * The fixture resets the storage around each test, since lines left by one test would otherwise
 * show up in the next.
 */
#include <gtest/gtest.h>

#include "levels/LevelsCollection.h"
#include "engine/LogCapture.h"

#include <string>
#include <vector>

namespace {
std::vector<std::string> Lines(int count, const std::string& prefix = "line") {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(prefix + std::to_string(i));
    return lines;
}
}  // namespace

class LevelsCollectionTest : public ::testing::Test {
protected:
    void SetUp() override { LevelsCollection::Reset(); }
    void TearDown() override { LevelsCollection::Reset(); }
    LevelsCollection _collection;
};

TEST_F(LevelsCollectionTest, GrowsToHalfAgainButRecordsOnlyWhatWasNeeded) {
    struct Step {
        int added;
        std::uint32_t count;
        std::uint32_t capacity;
        std::size_t slots;
    };
    // Slots are the lines needed plus half, rounded down: 61 + 30 = 91, then 62 + 31 = 93. Growth
    // is decided by the recorded 61, so one more line reallocates although 91 slots exist.
    const Step steps[] = {
        {10, 10, 16, 16},  // fits the initial 16 slots
        {51, 61, 61, 91},  // 61 needed: 91 slots, 61 recorded
        {1, 62, 62, 93},   // the unrecorded half does not count: grows again
        {0, 62, 62, 93},   // adding nothing changes nothing
    };
    for (const Step& step : steps) {
        // The expected count is part of the prefix, so a line tells which step added it: the
        // second step's first line is "add61" plus "0", found at index 10.
        _collection.AddLevels(Lines(step.added, "add" + std::to_string(step.count)));
        EXPECT_EQ(_collection.Count(), step.count);
        EXPECT_EQ(LevelsCollection::Capacity(), step.capacity);
        EXPECT_EQ(LevelsCollection::SlotCount(), step.slots);
    }
    // Lines survive every growth, in order.
    EXPECT_EQ(_collection[0u], "add100");
    EXPECT_EQ(_collection[10u], "add610");
    EXPECT_EQ(_collection[61u], "add620");
}

TEST_F(LevelsCollectionTest, LooksUpEveryStoredLineAndNothingElse) {
    _collection.AddLevels(Lines(61));
    struct Case {
        int index;
        const char* line;  // "" when not found
    };
    const Case cases[] = {{0, "line0"}, {60, "line60"}, {61, ""}, {-1, ""}, {1 << 30, ""}};
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(_collection.GetLevel(c.index), c.line) << c.index;
        EXPECT_EQ(_collection[c.index], c.line) << c.index;
        // Cast to unsigned, -1 would become a huge index, so it goes to the signed overloads
        // alone.
        if (c.index >= 0) {
            EXPECT_EQ(_collection.GetLevel(static_cast<std::uint32_t>(c.index)), c.line) << c.index;
            EXPECT_EQ(_collection[static_cast<std::uint32_t>(c.index)], c.line) << c.index;
        }
        EXPECT_EQ(log.Contains("Not Found Level Index:"), std::string(c.line).empty()) << c.index;
    }
    LogCapture log;
    _collection.GetLevel(61);
    EXPECT_TRUE(log.Contains("Not Found Level Index: 61, Total Level: 61"));
}

TEST_F(LevelsCollectionTest, StorageIsSharedByEveryInstance) {
    _collection.AddLevels({"first", ""});
    const LevelsCollection other;
    EXPECT_EQ(other.Count(), 2u);
    EXPECT_EQ(other[0], "first");
    EXPECT_EQ(other[1], "");  // an empty line is a line like any other
}

TEST_F(LevelsCollectionTest, ClearingForgetsTheLines) {
    _collection.AddLevels(Lines(3));
    LevelsCollection::FastClear();
    EXPECT_EQ(_collection.Count(), 0u);
    EXPECT_EQ(_collection[0], "");
    EXPECT_EQ(LevelsCollection::Capacity(), 16u);
    _collection.AddLevels({"new"});
    EXPECT_EQ(_collection[0], "new");

    LevelsCollection::Clear();
    EXPECT_EQ(LevelsCollection::Capacity(), 0u);
    EXPECT_EQ(LevelsCollection::SlotCount(), 0u);
    EXPECT_EQ(_collection.GetLevel(0), "");
    // With no slots left the store grows from nothing: 2 + 1 = 3 slots, 2 recorded.
    _collection.AddLevels(Lines(2));
    EXPECT_EQ(LevelsCollection::Capacity(), 2u);
    EXPECT_EQ(LevelsCollection::SlotCount(), 3u);
    EXPECT_EQ(_collection[1], "line1");
}
