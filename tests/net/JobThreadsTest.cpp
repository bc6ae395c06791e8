#include "net/JobThreads.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace
{
// The job holds its thread until it is told to stop, then keeps working for longer than the half second after
// which a juce::ThreadPool kills a thread by force.
constexpr int kWorkAfterStopMs = 700;

TEST(JobThreads, StopWaitsForARunningJobToEndHoweverLongItTakes)
{
    net::JobThreads jobs("test job", 2);
    juce::WaitableEvent started;
    std::atomic<bool> finished { false };
    jobs.Add([&] {
        started.signal();
        while (!jobs.ShouldStop())
            juce::Thread::yield();
        juce::Thread::sleep(kWorkAfterStopMs);
        finished = true;
    });
    ASSERT_TRUE(started.wait(10000));
    jobs.Stop();
    EXPECT_TRUE(finished) << "the job was cut off before its end";
}

TEST(JobThreads, JobsQueuedBehindABusyThreadAreDroppedOnStopAndLaterOnesNeverRun)
{
    net::JobThreads jobs("test job", 1);
    juce::WaitableEvent started, release;
    std::atomic<int> ran { 0 };
    jobs.Add([&] {
        started.signal();
        release.wait();
        ++ran;
    });
    ASSERT_TRUE(started.wait(10000));
    jobs.Add([&] { ++ran; }); // queued behind the busy thread
    std::thread stopper([&] { jobs.Stop(); });
    while (!jobs.ShouldStop())
        juce::Thread::yield();
    release.signal();
    stopper.join();
    jobs.Add([&] { ++ran; });
    EXPECT_EQ(ran.load(), 1) << "only the job already running ends its work";
}

TEST(JobThreads, EveryQueuedJobRunsOnce)
{
    std::atomic<int> ran { 0 };
    juce::WaitableEvent allDone;
    constexpr int kJobs = 50;
    net::JobThreads jobs("test job", 3);
    for (int i = 0; i < kJobs; ++i)
        jobs.Add([&] {
            if (++ran == kJobs)
                allDone.signal();
        });
    ASSERT_TRUE(allDone.wait(10000));
    jobs.Stop();
    EXPECT_EQ(ran.load(), kJobs);
}

// Busy from the moment a job is queued until the last one has returned, so a caller that waits for it has every
// job's work behind it.
TEST(JobThreads, BusyUntilTheLastQueuedJobHasRun)
{
    net::JobThreads jobs("test job", 1);
    EXPECT_FALSE(jobs.IsBusy());
    juce::WaitableEvent started[2], release[2];
    std::atomic<int> ran { 0 };
    for (int i = 0; i < 2; ++i)
        jobs.Add([&, i] {
            started[i].signal();
            release[i].wait();
            ++ran;
        });
    ASSERT_TRUE(started[0].wait(10000));
    EXPECT_TRUE(jobs.IsBusy());
    release[0].signal();
    ASSERT_TRUE(started[1].wait(10000));
    EXPECT_TRUE(jobs.IsBusy()) << "the last job is still running";
    release[1].signal();
    const auto giveUpAt = juce::Time::getMillisecondCounter() + 10000;
    while (jobs.IsBusy() && juce::Time::getMillisecondCounter() < giveUpAt)
        juce::Thread::yield();
    EXPECT_FALSE(jobs.IsBusy());
    EXPECT_EQ(ran.load(), 2);
}
}
