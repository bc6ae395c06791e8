/*
 * Decides whether a key press or a click should open a list row; the opening itself is left to the
 * caller.
 */
#include "t3kview/RowKeys.h"

namespace t3kview
{
bool OpensRow(const juce::KeyPress& key)
{
    const auto modifiers = juce::ModifierKeys::shiftModifier | juce::ModifierKeys::ctrlModifier
                           | juce::ModifierKeys::altModifier | juce::ModifierKeys::commandModifier;
    const bool activates =
        key.getKeyCode() == juce::KeyPress::spaceKey || key.getKeyCode() == juce::KeyPress::returnKey;
    // testFlags is true as soon as one flag matches, so Shift+Space is refused.
    return activates && !key.getModifiers().testFlags(modifiers);
}

bool OpensRow(const juce::MouseEvent& e, const juce::Component& row)
{
    return !e.mouseWasDraggedSinceMouseDown() && !e.mods.isPopupMenu() && !e.mods.isCtrlDown()
           && row.getLocalBounds().contains(e.getPosition());
}
}
