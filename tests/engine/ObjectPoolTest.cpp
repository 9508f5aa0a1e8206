#include "engine/core/ObjectPool.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {
struct Counter final : Component {
    int* destroyed;
    std::vector<int> payload = std::vector<int>(64, 7);
    explicit Counter(int* count) : destroyed(count) {}
    ~Counter() override { ++*destroyed; }
};

// A component bigger than any pooled block: it comes from the heap and goes back there.
struct Large final : Component {
    unsigned char bytes[2 * ObjectPool::MAX_BLOCK] = {};
};
}  // namespace

TEST(ObjectPool, BlocksDoNotOverlapAndComeBackBySize) {
    ObjectPool pool;
    struct Block {
        unsigned char* at;
        std::size_t size;
    };
    std::vector<Block> blocks;
    // Sizes around the grain, the largest pooled block and beyond it; enough to fill several slabs.
    const std::size_t sizes[] = {1, 15, 16, 17, 48, 424, ObjectPool::MAX_BLOCK, ObjectPool::MAX_BLOCK + 1, 5000};
    for (int round = 0; round < 300; ++round) {
        for (const std::size_t size : sizes) {
            auto* at = static_cast<unsigned char*>(pool.Allocate(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % ObjectPool::GRAIN, 0u);
            std::memset(at, static_cast<int>(blocks.size() % 251), size);
            blocks.push_back({at, size});
        }
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const unsigned char mark = static_cast<unsigned char>(i % 251);
        for (std::size_t b = 0; b < blocks[i].size; ++b) ASSERT_EQ(blocks[i].at[b], mark) << "block " << i << " overwritten";
    }
    const std::size_t slabs = pool.slabBytes();
    void* freed = blocks[5].at;  // 424 bytes
    pool.Release(freed, 424);
    EXPECT_EQ(pool.Allocate(420), freed) << "a block of the same rounded size is reused";
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i != 5) pool.Release(blocks[i].at, blocks[i].size);
    }
    EXPECT_EQ(pool.liveBlocks(), 1u);
    pool.Release(freed, 420);
    EXPECT_EQ(pool.liveBlocks(), 0u);
    for (Block& block : blocks) block.at = static_cast<unsigned char*>(pool.Allocate(block.size));
    EXPECT_EQ(pool.slabBytes(), slabs) << "the same blocks again need no new slab";
    for (const Block& block : blocks) pool.Release(block.at, block.size);
}

TEST(ObjectPool, ComponentsAreDestroyedAndTheirMemoryOutlivesEveryHandle) {
    int destroyed = 0;
    Ref<GameObject> kept;
    Ref<Counter> keptPart;
    std::shared_ptr<GameObject> held;
    {
        Scene scene;
        scene.Start();
        for (int i = 0; i < 200; ++i) {
            GameObject& object = scene.CreateObject("Object");
            object.AddComponent<Counter>(&destroyed);
            object.AddComponent<Large>();
            scene.CreateObject("Child", &object.transform()).AddComponent<Counter>(&destroyed);
        }
        scene.Destroy(*scene.Find("Object"));
        scene.Frame(0.0f);
        EXPECT_EQ(destroyed, 2) << "an object and its child, with their components";

        kept = scene.Find("Object");
        keptPart = kept->GetComponent<Counter>();
        held = scene.objects().back();  // a child, kept alive past its scene
    }
    // The scene is gone: its handles expire without reading freed memory (the sanitizer build
    // would report it), and the object still held owns its component until it is let go.
    EXPECT_FALSE(kept.alive());
    EXPECT_FALSE(keptPart.alive());
    EXPECT_EQ(destroyed, 399);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetComponent<Counter>()->payload.size(), 64u);
    held.reset();
    EXPECT_EQ(destroyed, 400);
}
