/*
 * Runs queued jobs on a fixed number of threads that the first Add starts. Add and the workers
 * meet at m_queue under m_lock, with m_wake rousing an idle worker. Stop is final: it discards the
 * queue and waits without limit, so it must not be called from a job, which would wait for itself.
 */
#include "net/JobThreads.h"

namespace net
{
class JobThreads::Worker final : public juce::Thread
{
public:
    Worker(JobThreads& owner, const juce::String& name) : juce::Thread(name), m_owner(owner) {}
    ~Worker() override { jassert(!isThreadRunning()); }
    void run() override { m_owner.RunJobs(); }

private:
    JobThreads& m_owner;
};

JobThreads::JobThreads(juce::String name, int threadCount) : m_name(std::move(name)), m_threadCount(threadCount)
{
    jassert(threadCount > 0);
}

JobThreads::~JobThreads()
{
    Stop();
}

void JobThreads::Add(std::function<void()> job)
{
    jassert(job != nullptr);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_stopping)
            return;
        m_queue.push_back(std::move(job));
        // Counted before the lock is released, so no worker can finish the job before it is
        // counted.
        ++m_unfinished;
        if (m_workers.empty())
            for (int i = 0; i < m_threadCount; ++i)
            {
                m_workers.push_back(std::make_unique<Worker>(*this, m_name));
                m_workers.back()->startThread();
            }
    }
    m_wake.notify_one();
}

void JobThreads::Stop()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stopping = true;
        dropped.swap(m_queue);
        // With two jobs running and five queued, the count drops from 7 to 2, and the workers take
        // off the rest.
        m_unfinished -= (int) dropped.size();
    }
    m_wake.notify_all();
    for (auto& worker : m_workers)
        worker->waitForThreadToExit(-1);
}

void JobThreads::RunJobs()
{
    for (;;)
    {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Runs without the lock, so other workers go on and a job may itself call Add.
        job();
        --m_unfinished;
    }
}
}
