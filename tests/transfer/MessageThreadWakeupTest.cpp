#include "transfer/MessageThreadWakeup.h"
#include <juce_events/juce_events.h>
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

using transfer::MessageThreadWakeup;

namespace
{
// Runs the message loop until the condition holds (at most 60 s).
bool RunUntil(const std::function<bool()>& condition)
{
    const auto end = juce::Time::getMillisecondCounter() + 60000;
    while (!condition() && juce::Time::getMillisecondCounter() < end)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(1);
    return condition();
}

// Everything posted before this call has been dispatched once it returns true.
bool DrainPosted()
{
    auto done = std::make_shared<std::atomic<bool>>(false);
    juce::MessageManager::callAsync([done] { *done = true; });
    return RunUntil([done] { return done->load(); });
}

// Posts from a thread of its own, as the engine's thread does, and waits for it to finish.
void PostFromAnotherThread(const std::function<void()>& hook, int times)
{
    std::thread poster([&] {
        for (int i = 0; i < times; ++i)
            hook();
    });
    poster.join();
}
}

// Posts from another thread reach the message thread; several before the call runs count once, a post after it
// runs asks again, and nothing runs once the owner has detached or gone.
TEST(MessageThreadWakeupConcurrency, PostsFromAnotherThreadRunOnTheMessageThreadUntilDetached)
{
    int calls = 0;
    bool onMessageThread = true;
    auto wakeup = MessageThreadWakeup::Create(
        [&] {
            onMessageThread = onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
            ++calls;
        },
        {});
    const auto hook = wakeup->PostHook();

    PostFromAnotherThread(hook, 5);
    ASSERT_TRUE(DrainPosted());
    EXPECT_EQ(calls, 1) << "posts made before the call count once";
    EXPECT_TRUE(onMessageThread);

    PostFromAnotherThread(hook, 1);
    ASSERT_TRUE(DrainPosted());
    EXPECT_EQ(calls, 2) << "a post after the call asks again";

    PostFromAnotherThread(hook, 1);
    wakeup->Detach();
    ASSERT_TRUE(DrainPosted());
    EXPECT_EQ(calls, 2) << "nothing after Detach, even when posted before it";

    wakeup.reset();
    PostFromAnotherThread(hook, 1);
    ASSERT_TRUE(DrainPosted());
    EXPECT_EQ(calls, 2) << "a hook that outlives its wake-up does nothing";
}
