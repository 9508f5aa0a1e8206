#pragma once
// Memory for the objects and components of one scene. Blocks are carved one after another from
// large slabs and kept on a free list per size when given back, so building a level of thousands
// of boxes costs a pointer bump per part instead of a trip through the heap, the parts of one box
// lie side by side in memory, and the next level reuses the blocks of the last one. Blocks larger
// than MAX_BLOCK come from the heap.
//
// Not thread-safe: a scene's objects are made and destroyed on its frame thread. The memory stays
// with the pool until the pool goes; the scene and every object's control block hold the pool, so
// it lives as long as the last handle to any of its objects.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class ObjectPool {
public:
    static constexpr std::size_t GRAIN = 16;  // block sizes are multiples of this, as is their alignment
    static constexpr std::size_t MAX_BLOCK = 1024;

    // Where blocks come from. `SceneDefault` is the pool, except under AddressSanitizer, where
    // every block comes from the heap: a freed block then waits in the sanitizer's quarantine
    // instead of going straight to the next object, so a write through a stale pointer is reported
    // where it happens rather than landing unseen in whatever took the block.
    enum class Source { Pool, Heap, SceneDefault };
    explicit ObjectPool(Source source = Source::Pool);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool();

    void* Allocate(std::size_t size);
    // `size` is the size the block was allocated with.
    void Release(void* block, std::size_t size) noexcept;

    std::size_t liveBlocks() const { return _live; }
    std::size_t slabBytes() const { return _slabBytes; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t FIRST_SLAB = 16 * 1024;  // a scene of a few objects stays small
    static constexpr std::size_t LARGEST_SLAB = 1024 * 1024;
    static constexpr std::size_t Rounded(std::size_t size) { return (size + GRAIN - 1) / GRAIN * GRAIN; }

    void* Carve(std::size_t rounded);

    struct Slab {
        std::unique_ptr<std::byte[]> memory;
        std::size_t bytes;
    };

    std::array<FreeBlock*, MAX_BLOCK / GRAIN + 1> _free{};
    std::vector<Slab> _slabs;
    std::byte* _cursor = nullptr;
    std::byte* _end = nullptr;
    std::size_t _slabBytes = 0;
    std::size_t _live = 0;
    bool _heapOnly = false;
};

// A standard allocator for the lists inside the pool's own objects (an object's components, a
// transform's children): those objects keep the pool alive, so a plain pointer to it does. Without
// a pool the lists live on the heap.
template <typename T>
class PoolListAllocator {
public:
    using value_type = T;

    explicit PoolListAllocator(ObjectPool* pool) : _pool(pool) {}
    template <typename U>
    PoolListAllocator(const PoolListAllocator<U>& other) : _pool(other.pool()) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= ObjectPool::GRAIN, "pool blocks are aligned to ObjectPool::GRAIN");
        const std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(_pool ? _pool->Allocate(bytes) : ::operator new(bytes));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        if (_pool) {
            _pool->Release(block, count * sizeof(T));
        } else {
            ::operator delete(block);
        }
    }

    ObjectPool* pool() const { return _pool; }
    template <typename U>
    friend bool operator==(const PoolListAllocator& a, const PoolListAllocator<U>& b) {
        return a._pool == b.pool();
    }

private:
    ObjectPool* _pool;
};
template <typename T>
using PoolVector = std::vector<T, PoolListAllocator<T>>;

// A standard allocator over a shared pool, for std::allocate_shared: the control block keeps a
// copy, so the pool outlives every weak handle to the object.
template <typename T>
class PoolAllocator {
public:
    using value_type = T;

    explicit PoolAllocator(std::shared_ptr<ObjectPool> pool) : _pool(std::move(pool)) {}
    template <typename U>
    PoolAllocator(const PoolAllocator<U>& other) : _pool(other.pool()) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= ObjectPool::GRAIN, "pool blocks are aligned to ObjectPool::GRAIN");
        return static_cast<T*>(_pool->Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { _pool->Release(block, count * sizeof(T)); }

    const std::shared_ptr<ObjectPool>& pool() const { return _pool; }
    template <typename U>
    friend bool operator==(const PoolAllocator& a, const PoolAllocator<U>& b) {
        return a._pool == b.pool();
    }

private:
    std::shared_ptr<ObjectPool> _pool;
};
