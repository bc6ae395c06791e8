#include "transfer/PromptModalLoop.h"

namespace transfer
{
std::function<void()> PromptModalLoop::WakeHook() const
{
    return [wake = m_wake] { wake->signal(); };
}

bool PromptModalLoop::DispatchPromptly(int maxWaitMs)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_wake->wait(maxWaitMs);
    // A dispatch pass that finds nothing waiting sleeps a millisecond before it returns; a message of our own makes
    // sure it finds work, so the pass handles what waits (the wake-up's post among it) and returns at once.
    juce::MessageManager::callAsync([] {});
    return juce::MessageManager::getInstance()->runDispatchLoopUntil(0);
}

int PromptModalLoop::Run(juce::Component& modal)
{
    JUCE_ASSERT_MESSAGE_THREAD
    juce::Component::SafePointer<juce::Component> lastFocus(juce::Component::getCurrentlyFocusedComponent());
    if (!modal.isCurrentlyModal(false))
        modal.enterModalState(true);
    // Shared with the callback: a quit ends the loop before the component leaves its modal state.
    struct Outcome
    {
        int result = 0;
        bool finished = false;
    };
    auto outcome = std::make_shared<Outcome>();
    juce::ModalComponentManager::getInstance()->attachCallback(
        &modal, juce::ModalCallbackFunction::create([outcome](int value) {
            outcome->result = value;
            outcome->finished = true;
        }));
    while (!outcome->finished && DispatchPromptly(1))
    {
    }
    if (lastFocus != nullptr && lastFocus->isShowing() && !lastFocus->isCurrentlyBlockedByAnotherModalComponent())
        lastFocus->grabKeyboardFocus();
    return outcome->result;
}
}
