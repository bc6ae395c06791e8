/*
 * Builds the message shown when a paste stopped part way, from the outcome's stored, stoppedAt and
 * notWritten layouts. The caller's closing text goes on the end unchanged.
 */
#include "footctrl/editor/LayoutPasteText.h"

namespace footctrl
{
namespace
{
// Layout numbers as the player sees them, from 1.
juce::String LayoutNumbers(const juce::Array<int>& layouts)
{
    juce::StringArray numbers;
    for (const int layout : layouts)
        numbers.add(juce::String(layout + 1));
    return numbers.joinIntoString(", ");
}
}

juce::String LayoutPasteCutShortText(const device::FcLayoutPasteOutcome& outcome, const juce::String& again)
{
    jassert(outcome.CutShort());
    // The 1 is the layout that stopped the paste, which is in neither list. With stored {0, 1},
    // stoppedAt 2 and notWritten {3}, the text says "2 of 4 layouts were stored (1, 2). Not
    // stored: 3, 4."
    const int asked = outcome.stored.size() + 1 + outcome.notWritten.size();
    juce::String text =
        "The device did not take layout " + juce::String(outcome.stoppedAt + 1) + ", so it may now be written in part.";
    if (asked > 1)
    {
        juce::Array<int> notStored { outcome.stoppedAt };
        notStored.addArray(outcome.notWritten);
        text << "\n\n" << outcome.stored.size() << " of " << asked << " layouts were stored";
        if (!outcome.stored.isEmpty())
            text << " (" << LayoutNumbers(outcome.stored) << ")";
        text << ". Not stored: " << LayoutNumbers(notStored) << ".";
    }
    return text + "\n\n" + again;
}
}
