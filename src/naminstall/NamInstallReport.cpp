/*
 * Builds the message for an install that stopped early from the captures already written and those
 * left over, matching singular and plural to each list.
 */
#include "naminstall/NamInstallReport.h"

namespace LUM_NAM
{
namespace
{
// "a", "a and b", "a, b and c".
juce::String ListOf(const juce::StringArray& items)
{
    // No items give an empty text and one item stands alone, so the code below has at least two.
    if (items.size() < 2)
        return items.joinIntoString({});
    // For a, b and c the head joins to "a, b" and the last item follows as " and c".
    juce::StringArray head(items);
    head.removeRange(items.size() - 1, 1);
    return head.joinIntoString(", ") + " and " + items[items.size() - 1];
}

juce::String Names(const juce::Array<NamInstallTarget>& targets)
{
    juce::StringArray names;
    for (const auto& target : targets)
        names.add("\"" + target.name + "\"");
    return ListOf(names);
}

juce::String Slots(const juce::Array<NamInstallTarget>& targets)
{
    juce::StringArray slots;
    for (const auto& target : targets)
        slots.add(juce::String(target.slot));
    return (targets.size() == 1 ? "NAM slot " : "NAM slots ") + ListOf(slots);
}
}

juce::String CutShortInstallText(const juce::Array<NamInstallTarget>& installed,
                                 const juce::Array<NamInstallTarget>& notInstalled, bool lostConnection)
{
    // With only slot 3 left over the text says "NAM slot 3 keeps the capture it had"; with 3 and
    // 4, "NAM slots 3 and 4 keep the captures they had".
    const bool one = notInstalled.size() == 1;
    juce::String text;
    if (!installed.isEmpty())
        text << Names(installed) << (installed.size() == 1 ? " is" : " are") << " installed in " << Slots(installed)
             << ".\n\n";
    text << Names(notInstalled) << (one ? " was" : " were") << " not installed: "
         << (lostConnection ? "the connection to the Kestrel was lost" : "the Kestrel did not take the capture") << ". "
         << Slots(notInstalled) << (one ? " keeps the capture it had" : " keep the captures they had")
         << ".\n\nCheck that the Kestrel is connected, then install " << (one ? "it" : "them") << " again.";
    return text;
}
}
