#pragma once
// Writes the store on a thread of its own, so no frame waits on the disk.
//
// Hand() gives the writer the newest values and returns at once. The thread writes them with the
// write function it was made with; values handed over while a write is under way wait for it,
// and only the newest of them is written next (an older one has nothing the newer lacks). Flush()
// waits until everything handed over is written; the destructor flushes, then ends the thread.
//
// One mutex guards every field below it and one condition variable says that any of them
// changed; the thread holds the mutex except while it writes.
#include "engine/store/KeyValue.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class SaveWriter {
public:
    // Called on the writer's thread, one call at a time. False when the values may not have
    // reached storage (the function logs why).
    using WriteFunction = std::function<bool(const KeyValueMap&)>;

    explicit SaveWriter(WriteFunction write);
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter();

    // Queues `values` to be written, in place of any values still waiting for their turn.
    void Hand(KeyValueMap values);
    // Waits until nothing waits and nothing is being written. False when a write since the last
    // Flush failed.
    bool Flush();

    // Writes done (each call of the write function), and values replaced before their turn.
    int Written() const;
    int Replaced() const;

private:
    void Run();

    const WriteFunction _write;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<KeyValueMap> _pending;
    bool _writing = false;
    bool _stopping = false;
    bool _failed = false;
    int _written = 0;
    int _replaced = 0;
    std::thread _thread;  // last: it starts once every field above is ready
};
