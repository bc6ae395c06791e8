#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

namespace controls
{
// A parameter widget posts the player's change (a click, a chosen item, an arrow key) for the message loop to hand
// to its owner, which sends the widget's value then. A device reply the owner takes before that puts the device's
// older value on the widget, and the change sent after it writes that value back: the player's change is lost. A
// panel that takes device replies derives from this: a widget inside it tells it of every change it posts for the
// message loop (LUMEffectParam::PostChangeOf), and the panel hands those over before it takes the replies, so each
// goes out with the value the player chose. Message thread only; kept inline for the widget libraries.
class PostedChangeHandover
{
public:
    virtual ~PostedChangeHandover() = default;

    // A widget inside the panel posted a change for the message loop.
    void TakePosted(juce::Component& widget)
    {
        for (const auto& posted : m_posted)
            if (posted.getComponent() == &widget)
                return;
        m_posted.emplace_back(&widget);
    }

    // Hands the posted changes over now (one the message loop delivered meanwhile is not told again). A change
    // handed over may rebuild the panel: a widget it deleted is skipped.
    void HandOverPostedChanges()
    {
        auto posted = std::move(m_posted);
        m_posted.clear();
        for (const auto& widget : posted)
            if (auto* broadcaster = dynamic_cast<juce::ChangeBroadcaster*>(widget.getComponent()))
                broadcaster->dispatchPendingMessages();
    }

private:
    std::vector<juce::Component::SafePointer<juce::Component>> m_posted;
};
}
