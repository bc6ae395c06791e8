/*
 * Builds the message for a paste that stopped part way, for layouts and switches alike: the nouns
 * and the place come from PastedItems, the numbers from the outcome.
 */
#include "footctrl/editor/PasteCutShortText.h"

namespace footctrl
{
namespace
{
// Layout or switch numbers as the player sees them, from 1.
juce::String PlayerNumbers(const juce::Array<int>& items)
{
    juce::StringArray numbers;
    for (const int item : items)
        numbers.add(juce::String(item + 1));
    return numbers.joinIntoString(", ");
}
}

juce::String PasteCutShortText(const device::FcPasteOutcome& outcome, const PastedItems& items,
                               const juce::String& again)
{
    jassert(outcome.CutShort());
    // The 1 is the item that stopped the paste, which is in neither list. With stored {0},
    // stoppedAt 1 and notWritten {2, 3}, the text reports 1 of 4 stored (1) and 2, 3, 4 as not
    // stored.
    const int asked = outcome.stored.size() + 1 + outcome.notWritten.size();
    juce::String text = "The device did not take " + items.one + " " + juce::String(outcome.stoppedAt + 1) + items.where
                        + ", so it may now be written in part.";
    if (asked > 1)
    {
        juce::Array<int> notStored { outcome.stoppedAt };
        notStored.addArray(outcome.notWritten);
        text << "\n\n" << outcome.stored.size() << " of " << asked << " " << items.many << " were stored";
        if (!outcome.stored.isEmpty())
            text << " (" << PlayerNumbers(outcome.stored) << ")";
        text << ". Not stored: " << PlayerNumbers(notStored) << ".";
    }
    return text + "\n\n" + again;
}
}
