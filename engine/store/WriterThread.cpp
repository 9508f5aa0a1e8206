#include "engine/store/WriterThread.h"

#include <utility>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool HAS_THREADS = false;
#else
constexpr bool HAS_THREADS = true;
#endif

// The writer wakes at every write, while the frame that handed it over is still running: woken
// as a batch thread, it waits for a free core instead of taking the frame's (Linux puts a
// thread that just woke ahead of the one that woke it, unless it is a batch thread).
void YieldToTheFrame() {
#if defined(__linux__)
    const sched_param normal{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &normal);
#endif
}
}  // namespace

WriterThread::WriterThread() {
    if constexpr (HAS_THREADS) _thread = std::thread([this] { Run(); });
}

WriterThread::~WriterThread() {
    if (!_thread.joinable()) return;
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void WriterThread::Queue(Job job) { Hand(std::move(job), false); }

void WriterThread::Replace(Job job) { Hand(std::move(job), true); }

void WriterThread::Hand(Job job, bool replace) {
    if (!_thread.joinable()) {
        RunOne(job);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        if (replace) {
            _replaced += static_cast<int>(_waiting.size());
            _waiting.clear();
        }
        _waiting.push_back(std::move(job));
    }
    _changed.notify_all();
}

bool WriterThread::Flush() {
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_writing; });
    return !std::exchange(_failed, false);
}

int WriterThread::Written() const {
    const std::lock_guard<std::mutex> lock(_mutex);
    return _written;
}

int WriterThread::Replaced() const {
    const std::lock_guard<std::mutex> lock(_mutex);
    return _replaced;
}

bool WriterThread::OnWriterThread() const { return _thread.joinable() && std::this_thread::get_id() == _thread.get_id(); }

void WriterThread::RunOne(const Job& job) {
    const bool ok = job();
    const std::lock_guard<std::mutex> lock(_mutex);
    ++_written;
    if (!ok) _failed = true;
}

void WriterThread::Run() {
    YieldToTheFrame();
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return !_waiting.empty() || _stopping; });
        // Stopping still writes what waits: the last writes of a run are the ones that matter most.
        if (_waiting.empty()) return;
        const Job job = std::move(_waiting.front());
        _waiting.pop_front();
        _writing = true;
        lock.unlock();
        const bool ok = job();
        lock.lock();
        _writing = false;
        ++_written;
        if (!ok) _failed = true;
        _changed.notify_all();
    }
}
