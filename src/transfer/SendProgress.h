#pragma once
#include <juce_core/juce_core.h>
#include <vector>

namespace transfer
{
// Where the items (presets, cabs, NAM models, blocks) of a send end: for each, the number of messages up to and
// including its footer.
std::vector<juce::uint32> ItemEnds(const juce::MemoryBlock& data);
// How many of those items the device took whole, when it accepted that many leading messages.
int CountWrittenItems(const std::vector<juce::uint32>& itemEnds, juce::uint32 acceptedMessages);
// What the player reads after cause when a send of a bank (itemWords: "presets", "cabs", "NAM models") stopped
// part way: how far it got, that the bank is now mixed, and how to begin again.
juce::String CutShortText(int written, int total, const juce::String& itemWords);
}
