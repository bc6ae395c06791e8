#pragma once
#include <atomic>
#include <functional>
#include <memory>

namespace transfer
{
// Lets another thread ask for a call on the message thread: asks made before the call runs count once, and
// nothing is called after the owner detaches. Other threads reach it through a weak reference, so the owner may
// go away first.
class MessageThreadWakeup : public std::enable_shared_from_this<MessageThreadWakeup>
{
public:
    // wakeLoop, when given, wakes the modal loop the call waits behind (any thread); it is set once here, so other
    // threads may call it without a lock.
    static std::shared_ptr<MessageThreadWakeup> Create(std::function<void()> call, std::function<void()> wakeLoop);

    // Any thread; wakes the modal loop, when there is one, so the call runs at once.
    void Post();
    // A hook for another thread that posts while this object lives and does nothing afterwards.
    std::function<void()> PostHook();
    // Message thread: the call is never made after this.
    void Detach();

private:
    MessageThreadWakeup(std::function<void()> call, std::function<void()> wakeLoop)
        : m_call(std::move(call)), m_wakeLoop(std::move(wakeLoop))
    {
    }
    void Deliver();

    // Message thread only.
    std::function<void()> m_call;
    const std::function<void()> m_wakeLoop;
    std::atomic<bool> m_posted { false };
};
}
