#include "controls/PostedChangeHandover.h"
#include "controls/ParamBinding.h"
#include <vector>

namespace controls
{
void HandOverPostedChanges(juce::Component& panel)
{
    JUCE_ASSERT_MESSAGE_THREAD
    std::vector<juce::Component::SafePointer<juce::Component>> widgets;
    std::vector<juce::Component*> toVisit { &panel };
    while (!toVisit.empty())
    {
        auto* component = toVisit.back();
        toVisit.pop_back();
        if (dynamic_cast<LUMEffectParam*>(component) != nullptr)
            widgets.emplace_back(component);
        for (auto* child : component->getChildren())
            toVisit.push_back(child);
    }
    for (auto& widget : widgets)
        if (auto* binding = dynamic_cast<LUMEffectParam*>(widget.getComponent()))
            binding->dispatchPendingMessages();
}
}
