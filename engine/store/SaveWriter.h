#pragma once
// Writes the store on a thread of its own (a WriterThread), so no frame waits on the disk.
//
// Hand() gives the writer the newest values and returns at once. The thread writes them with the
// write function it was made with; values handed over while a write is under way wait for it,
// and only the newest of them is written next (an older one has nothing the newer lacks). Flush()
// waits until everything handed over is written; the destructor flushes, then ends the thread.
#include "engine/store/KeyValue.h"
#include "engine/store/WriterThread.h"

#include <functional>
#include <utility>

class SaveWriter {
public:
    // Called on the writer's thread, one call at a time. False when the values may not have
    // reached storage (the function logs why).
    using WriteFunction = std::function<bool(const KeyValueMap&)>;

    explicit SaveWriter(WriteFunction write) : _write(std::move(write)) {}

    // Queues `values` to be written, in place of any values still waiting for their turn.
    void Hand(KeyValueMap values) {
        _thread.Replace([this, values = std::move(values)] { return _write(values); });
    }
    // Waits until nothing waits and nothing is being written. False when a write since the last
    // Flush failed.
    bool Flush() { return _thread.Flush(); }

    // Writes done (each call of the write function), and values replaced before their turn.
    int Written() const { return _thread.Written(); }
    int Replaced() const { return _thread.Replaced(); }

private:
    const WriteFunction _write;
    WriterThread _thread;  // last: it ends, having written what waits, while _write is still here
};
