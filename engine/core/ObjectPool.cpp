#include "engine/core/ObjectPool.h"

#include <algorithm>
#include <new>

// Under AddressSanitizer a block on a free list is poisoned, so a component used after its object
// went is still reported, as it would be with the heap's own blocks.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define POOL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define POOL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define POOL_POISON(address, size) ((void)(address), (void)(size))
#define POOL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

ObjectPool::ObjectPool(Source source) {
#if defined(__SANITIZE_ADDRESS__)
    _heapOnly = source != Source::Pool;
#else
    _heapOnly = source == Source::Heap;
#endif
}

ObjectPool::~ObjectPool() {
    // Hand the slabs back to the heap as they were taken, readable again.
    for (const Slab& slab : _slabs) POOL_UNPOISON(slab.memory.get(), slab.bytes);
}

void* ObjectPool::Allocate(std::size_t size) {
    const std::size_t rounded = Rounded(std::max<std::size_t>(size, 1));
    if (rounded > MAX_BLOCK || _heapOnly) return ::operator new(rounded);
    ++_live;
    FreeBlock*& head = _free[rounded / GRAIN];
    if (FreeBlock* block = head) {
        POOL_UNPOISON(block, rounded);
        head = block->next;
        return block;
    }
    return Carve(rounded);
}

namespace {
// Slab memory is carved before it is read, so it need not be zeroed, where the library can skip
// it (the web toolchain's libc++ 14 has no make_unique_for_overwrite).
std::unique_ptr<std::byte[]> NewSlab(std::size_t bytes) {
#if defined(__cpp_lib_smart_ptr_for_overwrite)
    return std::make_unique_for_overwrite<std::byte[]>(bytes);
#else
    return std::make_unique<std::byte[]>(bytes);
#endif
}
}  // namespace

void* ObjectPool::Carve(std::size_t rounded) {
    if (static_cast<std::size_t>(_end - _cursor) < rounded) {
        // The rest of the old slab is given up (less than one block); slabs double up to a limit.
        const std::size_t bytes = std::min(FIRST_SLAB << std::min<std::size_t>(_slabs.size(), 6), LARGEST_SLAB);
        _slabs.push_back({NewSlab(bytes), bytes});
        _cursor = _slabs.back().memory.get();
        _end = _cursor + bytes;
        _slabBytes += bytes;
        POOL_POISON(_cursor, bytes);
    }
    std::byte* block = _cursor;
    _cursor += rounded;
    POOL_UNPOISON(block, rounded);
    return block;
}

void ObjectPool::Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t rounded = Rounded(std::max<std::size_t>(size, 1));
    if (rounded > MAX_BLOCK || _heapOnly) {
        ::operator delete(block, rounded);
        return;
    }
    --_live;
    FreeBlock* freed = ::new (block) FreeBlock{_free[rounded / GRAIN]};
    _free[rounded / GRAIN] = freed;
    POOL_POISON(block, rounded);
}
