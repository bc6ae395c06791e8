/*
 * Converts cab sample words to numbers and reads, writes and pads the names stored beside them.
 * Names are handled as one byte per character.
 */
#include "ir/CabImage.h"
#include <cctype>

namespace ir
{
double CabWordToSample(uint32_t word, uint8_t marker)
{
    if ((marker & 0x80) != 0)
        return static_cast<double>(comm::WordToFloat(word));
    // Maps the integer range to -1 up to just under 1: 0x40000000 becomes 0.5.
    return static_cast<double>(static_cast<int32_t>(word)) * (1.0 / 2147483648.0);
}

namespace
{
juce::String Latin1(const uint8_t* bytes, size_t limit)
{
    juce::String text;
    for (size_t i = 0; i < limit && bytes[i] != 0; ++i)
        text += juce::String::charToString(static_cast<juce::juce_wchar>(bytes[i]));
    return text;
}
}

bool GetCabIrName(const uint32_t* header, juce::String& name)
{
    if (header == nullptr)
        return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(header);
    name = std::isprint(bytes[0]) ? Latin1(bytes, kCabNameBytes).trim() : juce::String();
    return true;
}

void SetCabIrName(uint8_t* header, const juce::String& name)
{
    if (header == nullptr)
        return;
    juce::String padded = name;
    // Padding to 32 keeps every index below in range. Names over 31 characters are cut, and
    // characters above 0xFF keep only their low byte.
    while (padded.length() < 32)
        padded += " ";
    for (int i = 0; i < static_cast<int>(kCabNameBytes); ++i)
        header[i] = static_cast<uint8_t>(padded[i] & 0xFF);
}

juce::String PadIrName(const juce::String& name, uint8_t units)
{
    // Units 0 pads to 32 and units 1 to 64; longer names are returned uncut.
    const int target = (static_cast<int>(units) + 1) * 32;
    if (name.isEmpty() || name.length() >= target)
        return name;
    return name + juce::String::repeatedString(" ", target - name.length());
}

bool CleanIrFileName(const uint8_t* data, uint32_t size, juce::String& name)
{
    if (data == nullptr || size < 68)
        return false;
    name = Latin1(data, 64).trimEnd();
    return true;
}
}
