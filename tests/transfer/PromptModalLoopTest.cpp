#include "transfer/MessageThreadWakeup.h"
#include "transfer/PromptModalLoop.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <gtest/gtest.h>
#include <atomic>
#include <memory>
#include <thread>

namespace
{
constexpr int kGaveUp = -1;

// Leaves the modal state with the given result once the condition holds, or with kGaveUp after 60 s.
class ExitWhen : public juce::Timer
{
public:
    ExitWhen(juce::Component& modal, std::function<bool()> condition, int result)
        : m_modal(&modal), m_condition(std::move(condition)), m_result(result)
    {
        startTimer(2);
    }

    void timerCallback() override
    {
        const bool gaveUp = juce::Time::getMillisecondCounter() > m_limit;
        if (!m_condition() && !gaveUp)
            return;
        stopTimer();
        if (m_modal != nullptr)
            m_modal->exitModalState(gaveUp ? kGaveUp : m_result);
    }

private:
    juce::Component::SafePointer<juce::Component> m_modal;
    std::function<bool()> m_condition;
    int m_result;
    juce::uint32 m_limit = juce::Time::getMillisecondCounter() + 60000;
};

struct LoopCase
{
    const char* name;
    bool alreadyModal;
    bool deletedWhenDismissed;
};
}

// The window's loop runs what another thread posts and its own timers, and ends with the modal result when the
// component leaves its modal state: entered here or before, kept or deleted on dismissal.
TEST(PromptModalLoop, RunsPostsAndTimersAndEndsWithTheModalResult)
{
    const LoopCase cases[] = {
        { "entered by the loop", false, false },
        { "already modal", true, false },
        { "deleted when dismissed", true, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto owned = std::make_unique<juce::Component>();
        auto* modal = owned.get();
        juce::Component::SafePointer<juce::Component> watch(modal);
        if (c.alreadyModal)
            modal->enterModalState(false, nullptr, c.deletedWhenDismissed);
        if (c.deletedWhenDismissed)
            owned.release();

        std::atomic<int> calls { 0 };
        bool onMessageThread = true;
        transfer::PromptModalLoop loop;
        auto wakeup = transfer::MessageThreadWakeup::Create(
            [&] {
                onMessageThread = onMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
                ++calls;
            },
            loop.WakeHook());
        std::thread poster(wakeup->PostHook());
        ExitWhen finisher(
            *modal, [&] { return calls.load() > 0; }, 7);

        EXPECT_EQ(loop.Run(*modal), 7);
        poster.join();
        wakeup->Detach();
        EXPECT_EQ(calls.load(), 1);
        EXPECT_TRUE(onMessageThread);
        if (c.deletedWhenDismissed)
        {
            // The manager deletes the dismissed component from the message loop.
            const auto limit = juce::Time::getMillisecondCounter() + 60000;
            while (watch != nullptr && juce::Time::getMillisecondCounter() < limit)
                loop.DispatchPromptly(1);
            EXPECT_TRUE(watch == nullptr);
        }
        else
            EXPECT_FALSE(modal->isCurrentlyModal(false));
    }
}
