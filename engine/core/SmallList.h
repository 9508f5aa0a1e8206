#pragma once
// A short list of pointers in its order of addition: the first few live inside the list itself,
// more go to the heap. A box keeps several (its handlers by interface, its renderers), so a level
// of thousands of boxes sets up without an allocation per list.
#include <array>
#include <cstddef>
#include <vector>

template <typename T, std::size_t INLINE = 4>
class SmallList {
public:
    void push_back(T* item) {
        if (_count < INLINE) {
            _inline[_count++] = item;
            return;
        }
        if (_heap.empty()) _heap.assign(_inline.begin(), _inline.end());
        _heap.push_back(item);
        ++_count;
    }

    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    T* operator[](std::size_t i) const { return data()[i]; }
    T* const* begin() const { return data(); }
    T* const* end() const { return data() + _count; }

private:
    T* const* data() const { return _count > INLINE ? _heap.data() : _inline.data(); }

    std::array<T*, INLINE> _inline {};
    std::vector<T*> _heap;
    std::size_t _count = 0;
};
