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
    int values[3] {};
    for (int i = 0; i < 3; ++i)
    {
        const auto number = numbers[i].trim();
        if (number.isEmpty() || !number.containsOnly("0123456789") || number.length() > 9)
            return false;
        values[i] = number.getIntValue();
    }
    // The model is a byte of the device's messages.
    entry = { values[0] & 0xFF, values[1], values[2] };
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
