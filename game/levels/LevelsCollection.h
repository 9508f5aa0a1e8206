#pragma once
// The level lines, kept unparsed. The storage belongs to the class, not to an instance: the lines
// loaded once stay available to every instance for the life of the process.
//
// Growth: when an addition needs N slots and the recorded capacity is smaller, the array grows to
// N x 1.5 slots but the recorded capacity becomes N, so the next addition past N grows it again.
#include "levels/ILevelsCollection.h"

class LevelsCollection : public ILevelsCollection {
public:
    static constexpr std::uint32_t INITIAL_CAPACITY = 16;

    void AddLevels(const std::vector<std::string>& levelsText) override;
    std::string GetLevel(int levelIndex) const override;
    std::string GetLevel(std::uint32_t levelIndex) const override;
    std::string operator[](std::uint32_t levelIndex) const override { return GetLevel(levelIndex); }
    std::string operator[](int levelIndex) const override { return GetLevel(levelIndex); }
    std::uint32_t Count() const override { return _count; }

    // Forgets the lines but keeps the array and the recorded capacity.
    static void FastClear();
    // Forgets the lines and the array; the next addition allocates anew.
    static void Clear();
    // Back to the state of first use: 16 empty slots, no lines.
    static void Reset();

    // The recorded capacity and the array's length (they differ after a growth step).
    static std::uint32_t Capacity() { return _capacity; }
    static std::size_t SlotCount() { return _levelsCache.size(); }

private:
    static void ExtendCapacity(std::uint32_t newCount);

    static inline std::vector<std::string> _levelsCache = std::vector<std::string>(INITIAL_CAPACITY);
    static inline std::uint32_t _capacity = INITIAL_CAPACITY;
    static inline std::uint32_t _count = 0;
};
