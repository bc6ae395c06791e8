#pragma once
#include <juce_core/juce_core.h>

namespace manager
{
// How far a Manage save got: the numbers, as the list shows them, of the slots the device stored and of those it
// did not, each in list order.
struct SaveOutcome
{
    juce::StringArray stored;
    juce::StringArray notStored;

    int Total() const { return stored.size() + notStored.size(); }
};

// The words of a tab's slots in the texts below: "presets", "cabs" or "NAM models".
juce::String SlotWords(int tab);
// "3 of 8 presets were stored (10, 11, 12).", from the language table's text with its places %1 to %4.
juce::String StoredText(const juce::String& pattern, int tab, const SaveOutcome& outcome);
// The port went away during the save: what was stored, and that the rest is kept; places %1 (the stored text) and
// %2 (the slots not stored).
juce::String DeviceLostText(const juce::String& pattern, const juce::String& storedText, const SaveOutcome& outcome);
// The port went away with changes not saved and no save running; place %1: how many slots are pending.
juce::String KeptOnCloseText(const juce::String& pattern, int tab, int pending);
}
