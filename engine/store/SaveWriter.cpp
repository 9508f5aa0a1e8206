#include "engine/store/SaveWriter.h"

#include <utility>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace {
// The writer wakes at every save, while the frame that handed it over is still running: woken
// as a batch thread, it waits for a free core instead of taking the frame's (Linux puts a
// thread that just woke ahead of the one that woke it, unless it is a batch thread).
void YieldToTheFrame() {
#if defined(__linux__)
    const sched_param normal{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &normal);
#endif
}
}  // namespace

SaveWriter::SaveWriter(WriteFunction write) : _write(std::move(write)), _thread([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void SaveWriter::Hand(KeyValueMap values) {
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        if (_pending) ++_replaced;
        _pending = std::move(values);
    }
    _changed.notify_all();
}

bool SaveWriter::Flush() {
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [this] { return !_pending && !_writing; });
    return !std::exchange(_failed, false);
}

int SaveWriter::Written() const {
    const std::lock_guard<std::mutex> lock(_mutex);
    return _written;
}

int SaveWriter::Replaced() const {
    const std::lock_guard<std::mutex> lock(_mutex);
    return _replaced;
}

void SaveWriter::Run() {
    YieldToTheFrame();
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _pending || _stopping; });
        // Stopping still writes what waits: the last save of a run is the one that matters most.
        if (!_pending) return;
        const KeyValueMap values = std::move(*_pending);
        _pending.reset();
        _writing = true;
        lock.unlock();
        const bool ok = _write(values);
        lock.lock();
        _writing = false;
        ++_written;
        if (!ok) _failed = true;
        _changed.notify_all();
    }
}
