#pragma once
// How many entries of a list belong to each key (a target, an owner), kept beside the list, so
// asking about a key that has none costs one lookup instead of a walk over the list: a level
// teardown asks once per box and per component while thousands of entries wait.
#include <cstddef>
#include <unordered_map>

template <typename Key>
class KeyCounts {
public:
    void Add(Key key) {
        if (key) ++_counts[key];
    }
    void Remove(Key key) {
        if (!key) return;
        const auto found = _counts.find(key);
        if (found == _counts.end()) return;
        if (--found->second == 0) _counts.erase(found);
    }
    bool Has(Key key) const { return key && !_counts.empty() && _counts.find(key) != _counts.end(); }

private:
    std::unordered_map<Key, std::size_t> _counts;
};
