/*
 * Checks what happens to saves handed over while an earlier write is still going on: newer ones
 * replace the one that waits, the end of the writer writes what is left, and a flush reports a
 * failure once. The fake write function blocks its caller on a condition variable, so a test has
 * to release it before it flushes or destroys the writer, or the wait inside would not end.
 */
#include <gtest/gtest.h>

#include "engine/store/SaveWriter.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace {
// A write function whose first write waits until Release(): saves handed over meanwhile queue up
// behind it, as they do behind a slow flush to a phone's storage.
class HeldDisk {
public:
    // The returned function captures this, so the disk must outlive the writer: the tests declare
    // it first.
    SaveWriter::WriteFunction Function() {
        return [this](const KeyValueMap& values) {
            std::unique_lock<std::mutex> lock(_mutex);
            // Recorded before the wait, so WaitForFirstWrite can tell that a write has begun while
            // it is still held.
            _written.push_back(values.at("Coins"));
            _changed.notify_all();
            // Waiting gives up the mutex, which lets the test thread call Release. _released never
            // goes back to false, so later writes pass straight through.
            _changed.wait(lock, [this] { return _released; });
            return !_failing;
        };
    }
    void WaitForFirstWrite() {
        std::unique_lock<std::mutex> lock(_mutex);
        _changed.wait(lock, [this] { return !_written.empty(); });
    }
    void Release() {
        const std::lock_guard<std::mutex> lock(_mutex);
        _released = true;
        _changed.notify_all();
    }
    void Fail(bool failing) {
        const std::lock_guard<std::mutex> lock(_mutex);
        _failing = failing;
    }
    std::vector<KeyValue> Written() {
        const std::lock_guard<std::mutex> lock(_mutex);
        return _written;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<KeyValue> _written;
    bool _released = false;
    bool _failing = false;
};

KeyValueMap Coins(int coins) { return {{"Coins", coins}}; }
}  // namespace

TEST(SaveWriter, SavesThatWaitBehindAWriteAreReplacedByTheNewest) {
    HeldDisk disk;
    SaveWriter writer(disk.Function());
    writer.Hand(Coins(1));
    // Without this, save 1 might still be waiting when save 2 arrives and be replaced too.
    disk.WaitForFirstWrite();
    for (int coins = 2; coins <= 10; ++coins) writer.Hand(Coins(coins));
    disk.Release();
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(disk.Written(), (std::vector<KeyValue>{1, 10}));
    EXPECT_EQ(writer.Written(), 2);
    // Save 2 waits behind the write of 1, then 3 to 10 each replace the one before: eight
    // replaced, 10 written.
    EXPECT_EQ(writer.Replaced(), 8);
}

TEST(SaveWriter, EndingWritesWhatStillWaits) {
    HeldDisk disk;
    {
        SaveWriter writer(disk.Function());
        writer.Hand(Coins(1));
        disk.WaitForFirstWrite();
        writer.Hand(Coins(2));
        disk.Release();
    }  // no Flush: the end of the writer is the end of the run
    EXPECT_EQ(disk.Written(), (std::vector<KeyValue>{1, 2}));
}

TEST(SaveWriter, FlushTellsOfAFailedWriteOnce) {
    HeldDisk disk;
    disk.Fail(true);
    // Released up front: here the result of a write matters, not its timing.
    disk.Release();
    SaveWriter writer(disk.Function());
    writer.Hand(Coins(1));
    EXPECT_FALSE(writer.Flush());
    EXPECT_TRUE(writer.Flush());  // nothing failed since
    disk.Fail(false);
    writer.Hand(Coins(2));
    EXPECT_TRUE(writer.Flush());
    EXPECT_EQ(disk.Written(), (std::vector<KeyValue>{1, 2}));
}
