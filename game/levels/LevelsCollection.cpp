/*
 * Keeps level lines in one array shared by all instances. AddLevels makes room through
 * ExtendCapacity and then copies the new lines in at the count, which is the sole limit GetLevel
 * checks: slots past it may hold old text after FastClear.
 */
#include "levels/LevelsCollection.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

void LevelsCollection::ExtendCapacity(std::uint32_t newCount) {
    if (_capacity >= newCount) return;
    // N x 1.5 in single precision, cut toward zero; never below N and never beyond 32 bits.
    const float grown = static_cast<float>(newCount) * 1.5f;
    constexpr float LIMIT = static_cast<float>(std::numeric_limits<std::uint32_t>::max());
    // As a float the 32-bit maximum rounds up to 2^32, so the cast below is only reached by values
    // that fit.
    const std::uint32_t slots = grown >= LIMIT ? std::numeric_limits<std::uint32_t>::max()
                                               : std::max(newCount, static_cast<std::uint32_t>(grown));
    std::vector<std::string> cache(slots);
    // Only the lines in use are moved; the slots after them start empty.
    std::move(_levelsCache.begin(), _levelsCache.begin() + _count, cache.begin());
    _levelsCache = std::move(cache);
    _capacity = newCount;
}

void LevelsCollection::AddLevels(const std::vector<std::string>& levelsText) {
    if (levelsText.empty()) return;
    // Summed in 64 bits so that too large a total is seen instead of wrapping round.
    const std::uint64_t needed = static_cast<std::uint64_t>(_count) + levelsText.size();
    if (needed > std::numeric_limits<std::uint32_t>::max()) {
        Logs::Warn("Too many level lines:", levelsText.size(), "more after", _count);
        return;
    }
    const auto newCount = static_cast<std::uint32_t>(needed);
    ExtendCapacity(newCount);
    std::copy(levelsText.begin(), levelsText.end(), _levelsCache.begin() + _count);
    _count = newCount;
}

// A negative index wraps to a huge one, -1 to 4294967295, and so ends in the not-found branch.
std::string LevelsCollection::GetLevel(int levelIndex) const { return GetLevel(static_cast<std::uint32_t>(levelIndex)); }

std::string LevelsCollection::GetLevel(std::uint32_t levelIndex) const {
    if (_count > 0 && levelIndex < _count) return _levelsCache[levelIndex];
    Logs::Warn("Not Found Level Index: " + std::to_string(levelIndex) + ", Total Level: " + std::to_string(_count));
    return {};
}

void LevelsCollection::FastClear() { _count = 0; }

void LevelsCollection::Clear() {
    _capacity = 0;
    _count = 0;
    _levelsCache.clear();
    _levelsCache.shrink_to_fit();
}

void LevelsCollection::Reset() {
    _levelsCache.assign(INITIAL_CAPACITY, std::string());
    _capacity = INITIAL_CAPACITY;
    _count = 0;
}
