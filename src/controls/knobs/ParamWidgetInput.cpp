#include "controls/knobs/ParamWidgetInput.h"

namespace controls
{
void ForwardWheelToEnabledAncestor(juce::Component& from, const juce::MouseEvent& e,
                                   const juce::MouseWheelDetails& wheel)
{
    for (auto* p = from.getParentComponent(); p != nullptr; p = p->getParentComponent())
        if (p->isEnabled())
        {
            p->mouseWheelMove(e.getEventRelativeTo(p), wheel);
            return;
        }
}

bool IsModifierKey(const juce::KeyPress& key)
{
    const auto c = key.getTextCharacter();
    return (c == 'M' || c == 'm') && !key.getModifiers().isCommandDown();
}
}
