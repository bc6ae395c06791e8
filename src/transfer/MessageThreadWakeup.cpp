/*
 * Merges posts from any thread into one queued message-thread call, using the m_posted flag that
 * Post sets and Deliver clears.
 */
#include "transfer/MessageThreadWakeup.h"
#include <juce_events/juce_events.h>

namespace transfer
{
std::shared_ptr<MessageThreadWakeup> MessageThreadWakeup::Create(std::function<void()> call,
                                                                 std::function<void()> wakeLoop)
{
    return std::shared_ptr<MessageThreadWakeup>(new MessageThreadWakeup(std::move(call), std::move(wakeLoop)));
}

void MessageThreadWakeup::Post()
{
    // Only the post that turns the flag from false to true queues a call; later ones rely on that
    // call.
    if (m_posted.exchange(true))
        return;
    const bool posted = juce::MessageManager::callAsync([weak = weak_from_this()] {
        if (auto self = weak.lock())
            self->Deliver();
    });
    // A refused post clears the flag, or every later one would be dropped; the loop is woken only
    // once the call is queued.
    if (!posted)
        m_posted = false;
    else if (m_wakeLoop)
        m_wakeLoop();
}

std::function<void()> MessageThreadWakeup::PostHook()
{
    return [weak = weak_from_this()] {
        if (auto self = weak.lock())
            self->Post();
    };
}

void MessageThreadWakeup::Detach()
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_call = nullptr;
}

void MessageThreadWakeup::Deliver()
{
    // Cleared first: a post made while the call runs asks for another call.
    m_posted = false;
    if (m_call)
        m_call();
}
}
