#include "manager/SaveOutcome.h"

namespace manager
{
juce::String SlotWords(int tab)
{
    return tab == 0 ? "presets" : tab == 3 ? "NAM models" : "cabs";
}

juce::String StoredText(const juce::String& pattern, int tab, const SaveOutcome& outcome)
{
    const auto numbers = outcome.stored.isEmpty() ? juce::String("none") : outcome.stored.joinIntoString(", ");
    return pattern.replace("%1", juce::String(outcome.stored.size()))
        .replace("%2", juce::String(outcome.Total()))
        .replace("%3", SlotWords(tab))
        .replace("%4", numbers);
}

juce::String DeviceLostText(const juce::String& pattern, const juce::String& storedText, const SaveOutcome& outcome)
{
    return pattern.replace("%1", storedText).replace("%2", outcome.notStored.joinIntoString(", "));
}

juce::String KeptOnCloseText(const juce::String& pattern, int tab, int pending)
{
    return pattern.replace("%1", juce::String(pending) + " " + SlotWords(tab));
}
}
