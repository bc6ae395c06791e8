/*
 * Loads the SysEx engine from several threads at once and checks that no request is lost or left
 * waiting. RunWorkers submits and waits on each thread and tallies the results in shared counters,
 * which a test compares with the number submitted. Other threads meanwhile pause and purge the
 * engine or check its ports, and further tests stop the engine or abandon requests under way. The
 * ports are opened before the first request, and replies come where AnswerInstantly was called.
 */
#include "EngineTestSupport.h"
#include <thread>

using comm::SysExTransaction;
using enginetest::Frame;

namespace
{
class EngineConcurrency : public enginetest::EngineFixture
{
protected:
    // Each worker submits its requests one after another and waits for each to end.
    void RunWorkers(int workers, int requestsEach, const std::function<void(int worker, int i)>& between = {})
    {
        std::vector<std::thread> threads;
        // The lambda copies what it uses, because w goes on changing while earlier threads already
        // run. The copied this pointer still leads all workers to the same counters.
        for (int w = 0; w < workers; ++w)
            threads.emplace_back([=] {
                for (int i = 0; i < requestsEach; ++i)
                {
                    auto t = std::make_shared<SysExTransaction>(3000);
                    // Each worker sends its own byte, 0x08 to 0x0B for four workers, so requests
                    // from different threads differ.
                    t->request = Frame((juce::uint8)(0x08 + w));
                    engine->SubmitTransaction(t);
                    if (between)
                        between(w, i);
                    // Waiting here keeps each worker to one open request, so the number of workers
                    // limits how many are open at once.
                    const int state = enginetest::WaitForEnd(*t);
                    if (state == SysExTransaction::Complete)
                    {
                        EXPECT_GT(t->GetReplyCount(), 0) << "a completed request holds its answer";
                        ++completed;
                    }
                    else if (state == SysExTransaction::Cancelled)
                        ++cancelled;
                    else
                        ADD_FAILURE() << "a request ended neither complete nor cancelled: state " << state;
                }
            });
        for (auto& thread : threads)
            thread.join();
    }

    // Atomic because the workers raise them at the same time. They are read after RunWorkers has
    // joined its threads and are then final.
    std::atomic<int> completed { 0 };
    std::atomic<int> cancelled { 0 };
};
}

TEST_F(EngineConcurrency, WorkersSubmittingTogetherAllComplete)
{
    AnswerInstantly();
    ASSERT_TRUE(OpenDefaultPorts());
    RunWorkers(4, 50);
    EXPECT_EQ(completed.load(), 200);
    EXPECT_EQ(cancelled.load(), 0);
    // 4 x 50 requests and exactly 200 messages: none was dropped and none was sent twice.
    EXPECT_EQ(backend->SentCount(), 200);
}

TEST_F(EngineConcurrency, PauseAndPurgeWhileWorkersSubmit)
{
    AnswerInstantly();
    ASSERT_TRUE(OpenDefaultPorts());
    std::atomic<bool> done { false };
    std::thread toggler([&] {
        for (int i = 0; !done.load(); ++i)
        {
            // Even rounds pause and odd rounds resume, with a purge in each, so requests meet the
            // engine in both states.
            engine->SetCommPaused(i % 2 == 0);
            engine->RequestPurge();
            juce::Thread::yield();
        }
    });
    RunWorkers(3, 40);
    // Set after the workers have finished, so the toggling covers their whole run; without it the
    // join below would wait forever.
    done = true;
    toggler.join();
    // The toggler may have stopped after an even round, which leaves the engine paused.
    engine->SetCommPaused(false);
    // Each request either got its answer or was cancelled by the pause; none timed out or was lost.
    EXPECT_EQ(completed.load() + cancelled.load(), 120);
}

TEST_F(EngineConcurrency, StopWhileWorkersWaitEndsEverything)
{
    // AnswerInstantly is left out on purpose: with no replies the ten requests stay open until
    // Stop, which has to cancel each of them.
    ASSERT_TRUE(OpenDefaultPorts());
    std::vector<comm::TransactionPtr> held;
    for (int i = 0; i < 10; ++i)
        held.push_back(MakeRequest(0x08));
    std::thread submitter([&] {
        for (auto& t : held)
            engine->SubmitTransaction(t);
    });
    // Joined before Stop so that all ten requests have been handed over; the pointers in held keep
    // them readable afterwards.
    submitter.join();
    engine->Stop();
    for (auto& t : held)
        EXPECT_EQ(t->GetState(), SysExTransaction::Cancelled);
}

TEST_F(EngineConcurrency, OwnersAbandoningWhileEngineAnswers)
{
    AnswerInstantly();
    ASSERT_TRUE(OpenDefaultPorts());
    std::vector<std::thread> owners;
    for (int w = 0; w < 4; ++w)
        owners.emplace_back([this] {
            for (int i = 0; i < 50; ++i)
            {
                auto t = std::make_shared<SysExTransaction>(3000);
                t->request = Frame(0x08);
                engine->SubmitTransaction(t);
                // Abandoning right after submitting may catch a request still queued, under way or
                // already answered. The owner drops its pointer straight after, so the engine must
                // cope with each of these moments. No end state is checked, since it depends on
                // timing.
                engine->AbandonTransaction(t.get());
            }
        });
    for (auto& owner : owners)
        owner.join();
    RunPasses();
    engine->Stop();
}

TEST_F(EngineConcurrency, PortsChangeWhileRequestsFlow)
{
    AnswerInstantly();
    ASSERT_TRUE(OpenDefaultPorts());
    std::atomic<bool> done { false };
    std::thread scanner([&] {
        while (!done.load())
        {
            engine->CheckDevices();
            juce::Array<comm::MidiPortInfo> inputs;
            engine->GetInputPorts(inputs);
            // Moves the clock on by a full check interval, so that the next round's port check is
            // due again.
            clock.Advance(comm::MidiProcessing::portCheckIntervalMs);
            juce::Thread::yield();
        }
    });
    RunWorkers(2, 30);
    done = true;
    scanner.join();
    // 2 x 30 requests, all complete: checking the ports must not cost a request.
    EXPECT_EQ(completed.load(), 60);
}

// The finished hook runs once, when the engine lets go of the transaction, whether it completed or timed out;
// the state it reads then is already the final one.
TEST_F(EngineConcurrency, FinishedHookRunsOnceWithTheFinalState)
{
    ASSERT_TRUE(OpenDefaultPorts());
    // The unanswered round comes first, because replies stay switched on once AnswerInstantly has
    // been called.
    for (const bool answered : { false, true })
    {
        if (answered)
            AnswerInstantly();
        auto t = MakeRequest(0x08);
        std::atomic<int> calls { 0 }, seen { -1 };
        // The hook uses a plain pointer: a shared one stored inside the transaction would keep the
        // transaction alive through itself.
        auto* raw = t.get();
        t->SetFinishedHook([&calls, &seen, raw] {
            // The state is stored before the count goes up, so whoever sees calls above 0 can rely
            // on seen being set.
            seen = raw->GetState();
            ++calls;
        });
        engine->SubmitTransaction(t);
        if (!answered)
        {
            // The activity time stays 0 until the engine has taken up the request. Waiting for it
            // gives the timeout a real start, and 3001 ms later the request ends as Failed.
            ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return raw->GetLastActivityMs() != 0; }));
            clock.Set(raw->GetLastActivityMs() + 3001);
        }
        const int end = enginetest::WaitForEnd(*t);
        EXPECT_EQ(end, answered ? SysExTransaction::Complete : SysExTransaction::Failed);
        // The state shows before the hook has run: wait for the hook itself.
        ASSERT_TRUE(enginetest::WaitFor(*engine, [&] { return calls.load() > 0; }));
        EXPECT_EQ(seen.load(), end);
        // Further passes give a second, unwanted call the chance to happen before the count is
        // compared with 1.
        RunPasses();
        EXPECT_EQ(calls.load(), 1) << answered;
    }
}
