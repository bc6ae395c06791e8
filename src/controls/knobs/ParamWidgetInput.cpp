/*
 * Routes wheel and key input for parameter widgets: wheel events climb the parent chain, while
 * keys become posted parameter changes.
 */
#include "controls/knobs/ParamWidgetInput.h"

namespace controls
{
void ForwardWheelToEnabledAncestor(juce::Component& from, const juce::MouseEvent& e,
                                   const juce::MouseWheelDetails& wheel)
{
    // Starts at the parent, so the sender itself is not considered; with no enabled ancestor the
    // event is dropped.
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

bool HandleStepOrModifierKey(LUMEffectParam& param, const juce::KeyPress& key)
{
    const auto code = key.getKeyCode();
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
    {
        param.PostChangeOf(param.stepping.StepCode(code == juce::KeyPress::upKey, key.getModifiers()));
        return true;
    }
    // False leaves the key to the caller, also for M when no modifier may be assigned.
    if (!IsModifierKey(key) || !param.modifierAssignable)
        return false;
    param.PostChangeOf(ModifierRequested);
    return true;
}
}
