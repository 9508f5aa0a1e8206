#pragma once
// What happened since a reader last asked, up to a bound: the headless runner's `state` takes the
// sound cues, game events and SDK events since the one before. A run may never ask (a player's
// browser runs no script), so the record keeps at most `capacity` entries: past that the oldest
// go, with one warning until the next take. A take leaves nothing behind.
#include "engine/core/Log.h"

#include <cstddef>
#include <deque>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

template <typename T>
class RecentRecord {
public:
    // `what` names the entries in the warning ("sound cues").
    RecentRecord(std::size_t capacity, std::string what) : _capacity(capacity > 0 ? capacity : 1), _what(std::move(what)) {}

    void Add(T entry) {
        if (_entries.size() >= _capacity) {
            _entries.pop_front();
            if (!_overflowed) Logs::Warn(_what + ": more than", _capacity, "kept between reads; the oldest are dropped");
            _overflowed = true;
        }
        _entries.push_back(std::move(entry));
    }
    // The entries since the last take, oldest first; the record starts again, empty.
    std::vector<T> Take() {
        std::vector<T> taken(std::make_move_iterator(_entries.begin()), std::make_move_iterator(_entries.end()));
        Clear();
        return taken;
    }
    void Clear() {
        std::deque<T>().swap(_entries);  // gives the memory back, not only the entries
        _overflowed = false;
    }
    const std::deque<T>& entries() const { return _entries; }
    std::size_t size() const { return _entries.size(); }
    std::size_t capacity() const { return _capacity; }

private:
    std::size_t _capacity;
    std::string _what;
    std::deque<T> _entries;
    bool _overflowed = false;
};
