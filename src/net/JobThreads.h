#pragma once
#include <juce_core/juce_core.h>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace net
{
// A few threads that run queued jobs in turn, started when the first job comes. It gives what juce::ThreadPool
// gives, less its timed stop: the pool kills a thread by force when a job or an idle thread has not ended within
// half a second, which on a busy machine happens in the middle of a web reply. These threads are always waited
// for, so whoever owns the jobs makes them end (a cancelled stream, a look at ShouldStop()) before it stops them.
class JobThreads
{
public:
    JobThreads(juce::String name, int threadCount);
    ~JobThreads();
    JobThreads(const JobThreads&) = delete;
    JobThreads& operator=(const JobThreads&) = delete;

    // Queues a job; after Stop it is dropped unrun.
    void Add(std::function<void()> job);
    // Drops the jobs not yet started, tells the running ones to stop and waits until every thread has ended.
    void Stop();
    // Whether the threads were told to stop, for a running job that can end early.
    bool ShouldStop() const { return m_stopping.load(); }
    // Whether a job is queued or still running; what a job posts, it posts before it counts as done.
    bool IsBusy() const { return m_unfinished.load() > 0; }

private:
    class Worker;
    void RunJobs();

    const juce::String m_name;
    const int m_threadCount;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    std::atomic<bool> m_stopping { false };
    std::atomic<int> m_unfinished { 0 };
    std::vector<std::unique_ptr<Worker>> m_workers;
};
}
