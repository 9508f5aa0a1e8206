#pragma once
// Runs file writes on a thread of its own, so no frame waits on the disk.
//
// A write is a job: a function that writes and says whether its bytes may not have reached
// storage (it logs why). Queue() adds one behind those handed over before it; Replace() puts one
// in place of every job still waiting for its turn (a save whose values hold all the older ones
// lack). Both return at once; the thread runs the jobs one at a time, in the order they wait.
// Flush() waits until every job handed over has run; the destructor flushes, then ends the thread.
//
// Where the build has no threads (the web page, whose files are in memory), a job runs inside
// the call that hands it over, behind the same interface.
//
// One mutex guards every field below it and one condition variable says that any of them
// changed; the thread holds the mutex except while it writes.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class WriterThread {
public:
    using Job = std::function<bool()>;

    WriterThread();
    WriterThread(const WriterThread&) = delete;
    WriterThread& operator=(const WriterThread&) = delete;
    ~WriterThread();

    // Runs `job` after every job handed over before it.
    void Queue(Job job);
    // Runs `job` in place of every job still waiting (one being written finishes first).
    void Replace(Job job);
    // Waits until nothing waits and nothing is being written. False when a job since the last
    // Flush failed.
    bool Flush();

    // Jobs run, and jobs dropped by Replace before their turn.
    int Written() const;
    int Replaced() const;
    // Whether the calling thread is this writer's own (a job may ask where it runs).
    bool OnWriterThread() const;

private:
    void Hand(Job job, bool replace);
    void Run();
    void RunOne(const Job& job);

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _waiting;
    bool _writing = false;
    bool _stopping = false;
    bool _failed = false;
    int _written = 0;
    int _replaced = 0;
    std::thread _thread;  // last: it starts once every field above is ready
};
