#pragma once
// A multicast event: ordered listeners, raised synchronously.
//
// Listeners run in the order they were added. A listener added during a raise first runs on the
// next raise; a listener removed during a raise (itself or another) does not run after its
// removal, so a listener whose owner is being torn down is never called late.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

using ListenerId = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(Listener listener, const void* owner = nullptr) {
        const ListenerId id = ++_lastId;
        _entries.push_back({id, owner, std::move(listener), false});
        return id;
    }
    // Nothing happens when the listener is absent.
    void Remove(ListenerId id) {
        for (Entry& entry : _entries) {
            if (entry.id == id && !entry.removed) MarkRemoved(entry);
        }
        CompactUnlessRaising();
    }
    // Removes every listener added with this owner.
    void RemoveOwner(const void* owner) {
        for (Entry& entry : _entries) {
            if (entry.owner == owner && !entry.removed) MarkRemoved(entry);
        }
        CompactUnlessRaising();
    }
    void Clear() {
        for (Entry& entry : _entries) {
            if (!entry.removed) MarkRemoved(entry);
        }
        CompactUnlessRaising();
    }

    void Raise(Args... args) {
        const std::size_t count = _entries.size();
        ++_raiseDepth;
        for (std::size_t i = 0; i < count; ++i) {
            // Index access: a listener may add listeners and grow the vector.
            if (_entries[i].removed) continue;
            Listener call = _entries[i].listener;  // a copy survives the listener removing itself
            call(args...);
        }
        --_raiseDepth;
        CompactUnlessRaising();
    }
    void operator()(Args... args) { Raise(args...); }

    std::size_t ListenerCount() const { return _entries.size() - _removedCount; }

private:
    struct Entry {
        ListenerId id;
        const void* owner;
        Listener listener;
        bool removed;
    };

    void MarkRemoved(Entry& entry) {
        entry.removed = true;
        entry.listener = nullptr;
        ++_removedCount;
    }
    // Removed entries are dropped once they are at least half the list, so a level's thousands of
    // boxes leaving one by one cost linear time, not quadratic.
    void CompactUnlessRaising() {
        if (_raiseDepth > 0 || _removedCount == 0 || _removedCount * 2 < _entries.size()) return;
        std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
        _removedCount = 0;
    }

    std::vector<Entry> _entries;
    ListenerId _lastId = 0;
    int _raiseDepth = 0;
    std::size_t _removedCount = 0;
};
