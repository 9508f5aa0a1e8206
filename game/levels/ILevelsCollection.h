#pragma once
// The raw level lines in load order; entry i is the level numbered i + 1.
#include <cstdint>
#include <string>
#include <vector>

class ILevelsCollection {
public:
    virtual ~ILevelsCollection() = default;

    // Appends the lines in order; empty lines are stored like any other.
    virtual void AddLevels(const std::vector<std::string>& levelsText) = 0;
    // A negative index is taken as the unsigned number of the same bits, so it is never found.
    virtual std::string GetLevel(int levelIndex) const = 0;
    // The line at that index, or the empty string.
    virtual std::string GetLevel(std::uint32_t levelIndex) const = 0;
    virtual std::string operator[](std::uint32_t levelIndex) const = 0;
    virtual std::string operator[](int levelIndex) const = 0;
    virtual std::uint32_t Count() const = 0;
};
