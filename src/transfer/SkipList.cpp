#include "transfer/SkipList.h"

namespace transfer
{
namespace
{
bool ParseSkipNumbers(const juce::String& inside, SkipEntry& entry)
{
    juce::StringArray numbers;
    numbers.addTokens(inside, ",", "");
    if (numbers.size() != 3)
        return false;
    // Each part counts by its leading digits, as the tool has always read it; a part without digits reads as 0.
    // The model is a byte of the device's messages.
    entry = { numbers[0].getIntValue() & 0xFF, numbers[1].getIntValue(), numbers[2].getIntValue() };
    return true;
}
}

std::vector<SkipEntry> ParseSkipList(const juce::String& text)
{
    std::vector<SkipEntry> entries;
    juce::StringArray pieces;
    pieces.addTokens(text, ";", "");
    for (const auto& piece : pieces)
    {
        SkipEntry entry;
        // Model 0 names no device.
        if (ParseSkipNumbers(piece.removeCharacters("[]"), entry) && entry.model != 0)
            entries.push_back(entry);
    }
    return entries;
}

juce::String FormatSkipList(const std::vector<SkipEntry>& entries)
{
    juce::String text;
    for (const auto& entry : entries)
        text << "[" << entry.model << "," << entry.major << "," << entry.revision << "];";
    return text;
}

bool RemoveSkipEntriesOf(std::vector<SkipEntry>& entries, int model)
{
    const auto before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [model](const SkipEntry& entry) { return entry.model == model; }),
                  entries.end());
    return entries.size() != before;
}
}
